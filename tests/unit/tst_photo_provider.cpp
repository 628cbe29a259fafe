#include "assets.h"
#include "photo_provider.h"

#include <QQuickTextureFactory>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <memory>

using namespace Qt::StringLiterals;

/// The app's photographs decoded at their shown size on a thread pool.
class TestPhotoProvider : public QObject {
    Q_OBJECT

private slots:
    void decodedSize_data();
    void decodedSize();
    void decodesAtTheSizeAsked();
    void firstAskedFirstDecoded();
    void photographsDecodeSideBySide();
    void cancelledBeforeItStartsIsNotDecoded();
    void missingPhotographIsAnError();
    void urlNamesTheAsset();
};

namespace {

// Waits for a response and takes ownership of it.
std::unique_ptr<QQuickImageResponse> finished(QQuickImageResponse *response)
{
    QSignalSpy done(response, &QQuickImageResponse::finished);
    if (done.isEmpty())
        done.wait(10000);
    return std::unique_ptr<QQuickImageResponse>(response);
}

QSize decodedSizeOf(const QQuickImageResponse &response)
{
    std::unique_ptr<QQuickTextureFactory> factory(response.textureFactory());
    return factory ? factory->textureSize() : QSize();
}

} // namespace

void TestPhotoProvider::decodedSize_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("same aspect") << QSize(1600, 800) << QSize(900, 450) << QSize(900, 450);
    // The shown size is rounded up to whole pixels: the picture covers it.
    QTest::newRow("covers a rounded size") << QSize(760, 1000) << QSize(431, 568) << QSize(431, 568);
    QTest::newRow("covers another aspect") << QSize(1600, 800) << QSize(400, 400) << QSize(800, 400);
    QTest::newRow("width only") << QSize(1600, 700) << QSize(800, 0) << QSize(800, 350);
    QTest::newRow("height only") << QSize(1600, 700) << QSize(0, 350) << QSize(800, 350);
    QTest::newRow("nothing asked") << QSize(1600, 700) << QSize() << QSize(1600, 700);
    QTest::newRow("never enlarged") << QSize(800, 1200) << QSize(1600, 2400) << QSize(800, 1200);
    QTest::newRow("unreadable") << QSize() << QSize(100, 100) << QSize();
}

void TestPhotoProvider::decodedSize()
{
    QFETCH(QSize, natural);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    QCOMPARE(PhotoProvider::decodedSize(natural, requested), expected);
}

void TestPhotoProvider::decodesAtTheSizeAsked()
{
    QThreadPool pool;
    PhotoProvider provider(QStringLiteral(ZELVANO_SOURCE_DIR), &pool);
    const auto response = finished(provider.requestImageResponse(u"assets/images/homeheader.jpg"_s, QSize(900, 394)));
    QCOMPARE(response->errorString(), QString());
    QCOMPARE(decodedSizeOf(*response), QSize(900, 394)); // of 1600 × 700
}

void TestPhotoProvider::firstAskedFirstDecoded()
{
    // One worker: the photographs come out in the order asked for, the first (the top of a screen, in view)
    // first. Qt Quick's own loader decoded the last asked first.
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    PhotoProvider provider(QStringLiteral(ZELVANO_SOURCE_DIR), &pool);
    const QStringList photos{u"assets/images/homeheader.jpg"_s, u"assets/images/speciale-mensen-01.jpg"_s,
                             u"assets/images/zelvano-elsward-winkel-01.jpg"_s};
    QStringList order;
    std::vector<std::unique_ptr<QQuickImageResponse>> responses;
    for (const QString &photo : photos) {
        responses.emplace_back(provider.requestImageResponse(photo, QSize(400, 0)));
        connect(responses.back().get(), &QQuickImageResponse::finished, this, [&order, photo] { order << photo; });
    }
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), photos.size(), 10000);
    QCOMPARE(order, photos);
}

void TestPhotoProvider::photographsDecodeSideBySide()
{
    // Two workers take two photographs at once instead of one after the other.
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    PhotoProvider provider(QStringLiteral(ZELVANO_SOURCE_DIR), &pool);
    std::unique_ptr<QQuickImageResponse> first(
        provider.requestImageResponse(u"assets/images/homeheader.jpg"_s, QSize(1600, 700)));
    std::unique_ptr<QQuickImageResponse> second(
        provider.requestImageResponse(u"assets/images/speciale-mensen-01.jpg"_s, QSize(1600, 1000)));
    QCOMPARE(pool.activeThreadCount(), 2);
    QSignalSpy firstDone(first.get(), &QQuickImageResponse::finished);
    QSignalSpy secondDone(second.get(), &QQuickImageResponse::finished);
    QTRY_VERIFY_WITH_TIMEOUT(firstDone.size() == 1 && secondDone.size() == 1, 10000);
    QCOMPARE(decodedSizeOf(*first), QSize(1600, 700));
    QCOMPARE(decodedSizeOf(*second), QSize(1600, 1000));
}

void TestPhotoProvider::cancelledBeforeItStartsIsNotDecoded()
{
    // A photograph asked for again at another size (each step of a window resize) cancels the request before:
    // one still waiting for a worker is not decoded, but answered, as the loader lets go of it only then.
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore go;
    pool.start([&go] { go.acquire(); }); // the only worker, busy until released
    PhotoProvider provider(QStringLiteral(ZELVANO_SOURCE_DIR), &pool);
    std::unique_ptr<QQuickImageResponse> stale(
        provider.requestImageResponse(u"assets/images/homeheader.jpg"_s, QSize(900, 394)));
    std::unique_ptr<QQuickImageResponse> current(
        provider.requestImageResponse(u"assets/images/homeheader.jpg"_s, QSize(600, 262)));
    QSignalSpy staleDone(stale.get(), &QQuickImageResponse::finished);
    QSignalSpy currentDone(current.get(), &QQuickImageResponse::finished);
    stale->cancel();
    go.release();
    QTRY_VERIFY_WITH_TIMEOUT(staleDone.size() == 1 && currentDone.size() == 1, 10000);
    QCOMPARE(decodedSizeOf(*stale), QSize()); // no picture
    QCOMPARE(decodedSizeOf(*current), QSize(600, 262));
}

void TestPhotoProvider::missingPhotographIsAnError()
{
    QThreadPool pool;
    PhotoProvider provider(QStringLiteral(ZELVANO_SOURCE_DIR), &pool);
    for (const QString &path : {u"assets/images/none.jpg"_s, u"../outside.jpg"_s}) {
        const auto response = finished(provider.requestImageResponse(path, QSize(100, 100)));
        QVERIFY2(!response->errorString().isEmpty(), qPrintable(path));
    }
}

void TestPhotoProvider::urlNamesTheAsset()
{
    const Assets assets(QStringLiteral(ZELVANO_SOURCE_DIR));
    const QUrl url = assets.photoUrl(u"assets/images/homeheader.jpg"_s);
    QCOMPARE(url.scheme(), u"image"_s);
    QCOMPARE(url.host(), QString::fromLatin1(PhotoProvider::providerId));
    QCOMPARE(url.path(), u"/assets/images/homeheader.jpg"_s);
    QCOMPARE(assets.photoUrl(u"../outside.jpg"_s), QUrl()); // outside the asset folder: nothing
}

QTEST_MAIN(TestPhotoProvider)
#include "tst_photo_provider.moc"
