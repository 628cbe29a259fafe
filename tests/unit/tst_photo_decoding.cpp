#include "app/shared/photo_decoding.h"

#include <QGuiApplication>
#include <QTest>
#include <tavrin/virtual_clock.h>

using namespace Qt::StringLiterals;

namespace {

// Image.status values.
enum : int { Null = 0, Ready = 1, Loading = 2, Error = 3 };

/// The photograph and its second image as Qt Quick 6.4 runs them: asked for another size, an image lets go of its
/// picture at once and shows nothing until the new one is decoded (`arrive`).
struct Photograph {
    PhotoDecoding decoding;
    QSize loadingAt; // the size the photograph is being decoded at, or invalid
    QSize nextLoadingAt;

    Photograph()
    {
        QObject::connect(&decoding, &PhotoDecoding::decodeSizeChanged, &decoding, [this] {
            loadingAt = decoding.decodeSize();
            decoding.setStatus(Loading);
        });
        QObject::connect(&decoding, &PhotoDecoding::nextSizeChanged, &decoding, [this] {
            nextLoadingAt = decoding.nextSize();
            decoding.setNextStatus(nextLoadingAt.isValid() ? Loading : Null);
        });
    }
    void arrive(int status = Ready)
    {
        QVERIFY(loadingAt.isValid());
        loadingAt = {};
        decoding.setStatus(status);
    }
    void nextArrives(int status = Ready)
    {
        QVERIFY(nextLoadingAt.isValid());
        nextLoadingAt = {};
        decoding.setNextStatus(status);
    }
    /// Whether a picture is drawn: the photograph's own, or the second image's over it.
    [[nodiscard]] bool showsAPicture() const
    {
        return decoding.status() == Ready || (decoding.showNext() && decoding.nextStatus() == Ready);
    }
};

} // namespace

/// When a photograph is decoded while the size it is shown at changes, and that it never shows empty once it has
/// shown its picture.
class TestPhotoDecoding : public QObject {
    Q_OBJECT

private slots:
    void firstSizeIsDecodedAtOnce();
    void resizeDecodesOnceSettledAndNeverShowsEmpty();
    void resizeAgainWhileTheNewSizeIsDecoded_data();
    void resizeAgainWhileTheNewSizeIsDecoded();
    void backToTheSizeShownDecodesNothing();
    void failedSecondImageLeavesItToThePhotograph();
    void photographWithoutAPictureTakesEverySizeAtOnce();

private:
    tavrin::VirtualClock m_clock;
};

void TestPhotoDecoding::firstSizeIsDecodedAtOnce()
{
    Photograph photo;
    QVERIFY(!photo.decoding.hasDecodeSize());
    photo.decoding.setWanted(QSize(400, 300));
    QCOMPARE(photo.decoding.decodeSize(), QSize(400, 300));
    QVERIFY(photo.decoding.hasDecodeSize());
    QVERIFY(!photo.decoding.nextSize().isValid());
    // A size that changes before the first picture arrives is taken at once too: there is nothing to keep.
    photo.decoding.setWanted(QSize(380, 285));
    QCOMPARE(photo.decoding.decodeSize(), QSize(380, 285));
    photo.arrive();
    QVERIFY(photo.showsAPicture());
}

void TestPhotoDecoding::resizeDecodesOnceSettledAndNeverShowsEmpty()
{
    Photograph photo;
    photo.decoding.setWanted(QSize(400, 300));
    photo.arrive();

    // A live resize: a new size every 16 ms. Nothing is decoded, the picture stays.
    int decodes = 0;
    connect(&photo.decoding, &PhotoDecoding::decodeSizeChanged, this, [&decodes] { ++decodes; });
    connect(&photo.decoding, &PhotoDecoding::nextSizeChanged, this,
            [&decodes, &photo] { decodes += photo.decoding.nextSize().isValid(); });
    for (int width = 396; width >= 200; width -= 4) {
        photo.decoding.setWanted(QSize(width, width * 3 / 4));
        m_clock.advanceBy(16);
        QVERIFY(photo.showsAPicture());
    }
    QCOMPARE(decodes, 0);
    QCOMPARE(photo.decoding.decodeSize(), QSize(400, 300));

    // Settled: the second image is decoded at the last size, the photograph keeps showing its picture.
    m_clock.advanceBy(PhotoDecoding::settleMs);
    QCOMPARE(photo.decoding.nextSize(), QSize(200, 150));
    QCOMPARE(photo.decoding.decodeSize(), QSize(400, 300));
    QVERIFY(!photo.decoding.showNext());
    QVERIFY(photo.showsAPicture());

    // The second image's picture shows over the photograph, which is decoded under it.
    photo.nextArrives();
    QVERIFY(photo.decoding.showNext());
    QCOMPARE(photo.decoding.decodeSize(), QSize(200, 150));
    QVERIFY(photo.showsAPicture());

    // The photograph has it too: the second image lets go of its own.
    photo.arrive();
    QVERIFY(!photo.decoding.showNext());
    QVERIFY(!photo.decoding.nextSize().isValid());
    QVERIFY(photo.showsAPicture());
    QCOMPARE(decodes, 2); // the second image and the photograph, once each
}

