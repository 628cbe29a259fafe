/*
 * Checks what the desktop sees of the app: the names on the application object and the icon on its
 * windows. The icon is tested first as windowIcon() returns it, then through WindowIconDrawing,
 * which draws off the UI thread and hands over its result in apply(). Both are compared with
 * renderIconTile() on the same logo. The window icon is application-wide state, so the tests that
 * read it back set it to a known value first.
 */
#include "assets.h"
#include "build_settings.h"
#include "icon_tile.h"
#include "services/desktop_identity.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

/// The app's identity towards the desktop: names and desktop file name from loading the library, the window icon.
class TestDesktopIdentity : public QObject {
    Q_OBJECT

private slots:
    void loadingTheLibrarySetsTheNamesAndTheDesktopFileName();
    void windowIconIsTheLogoTileAtEverySize();
    void windowIconIsNullWithoutALogo();
    void windowIconIsGivenWhenApplied();
    void windowIconWithoutALogoLeavesTheIconAlone();
};

void TestDesktopIdentity::loadingTheLibrarySetsTheNamesAndTheDesktopFileName()
{
    // Nothing called here: the library applies them when the application is made, before any window exists.
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromUtf8(BuildSettings::appId));
    QCOMPARE(QCoreApplication::applicationName(), u"Zelvano"_s);
    QCOMPARE(QCoreApplication::organizationName(), u"Stichting Zelvano"_s);
}

void TestDesktopIdentity::windowIconIsTheLogoTileAtEverySize()
{
    const QIcon icon = DesktopIdentity::windowIcon(Assets(QStringLiteral(ZELVANO_SOURCE_DIR)));
    QVERIFY(!icon.isNull());
    QList<int> sizes;
    for (const QSize size : icon.availableSizes())
        sizes.append(size.width());
    // QIcon promises no order for its sizes, so they are sorted. The comparison therefore also
    // needs windowIconSizes to be in ascending order.
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, DesktopIdentity::windowIconSizes);

    const QImage logo(QStringLiteral(ZELVANO_SOURCE_DIR "/assets/images/logo.png"));
    QVERIFY(!logo.isNull());
    for (const int size : DesktopIdentity::windowIconSizes) {
        // Images of different formats never compare equal, so the pixmap's image is brought to
        // premultiplied ARGB first.
        const QImage drawn = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn, renderIconTile(logo, size));
    }
    // The tile: transparent corners, the logo in the middle.
    const QImage tile = renderIconTile(logo, 64);
    QCOMPARE(qAlpha(tile.pixel(0, 0)), 0);
    // A 56 pixel logo centred in a 64 pixel tile leaves a margin of 4, so tile pixel 32 is logo
    // pixel 28.
    QCOMPARE(tile.pixelColor(32, 32), logo.scaled(56, 56, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                          .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                          .pixelColor(28, 28));
}

void TestDesktopIdentity::windowIconIsNullWithoutALogo()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // Must come before the call that warns. It also makes the warning compulsory: the test fails
    // if no such message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Cannot read the window icon .*logo\\.png"_s));
    QVERIFY(DesktopIdentity::windowIcon(Assets(empty.path())).isNull());
}

void TestDesktopIdentity::windowIconIsGivenWhenApplied()
{
    // Clears any icon set earlier, so that the null check below says something about the drawing.
    QGuiApplication::setWindowIcon({});
    DesktopIdentity::WindowIconDrawing drawing(Assets(QStringLiteral(ZELVANO_SOURCE_DIR)));
    // Drawn off the UI thread: nothing reaches the application before the entry applies it.
    QCoreApplication::processEvents();
    QVERIFY(QGuiApplication::windowIcon().isNull());

    // The checks follow with no turn of the event loop, so apply() must have the finished icon in
    // place when it returns.
    drawing.apply();
    QCOMPARE(QGuiApplication::windowIcon().availableSizes().size(), DesktopIdentity::windowIconSizes.size());
    const QImage logo(QStringLiteral(ZELVANO_SOURCE_DIR "/assets/images/logo.png"));
    QCOMPARE(
        QGuiApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        renderIconTile(logo, 32));
}

void TestDesktopIdentity::windowIconWithoutALogoLeavesTheIconAlone()
{
    QImage known(16, 16, QImage::Format_ARGB32_Premultiplied);
    known.fill(Qt::red);
    // A red icon rather than none: if a failed drawing applied its null icon, the red pixel
    // checked at the end would be gone.
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(known)));
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Cannot read the window icon .*logo\\.png"_s));
    DesktopIdentity::WindowIconDrawing drawing{Assets(empty.path())};
    drawing.apply();
    QCOMPARE(QGuiApplication::windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

// QPixmap needs a GUI application, so the guiless main would not do here.
QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktop_identity.moc"
