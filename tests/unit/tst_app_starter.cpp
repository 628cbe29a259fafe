/*
 * Checks what the starter decides before a shell is shown: which shell a platform gets, whether
 * the app is light or dark, and which font sizes and typefaces the themes use. The cases build a
 * session without a window and drive the state by hand, playing both the system's colour scheme
 * and the user's choice. The state writes its brightness into the session's theme, so the cases
 * about it look at both sides.
 */
#include "app_session.h"
#include "app_starter.h"
#include "quick_fixture.h"
#include "responsive.h"
#include "theme/current_theme.h"

#include <QSignalSpy>
#include <QTest>

using Shell = AppStarterState::Shell;

class TestAppStarter : public QObject {
    Q_OBJECT

private slots:
    void bothThemesTakeTheWindowOfTheFirstRead();
    void shellPerPlatform_data();
    void shellPerPlatform();
    void followsTheSystemUntilTheUserChooses();
    void useLightModeIsTakenAtEachBuild();
    void typefacesInOrder();
};

void TestAppStarter::bothThemesTakeTheWindowOfTheFirstRead()
{
    AppSession session({}, nullptr);
    session.responsive().update(1180, 760, 1);
    CurrentTheme *theme = &session.theme();
    theme->select(CurrentTheme::Kind::Material, false);
    // The size is worked out for the window of 1180 × 760 set above, so the update has to come
    // before the first select.
    QCOMPARE(theme->material().textTheme.titleLarge.pixelSize, Responsive::fontSizeFor(17, 1180, 760, 1));

    // The window grows, then the user turns the app dark: the dark theme keeps the sizes of the first read.
    session.responsive().update(1920, 1080, 1);
    theme->select(CurrentTheme::Kind::Material, true);
    QVERIFY(theme->material().isDark);
    // The dark theme is selected for the first time under 1920 × 1080 and still has the sizes of
    // the smaller window.
    QCOMPARE(theme->material().textTheme.titleLarge.pixelSize, Responsive::fontSizeFor(17, 1180, 760, 1));
    QCOMPARE(theme->material().textTheme.bodySmall.pixelSize, Responsive::fontSizeFor(12, 1180, 760, 1));
}

void TestAppStarter::shellPerPlatform_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<Shell>("shell");
    QTest::newRow("android") << Platform::Android << Shell::Material;
    QTest::newRow("web") << Platform::Web << Shell::Material;
    QTest::newRow("windows") << Platform::Windows << Shell::Material;
    QTest::newRow("linux") << Platform::Linux << Shell::Material;
    QTest::newRow("ios") << Platform::IOS << Shell::Ios;
    QTest::newRow("macos") << Platform::MacOS << Shell::Mac;
    // An unknown platform gets no shell at all instead of falling back to Material.
    QTest::newRow("other") << Platform::Other << Shell::None;
}

void TestAppStarter::shellPerPlatform()
{
    QFETCH(Platform, platform);
    QFETCH(Shell, shell);
    QCOMPARE(AppStarterState::shellFor(OsFlags::forPlatform(platform)), shell);
}

// Goes through the three theme modes in turn. In System mode the system's value decides; after a
// choice it is still taken in but has no effect.
void TestAppStarter::followsTheSystemUntilTheUserChooses()
{
    AppSession session(optionsForLook(Platform::Linux), nullptr); // the Material shell
    AppStarterState state(session.options().platform, session.theme(), session.fonts());
    QCOMPARE(state.themeMode(), ThemeMode::System);
    QVERIFY(!state.isDark());

    state.setSystemDark(true);
    QVERIFY(state.isDark());
    QVERIFY(session.theme().hasMaterialTheme());
    QVERIFY(session.theme().isDark());

    state.handleBrightnessChange(true); // the user picks light
    QCOMPARE(state.themeMode(), ThemeMode::Light);
    QVERIFY(!state.isDark());
    QVERIFY(!session.theme().isDark());

    // Attached after the choice, so it counts what the system's two changes cause, which must be
    // nothing.
    QSignalSpy darkChanged(&state, &AppStarterState::isDarkChanged);
    state.setSystemDark(false);
    state.setSystemDark(true);
    QVERIFY(!state.isDark()); // the choice holds whatever the system does
    QCOMPARE(darkChanged.count(), 0);

    state.handleBrightnessChange(false);
    QCOMPARE(state.themeMode(), ThemeMode::Dark);
    // The reverse of the check above: dark is chosen and the system turns light.
    state.setSystemDark(false);
    QVERIFY(state.isDark());
}

// isDark follows at once, while useLightMode is a value held since the last rebuild. Between a
// change of the system and that rebuild the two may disagree, as checked here.
void TestAppStarter::useLightModeIsTakenAtEachBuild()
{
    AppSession session(optionsForLook(Platform::Linux), nullptr);
    AppStarterState state(session.options().platform, session.theme(), session.fonts());
    state.setSystemDark(false);
    state.rebuild();
    QVERIFY(state.useLightMode());

    // The system turns dark: the theme follows at once, the value handed to the shell at the next build.
    state.setSystemDark(true);
    QVERIFY(state.isDark());
    QVERIFY(state.useLightMode());
    state.rebuild();
    QVERIFY(!state.useLightMode());

    // A choice of the user rebuilds at once.
    state.handleBrightnessChange(true);
    QVERIFY(state.useLightMode());
}

// The list is compared as a whole, so the order counts as well as the names.
void TestAppStarter::typefacesInOrder()
{
    const QStringList expected{QStringLiteral("Ubuntu"), QStringLiteral("Comfortaa"), QStringLiteral("Work Sans"),
                               QStringLiteral("Roboto"), QStringLiteral("Lato")};
    QCOMPARE(AppStarterState::typefaces(), expected);
}

// Runs on a core application without a display, so code reached from these cases must not need a
// GUI application.
QTEST_GUILESS_MAIN(TestAppStarter)
#include "tst_app_starter.moc"
