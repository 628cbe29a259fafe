/*
 * Checks the values and window rules of the two Apple shells. Colours, typefaces and sizes are
 * plain results of a look built for one platform and brightness, or of static functions. The
 * sidebar and page tests each drive a fresh MacAppState, in which window width, toggles and drags
 * together decide whether the sidebar is shown, so the order of the calls matters. The order page
 * test sends a link through a session to a fake channel and reads the recorded call.
 */
#include "../support/fake_channel.h"
#include "app_session.h"
#include "platform/macos/mac_app_state.h"
#include "platform/macos/macos_platform_menu.h"
#include "services/link_launcher.h"
#include "services/platform_services.h"
#include "theme/button_styling/contact_addresses.h"
#include "theme/look.h"
#include "theme/mac_theme.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// The look of a session on `platform` whose shell shows the system's brightness `isDark`.
LookValues appleLook(Platform platform, bool isDark)
{
    // Whatever is not iOS gets the Mac kind, so the helper suits only the two platforms the tests
    // pass.
    const auto kind = platform == Platform::IOS ? CurrentTheme::Kind::Ios : CurrentTheme::Kind::Mac;
    return LookValues::build({.flags = OsFlags::forPlatform(platform), .kind = kind, .isDark = isDark});
}

} // namespace

/// The rules of the iOS tab shell and of the macOS sidebar shell.
class TestAppleShells : public QObject {
    Q_OBJECT

private slots:
    void iosColoursByBrightness_data();
    void iosColoursByBrightness();
    void hairlineIsOnePhysicalPixel_data();
    void hairlineIsOnePhysicalPixel();
    void iosTypefacesInOrder();
    void iosTabsShareTheBar_data();
    void iosTabsShareTheBar();

    void sidebarHiddenAtOrBelow556_data();
    void sidebarHiddenAtOrBelow556();
    void draggedWidth_data();
    void draggedWidth();
    void toggleHidesAndShows();
    void toggleShowsInNarrowWindowUntilItNarrowsAgain();
    void dragBelowCloseThresholdCloses();
    void pageIndexRange_data();
    void pageIndexRange();
    void toggleIconColour();
    void orderButtonOpensOrderPageInNewWindow();
    void menuBarItemsFreshAndEmpty();
    void sidebarLookFollowsWindowActivity_data();
    void sidebarLookFollowsWindowActivity();
};

void TestAppleShells::iosColoursByBrightness_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<QRgb>("inactive");
    QTest::addColumn<QRgb>("border");
    // QRgb is written as alpha, red, green, blue: 0x4D000000 is black at 77 of 255, about 30
    // percent, and 0x29000000 is black at 41 of 255, about 16 percent.
    QTest::newRow("light") << false << QRgb(0xFF999999) << QRgb(0x4D000000);
    QTest::newRow("dark") << true << QRgb(0xFF757575) << QRgb(0x29000000);
}

void TestAppleShells::iosColoursByBrightness()
{
    QFETCH(bool, isDark);
    QFETCH(QRgb, inactive);
    QFETCH(QRgb, border);
    const IosTabsLook tabs = appleLook(Platform::IOS, isDark).iosTabs;
    // rgba() keeps the alpha; rgb() would report every colour as opaque and hide a wrong
    // transparency in the border.
    QCOMPARE(tabs.inactiveColor.rgba(), inactive);
    QCOMPARE(tabs.tabBarBorderColor.rgba(), border);
    // The navigation bar's hairline does not follow the brightness.
    QCOMPARE(tabs.navigationBarBorderColor.rgba(), QRgb(0x4D000000));
}

// The width is in logical pixels and is one divided by the ratio: at 2x, 0.5 logical pixels cover
// 0.5 * 2 = 1 physical pixel. A ratio of 0 cannot be divided by and gives a full logical pixel.
void TestAppleShells::hairlineIsOnePhysicalPixel_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("width");
    QTest::newRow("1x") << 1.0 << 1.0;
    QTest::newRow("2x") << 2.0 << 0.5;
    QTest::newRow("1.5x") << 1.5 << 1.0 / 1.5;
    QTest::newRow("unknown ratio") << 0.0 << 1.0;
}

void TestAppleShells::hairlineIsOnePhysicalPixel()
{
    QFETCH(double, ratio);
    QFETCH(double, width);
    QCOMPARE(IosTabsLook::hairline(ratio), width);
}

void TestAppleShells::iosTypefacesInOrder()
{
    // Comparing whole lists checks the order and the length as well as the names.
    QCOMPARE(appleLook(Platform::IOS, false).iosTabs.typefaces,
             QStringList({u"Work Sans"_s, u"Ubuntu"_s, u"Oswald"_s, u"Lato"_s, u"Montserrat"_s}));
}

// The bar is divided evenly and not rounded: 390 / 4 = 97.5. With no tabs the width is 0 instead
// of a division by zero, and a negative bar width gives 0 instead of a negative tab.
void TestAppleShells::iosTabsShareTheBar_data()
{
    QTest::addColumn<double>("barWidth");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("tabWidth");
    QTest::newRow("1280, four") << 1280.0 << 4 << 320.0;
    QTest::newRow("390, four") << 390.0 << 4 << 97.5;
    QTest::newRow("no tabs") << 1280.0 << 0 << 0.0;
    QTest::newRow("no width") << -10.0 << 4 << 0.0;
}