void TestPhotoDecoding::resizeAgainWhileTheNewSizeIsDecoded_data()
{
    QTest::addColumn<bool>("secondImageShown");
    QTest::newRow("second image still decoding") << false;
    QTest::newRow("photograph decoding under it") << true;
}

void TestPhotoDecoding::resizeAgainWhileTheNewSizeIsDecoded()
{
    QFETCH(bool, secondImageShown);
    Photograph photo;
    photo.decoding.setWanted(QSize(400, 300));
    photo.arrive();
    photo.decoding.setWanted(QSize(300, 225));
    m_clock.advanceBy(PhotoDecoding::settleMs + 16);
    QCOMPARE(photo.decoding.nextSize(), QSize(300, 225));
    if (secondImageShown)
        photo.nextArrives();

    // The window moves again.
    photo.decoding.setWanted(QSize(240, 180));
    QVERIFY(photo.showsAPicture());
    m_clock.advanceBy(PhotoDecoding::settleMs + 16);
    if (secondImageShown) {
        // The photograph finishes the size under way, then the second image takes the new one.
        QCOMPARE(photo.decoding.decodeSize(), QSize(300, 225));
        photo.arrive();
        QVERIFY(photo.showsAPicture());
    } else {
        // The size no longer wanted is dropped for the new one.
        QCOMPARE(photo.decoding.decodeSize(), QSize(400, 300));
    }
    QCOMPARE(photo.decoding.nextSize(), QSize(240, 180));
    photo.nextArrives();
    photo.arrive();
    QCOMPARE(photo.decoding.decodeSize(), QSize(240, 180));
    QVERIFY(!photo.decoding.showNext());
    QVERIFY(photo.showsAPicture());
}

void TestPhotoDecoding::backToTheSizeShownDecodesNothing()
{
    Photograph photo;
    photo.decoding.setWanted(QSize(400, 300));
    photo.arrive();
    photo.decoding.setWanted(QSize(350, 262));
    m_clock.advanceBy(16);
    photo.decoding.setWanted(QSize(400, 300));
    m_clock.advanceBy(PhotoDecoding::settleMs + 16);
    QVERIFY(!photo.decoding.nextSize().isValid());
    QCOMPARE(photo.decoding.decodeSize(), QSize(400, 300));
    QCOMPARE(photo.decoding.status(), int(Ready));
}

void TestPhotoDecoding::failedSecondImageLeavesItToThePhotograph()
{
    Photograph photo;
    photo.decoding.setWanted(QSize(400, 300));
    photo.arrive();
    photo.decoding.setWanted(QSize(200, 150));
    m_clock.advanceBy(PhotoDecoding::settleMs + 16);
    photo.nextArrives(Error);
    // The file went bad meanwhile: the photograph is asked itself, and says so as it would have.
    QVERIFY(!photo.decoding.showNext());
    QVERIFY(!photo.decoding.nextSize().isValid());
    QCOMPARE(photo.decoding.decodeSize(), QSize(200, 150));
    photo.arrive(Error);
    QCOMPARE(photo.decoding.status(), int(Error));
}

void TestPhotoDecoding::photographWithoutAPictureTakesEverySizeAtOnce()
{
    // A file that failed shows nothing to keep: a new size is tried at once.
    Photograph photo;
    photo.decoding.setWanted(QSize(400, 300));
    photo.arrive(Error);
    photo.decoding.setWanted(QSize(200, 150));
    QCOMPARE(photo.decoding.decodeSize(), QSize(200, 150));
    QVERIFY(!photo.decoding.nextSize().isValid());
}

QTEST_GUILESS_MAIN(TestPhotoDecoding)
#include "tst_photo_decoding.moc"
