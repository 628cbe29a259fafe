#include "app/shared/rounded_image_provider.h"
#include "assets.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

/// Images drawn with round corners on the CPU (the About page's logo).
class TestRoundedImageProvider : public QObject {
    Q_OBJECT

private slots:
    void cornersAreCut_data();
    void cornersAreCut();
    void nothingToDraw();
    void urlCarriesTheShape();
    void requestedSizeAndRadiusScale_data();
    void requestedSizeAndRadiusScale();
    void missingAssetIsReported();
};

void TestRoundedImageProvider::cornersAreCut_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPoint>("outside");
    QTest::addColumn<QPoint>("inside");
    QTest::newRow("radius 40 of 100") << QSize(100, 100) << 40.0 << QPoint(5, 5) << QPoint(20, 20);
    QTest::newRow("bottom right") << QSize(100, 100) << 40.0 << QPoint(95, 95) << QPoint(80, 80);
    // Larger than half the shorter side: a circle, no more.
    QTest::newRow("radius beyond half") << QSize(100, 100) << 500.0 << QPoint(10, 10) << QPoint(20, 20);
    QTest::newRow("wide image") << QSize(200, 100) << 20.0 << QPoint(2, 2) << QPoint(100, 2);
}

void TestRoundedImageProvider::cornersAreCut()
{
    QFETCH(QSize, size);
    QFETCH(double, radius);
    QFETCH(QPoint, outside);
    QFETCH(QPoint, inside);
    const QImage drawn = RoundedImageProvider::render(filled(QSize(10, 10), Qt::red), size, radius);
    QCOMPARE(drawn.size(), size);
    QCOMPARE(qAlpha(drawn.pixel(outside)), 0);
    QCOMPARE(drawn.pixelColor(inside), QColor(Qt::red));
    // Along the top edge, away from the corners, the image is kept.
    QCOMPARE(drawn.pixelColor(size.width() / 2, 2), QColor(Qt::red));
}

void TestRoundedImageProvider::nothingToDraw()
{
    QVERIFY(RoundedImageProvider::render(QImage(), QSize(10, 10), 2).isNull());
    QVERIFY(RoundedImageProvider::render(filled(QSize(10, 10), Qt::red), QSize(0, 10), 2).isNull());
    // No radius: the image as it is.
    const QImage square = RoundedImageProvider::render(filled(QSize(10, 10), Qt::red), QSize(10, 10), 0);
    QCOMPARE(square.pixelColor(0, 0), QColor(Qt::red));
}

void TestRoundedImageProvider::urlCarriesTheShape()
{
    const QUrl url = RoundedImageProvider::url(u"assets/images/logo.png"_s, 100, 250);
    QCOMPARE(url.scheme(), u"image"_s);
    QCOMPARE(url.host(), u"rounded"_s);
    QCOMPARE(url.path(), u"/assets/images/logo.png"_s);
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(u"radius"_s), u"100"_s);
    QCOMPARE(query.queryItemValue(u"width"_s), u"250"_s);
}

void TestRoundedImageProvider::requestedSizeAndRadiusScale_data()
{
    // The logo is 500 × 500; shown 250 wide with corners of 100, so 40 % of the width is corner.
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("width only, 1x") << QSize(250, 0) << QSize(250, 250);
    QTest::newRow("width only, 2x") << QSize(500, 0) << QSize(500, 500);
    QTest::newRow("height only") << QSize(0, 125) << QSize(125, 125);
    QTest::newRow("nothing asked") << QSize() << QSize(500, 500);
}

void TestRoundedImageProvider::requestedSizeAndRadiusScale()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    RoundedImageProvider provider{QStringLiteral(ZELVANO_SOURCE_DIR)};
    QSize size;
    const QImage drawn = provider.requestImage(u"assets/images/logo.png?radius=100&width=250"_s, &size, requested);
    QCOMPARE(size, expected);
    QCOMPARE(drawn.size(), expected);
    // Just outside the corner's arc and just inside it, at the scale drawn.
    const double corner = 0.4 * expected.width();
    const int off = qRound(corner * 0.2); // on the diagonal, well outside the arc
    const int in = qRound(corner * 0.4);  // on the diagonal, inside the arc (1 - 1/√2 ≈ 0.29)
    const QImage original(QStringLiteral(ZELVANO_SOURCE_DIR "/assets/images/logo.png"));
    QCOMPARE(qAlpha(original.pixel(0, 0)), 255); // the logo itself fills its corners
    QCOMPARE(qAlpha(drawn.pixel(off, off)), 0);
    const QPoint source(in * original.width() / expected.width(), in * original.height() / expected.height());
    QCOMPARE(qAlpha(drawn.pixel(in, in)), qAlpha(original.pixel(source)));
}

void TestRoundedImageProvider::missingAssetIsReported()
{
    RoundedImageProvider provider{QStringLiteral(ZELVANO_SOURCE_DIR)};
    QTest::ignoreMessage(QtWarningMsg, "Cannot draw assets/images/none.png");
    QVERIFY(provider.requestImage(u"assets/images/none.png?radius=1&width=1"_s, nullptr, QSize(10, 10)).isNull());
}

QTEST_GUILESS_MAIN(TestRoundedImageProvider)
#include "tst_rounded_image_provider.moc"