void TestAppleShells::iosTabsShareTheBar()
{
    QFETCH(double, barWidth);
    QFETCH(int, count);
    QFETCH(double, tabWidth);
    QCOMPARE(IosTabsLook::tabWidth(barWidth, count), tabWidth);
}

// The limit is compared without rounding: 556 itself still hides the sidebar, while 556.5 already
// shows it.
void TestAppleShells::sidebarHiddenAtOrBelow556_data()
{
    QTest::addColumn<double>("windowWidth");
    QTest::addColumn<bool>("shown");
    QTest::newRow("556") << 556.0 << false;
    QTest::newRow("557") << 557.0 << true;
    QTest::newRow("556.5") << 556.5 << true;
    QTest::newRow("300") << 300.0 << false;
    QTest::newRow("1280") << 1280.0 << true;
}

void TestAppleShells::sidebarHiddenAtOrBelow556()
{
    QFETCH(double, windowWidth);
    QFETCH(bool, shown);
    MacAppState state;
    state.setWindowWidth(windowWidth);
    QCOMPARE(state.isSidebarShown(), shown);
}

// The width is held between 200 and 400, so 150 gives 200 and 700 gives 400. Closing has its own
// limit at 200 - 100 = 100: a drag to 100 stays open, one to 99 closes. A closed sidebar still
// reports a width, so only isSidebarShown() tells whether it is visible.
void TestAppleShells::draggedWidth_data()
{
    QTest::addColumn<double>("dragged");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("shown");
    QTest::newRow("inside") << 250.0 << 250.0 << true;
    QTest::newRow("max") << 400.0 << 400.0 << true;
    QTest::newRow("beyond max") << 700.0 << 400.0 << true;
    QTest::newRow("below min, still open") << 150.0 << 200.0 << true;
    QTest::newRow("exactly min - 100 stays open") << 100.0 << 200.0 << true;
    QTest::newRow("below min - 100 closes") << 99.0 << 200.0 << false;
}

void TestAppleShells::draggedWidth()
{
    QFETCH(double, dragged);
    QFETCH(double, width);
    QFETCH(bool, shown);
    MacAppState state;
    // Set before the spy exists, so a signal from the resize is not counted with the one from the
    // drag.
    state.setWindowWidth(1280);
    QSignalSpy changed(&state, &MacAppState::sidebarChanged);
    state.dragSidebarTo(dragged);
    QCOMPARE(state.sidebarWidth(), width);
    QCOMPARE(state.isSidebarShown(), shown);
    QCOMPARE(changed.size(), 1);
}

void TestAppleShells::toggleHidesAndShows()
{
    MacAppState state;
    state.setWindowWidth(900);
    QVERIFY(state.isSidebarShown());
    state.toggleSidebar();
    QVERIFY(!state.isSidebarShown());
    state.toggleSidebar();
    QVERIFY(state.isSidebarShown());
}

void TestAppleShells::toggleShowsInNarrowWindowUntilItNarrowsAgain()
{
    MacAppState state;
    state.setWindowWidth(500);
    QVERIFY(!state.isSidebarShown());
    state.toggleSidebar();
    QVERIFY(state.isSidebarShown());
    // Widening keeps it; narrowing again hides it.
    state.setWindowWidth(900);
    QVERIFY(state.isSidebarShown());
    // At this same width the toggle had opened the sidebar. What hides it now is the step from
    // above 556 to below it, which ends the user's choice.
    state.setWindowWidth(500);
    QVERIFY(!state.isSidebarShown());
}

void TestAppleShells::dragBelowCloseThresholdCloses()
{
    MacAppState state;
    state.setWindowWidth(1000);
    // 320 lies between 200 and 400 and is taken as it is; the 20 that follows is below 100 and
    // closes the sidebar.
    state.dragSidebarTo(320);
    state.dragSidebarTo(20);
    QVERIFY(!state.isSidebarShown());
    // Reopened, it comes back at the width it had before the closing drag.
    state.toggleSidebar();
    QVERIFY(state.isSidebarShown());
    QCOMPARE(state.sidebarWidth(), 320.0);
}

// Valid pages are 0 to 3, and an index outside them is ignored, not moved to the nearest page: 4
// leaves the page at 0, where clamping would give 3. The signal comes only with a real change, so
// setting 0 again sends none.
void TestAppleShells::pageIndexRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("signalCount");
    QTest::newRow("company") << 3 << 3 << 1;
    QTest::newRow("same again") << 0 << 0 << 0;
    QTest::newRow("negative") << -1 << 0 << 0;
    QTest::newRow("past the last") << 4 << 0 << 0;
}

