/*
 * Checks the logo of the app bar: its size on the platforms, the colour it is drawn in and the
 * image URL under which QML asks for it. Sizes and URL are read from the look values built for a
 * platform. The colour is checked on the real asset, rendered from the source tree and compared
 * pixel by pixel with the tint.
 */
#include "app/shared/tinted_svg_provider.h"
#include "theme/look.h"

#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAppBarTitle : public QObject {
    Q_OBJECT

private slots:
    void logoSizePerPlatform_data();
    void logoSizePerPlatform();
    void everyDrawnPixelTakesTheTint();
    void sourceNamesTheAssetAndTint();
};

// iOS and macOS share a smaller logo, 28 high instead of 48, in nearly the same proportions.
void TestAppBarTitle::logoSizePerPlatform_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("android") << Platform::Android << QSizeF(248, 48);
    QTest::newRow("web") << Platform::Web << QSizeF(248, 48);
    QTest::newRow("windows") << Platform::Windows << QSizeF(248, 48);
    QTest::newRow("linux") << Platform::Linux << QSizeF(248, 48);
    QTest::newRow("ios") << Platform::IOS << QSizeF(145, 28);
    QTest::newRow("macos") << Platform::MacOS << QSizeF(145, 28);
}

void TestAppBarTitle::logoSizePerPlatform()
{
    QFETCH(Platform, platform);
    QFETCH(QSizeF, size);
    const AppBarTitleLook title = LookValues::build({.flags = OsFlags::forPlatform(platform)}).appBarTitle;
    QCOMPARE(title.logoSize, size);
    QCOMPARE(title.bottomMargin, 6.0);
}

void TestAppBarTitle::everyDrawnPixelTakesTheTint()
{
    const QString svg = QStringLiteral(ZELVANO_SOURCE_DIR "/") + AppBarTitleLook::logoAsset();
    const QColor tint = AppBarTitleLook::tint();
    QCOMPARE(tint, QColor(0xFFA7AB1D));
    // Rendered at twice the size of 248 × 48. Straight alpha is needed for the comparison: in
    // premultiplied form a half covered pixel would hold about half the tint's values.
    const QImage image =
        TintedSvgProvider::render(svg, QSize(496, 96), tint).convertToFormat(QImage::Format_ARGB32); // straight alpha
    QCOMPARE(image.size(), QSize(496, 96));
    int drawn = 0;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Pixels without cover carry no colour to compare, and their alpha of 0 would be a
            // division by zero in the slack below.
            if (qAlpha(pixel) == 0)
                continue;
            ++drawn;
            opaque += qAlpha(pixel) == 255;
            // Edge pixels keep their coverage as alpha; their colour is the tint up to the rounding of
            // premultiplied storage, which grows as alpha shrinks.
            const int slack = 1 + 255 / qAlpha(pixel);
            // An opaque pixel may be off by 2 per channel, one with alpha 10 by 26.
            QVERIFY2(qAbs(qRed(pixel) - tint.red()) <= slack && qAbs(qGreen(pixel) - tint.green()) <= slack &&
                         qAbs(qBlue(pixel) - tint.blue()) <= slack,
                     qPrintable(u"pixel %1,%2 is %3"_s.arg(x).arg(y).arg(pixel, 8, 16)));
        }
    }
    QVERIFY(drawn > 1000); // the wordmark is there
    // Most of the drawing must be solid; an image of faint edges alone would pass the colour check
    // too.
    QVERIFY(opaque > drawn / 2);
    QVERIFY(TintedSvgProvider::render(u"/nonexistent.svg"_s, QSize(10, 10), tint).isNull());
}

void TestAppBarTitle::sourceNamesTheAssetAndTint()
{
    const QUrl url = LookValues::build({.flags = OsFlags::forPlatform(Platform::Linux)}).appBarTitle.logoSource;
    QCOMPARE(url.scheme(), u"image"_s);
    QCOMPARE(url.host(), u"tinted"_s);
    QCOMPARE(url.path(), u"/assets/images/stichtingzelvano.svg"_s);
    // The colour is written as alpha, red, green, blue in lower case, the same value as the tint.
    QCOMPARE(url.query(), u"color=ffa7ab1d"_s);
}

QTEST_MAIN(TestAppBarTitle)
#include "tst_app_bar_title.moc"