void TestAppleShells::pageIndexRange()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    QFETCH(int, signalCount);
    MacAppState state;
    QCOMPARE(state.pageIndex(), 0);
    QSignalSpy changed(&state, &MacAppState::pageIndexChanged);
    state.setPageIndex(index);
    QCOMPARE(state.pageIndex(), expected);
    QCOMPARE(changed.size(), signalCount);
}

void TestAppleShells::toggleIconColour()
{
    QCOMPARE(appleLook(Platform::MacOS, false).macSidebar.toggleIconColor.rgba(), QRgb(0x7F000000));
    QCOMPARE(appleLook(Platform::MacOS, true).macSidebar.toggleIconColor.rgba(), QRgb(0x7FFFFFFF));
}

void TestAppleShells::orderButtonOpensOrderPageInNewWindow()
{
    FakeChannel channel;
    channel.services.insert(u"url_launcher"_s);
    // Declared after the channel and therefore destroyed before it, as the session is given a
    // plain pointer to an object on the stack.
    AppSession session({}, nullptr);
    session.setChannel(&channel);
    // The sidebar's order button hands the order page to the link facility.
    session.links().open(ContactAddresses::orderPage());
    // The whole list is compared, which rules out a second call. It also has to come before
    // calls.first(), which needs a list that is not empty.
    QCOMPARE(channel.callNames(), QStringList{u"url_launcher.launch"_s});
    const QJsonObject arguments = channel.calls.first().arguments;
    const QUrl url(arguments.value(u"url"_s).toString());
    QCOMPARE(url.scheme(), u"https"_s);
    QVERIFY(!url.host().isEmpty());
    QCOMPARE(url.path(), u"/webshop/item/bloemen-bestellen"_s);
    // QJsonValue compares the type too, so a missing argument or the text "true" would fail.
    QCOMPARE(arguments.value(u"newWindow"_s), QJsonValue(true));
}

void TestAppleShells::menuBarItemsFreshAndEmpty()
{
    QVariantList first = MacosPlatformMenu::menuBarItems();
    QVERIFY(first.isEmpty());
    first.append(1);
    // A list changed by one caller does not show in the next one.
    QVERIFY(MacosPlatformMenu::menuBarItems().isEmpty());
}

// The rows pair both brightnesses with both window states. While the window is active, selection
// and push button have the same colours in light and dark; in the background every colour depends
// on the brightness. The alpha 0xE6 of the active surface is 230 of 255, about 90 percent, against
// 0xFF for the opaque one.
void TestAppleShells::sidebarLookFollowsWindowActivity_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<bool>("isActive");
    QTest::addColumn<QRgb>("surface");
    QTest::addColumn<QRgb>("selection");
    QTest::addColumn<QRgb>("pushButton");
    QTest::addColumn<QRgb>("pushLabel");
    // Active: the translucent material, the accent selection, the accent (default) push button with white text.
    QTest::newRow("light, active") << false << true << QRgb(0xE6ECECEC) << QRgb(0xFF0070EB) << QRgb(0xFF0070EB)
                                   << QRgb(0xFFFFFFFF);
    QTest::newRow("dark, active") << true << true << QRgb(0xE6282828) << QRgb(0xFF0070EB) << QRgb(0xFF0070EB)
                                  << QRgb(0xFFFFFFFF);
    // In the background: opaque, a grey selection, the secondary push button.
    QTest::newRow("light, inactive") << false << false << QRgb(0xFFF6F6F6) << QRgb(0xFFDCDCDC) << QRgb(0xFFFFFFFF)
                                     << QRgb(0xFF000000);
    QTest::newRow("dark, inactive") << true << false << QRgb(0xFF2B2B2B) << QRgb(0xFF464646) << QRgb(0xFF656565)
                                    << QRgb(0xFFFFFFFF);
}

void TestAppleShells::sidebarLookFollowsWindowActivity()
{
    QFETCH(bool, isDark);
    QFETCH(bool, isActive);
    QFETCH(QRgb, surface);
    QFETCH(QRgb, selection);
    QFETCH(QRgb, pushButton);
    QFETCH(QRgb, pushLabel);
    const MacSidebarLook sidebar = appleLook(Platform::MacOS, isDark).macSidebar;
    QCOMPARE(sidebar.sidebarColor(isActive).rgba(), surface);
    QCOMPARE(sidebar.selectionColor(isActive).rgba(), selection);
    QCOMPARE(sidebar.pushButtonColor(isActive).rgba(), pushButton);
    QCOMPARE(sidebar.pushButtonLabelColor(isActive).rgba(), pushLabel);
    // Only the selected row of an active window turns its label white; the others take the text colour of the
    // brightness.
    const QColor text = macTypography(isDark).body.color;
    // The first argument says whether the row is selected, the second whether the window is
    // active. A selected row in a background window thus keeps the normal text colour, which has
    // to be readable on the grey selection.
    QCOMPARE(sidebar.itemColor(true, isActive), isActive ? QColor(Qt::white) : text);
    QCOMPARE(sidebar.itemColor(false, isActive), text);
}

// The looks are plain values and QColor needs no GUI application, so the tests run without a
// display.
QTEST_GUILESS_MAIN(TestAppleShells)
#include "tst_apple_shells.moc"
