// The iOS tab shell as it is drawn: tab labels and colours, tab changes and each tab's own page stack.
#include "constants/os_type.h"
#include "quick_fixture.h"
#include "services/system_brightness.h"
#include "start_options.h"
#include "test_display.h"
#include "theme/ios_theme.h"
#include "theme/look.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Looks only below iosTabBar, so text elsewhere in the window cannot slip in. The tests compare
// the whole list, which makes both the number of labels and the order findItems gives them count.
QStringList tabLabels(QuickFixture &scene)
{
    QStringList labels;
    for (QQuickItem *label : QuickFixture::findItems(scene.find(u"iosTabBar"_s), u"iosTabLabel"_s))
        labels << label->property("text").toString();
    return labels;
}

// The tab is counted from 0 and becomes part of the object name, so 2 looks in iosTab2. The tab
// and its label must already exist, since the item found is used directly.
QColor labelColour(QuickFixture &scene, int tab)
{
    return QuickFixture::findItem(scene.find(u"iosTab%1"_s.arg(tab)), u"iosTabLabel"_s)
        ->property("color")
        .value<QColor>();
}

// Counted from 0, while the screens are named from 1: index 2 belongs to IOSScreen3.
int currentTab(QuickFixture &scene)
{
    return scene.find(u"iosTabViews"_s)->property("currentIndex").toInt();
}

} // namespace

class TestIosShell : public QObject {
    Q_OBJECT

private slots:
    // A failOnWarning pattern holds only for the test function that is running, so it is set again
    // before each one. The pattern matches any message, which makes a single QML binding warning
    // fail the test.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void labelsInEachLanguage_data();
    void labelsInEachLanguage();
    void labelsFollowALanguageChange();
    void tabChangeAndBack();
    void startsOnTheScreenAskedFor();
    void eachTabKeepsItsPages();
    void tabsAreBuiltWhenFirstSelected();
    void coloursByBrightness_data();
    void coloursByBrightness();
    void tabsShareTheBarEqually_data();
    void tabsShareTheBarEqually();

private:
    // The caller owns the scene. It is null when loading or waiting fails, so check it before use.
    // With -1 as the first screen the shell opens on tab 0.
    std::unique_ptr<QuickFixture> startShell(const QString &locale = u"en_GB"_s, QSize size = QSize(390, 844),
                                             int initialScreen = -1);
};

std::unique_ptr<QuickFixture> TestIosShell::startShell(const QString &locale, QSize size, int initialScreen)
{
    // The options go into the fixture's constructor, so the look and the first screen must be set
    // before the scene is made.
    SessionOptions options = optionsForLook(Platform::IOS);
    options.initialScreen = initialScreen;
    auto scene = std::make_unique<QuickFixture>(size, locale, options);
    if (!scene->load(u"AppStarter"_s, {{u"title"_s, u"Zelvano"_s}}))
        return nullptr;
    // The shell is made once its typefaces are there.
    if (!QTest::qWaitFor([&scene] { return scene->find(u"IosApp"_s) != nullptr; }, 10000))
        return nullptr;
    scene->advance(16);
    return scene;
}

// Home and Showroom read the same in both languages; the last two labels are what tell the rows
// apart.
void TestIosShell::labelsInEachLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("en_GB") << u"en_GB"_s << QStringList{u"Home"_s, u"Showroom"_s, u"Work"_s, u"Company"_s};
    QTest::newRow("nl_NL") << u"nl_NL"_s << QStringList{u"Home"_s, u"Showroom"_s, u"Werken"_s, u"Bedrijf"_s};
}

void TestIosShell::labelsInEachLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, labels);
    auto scene = startShell(locale);
    QVERIFY(scene);
    QCOMPARE(tabLabels(*scene), labels);
    QCOMPARE(currentTab(*scene), 0); // Home first
    QVERIFY(scene->find(u"IOSScreen1"_s)->isVisible());
}

void TestIosShell::labelsFollowALanguageChange()
{
    // Both changes happen in one running scene, so the labels must be translated again in place.
    // Going back to English shows that the second change works as well as the first.
    auto scene = startShell(u"en_GB"_s);
    QVERIFY(scene);
    scene->changeLocale(u"nl_NL"_s);
    QCOMPARE(tabLabels(*scene), (QStringList{u"Home"_s, u"Showroom"_s, u"Werken"_s, u"Bedrijf"_s}));
    scene->changeLocale(u"en_GB"_s);
    QCOMPARE(tabLabels(*scene), (QStringList{u"Home"_s, u"Showroom"_s, u"Work"_s, u"Company"_s}));
}

void TestIosShell::tabChangeAndBack()
{
    auto scene = startShell();
    QVERIFY(scene);
    // The argument is whether the look is dark; this scene stays light because no override is set.
    const QColor selected = tessivaPrimaryColor(false);
    const QColor inactive = QColor::fromRgba(IosTabsLook::inactiveLight);

    // Tab 0 is already built and stays in the scene when another is chosen. That is why IOSScreen1
    // can still be looked up below and asked whether it is hidden.
    scene->click(scene->find(u"iosTab2"_s));
    QCOMPARE(currentTab(*scene), 2);
    QVERIFY(scene->find(u"IOSScreen3"_s)->isVisible());
    QVERIFY(!scene->find(u"IOSScreen1"_s)->isVisible());
    QCOMPARE(labelColour(*scene, 2), selected);
    QCOMPARE(labelColour(*scene, 0), inactive);

    scene->click(scene->find(u"iosTab0"_s));
    QCOMPARE(currentTab(*scene), 0);
    QVERIFY(scene->find(u"IOSScreen1"_s)->isVisible());
    QVERIFY(!scene->find(u"IOSScreen3"_s)->isVisible());
    QCOMPARE(labelColour(*scene, 0), selected);
    QCOMPARE(labelColour(*scene, 2), inactive);
}

void TestIosShell::startsOnTheScreenAskedFor()
{
    // Index 3 is the fourth tab, so IOSScreen4 must show. The locale and size repeat the defaults
    // only because the first screen is the last parameter.
    auto scene = startShell(u"en_GB"_s, QSize(390, 844), 3);
    QVERIFY(scene);
    // As if the user had tapped the Company tab.
    QCOMPARE(currentTab(*scene), 3);
    QVERIFY(scene->find(u"IOSScreen4"_s)->isVisible());
    QVERIFY(!scene->find(u"IOSScreen1"_s)->isVisible());
    QCOMPARE(labelColour(*scene, 3), tessivaPrimaryColor(false));
    QCOMPARE(labelColour(*scene, 0), QColor::fromRgba(IosTabsLook::inactiveLight));
    // A different first screen must not pin the shell there: a tap still changes the tab.
    scene->click(scene->find(u"iosTab0"_s));
    QCOMPARE(currentTab(*scene), 0);
}

void TestIosShell::eachTabKeepsItsPages()
{
    auto scene = startShell();
    QVERIFY(scene);
    scene->click(scene->find(u"iosTab3"_s));
    // The About page is pushed on the Company tab's own stack.
    QQuickItem *content = scene->find(u"Screen4Content"_s);
    QVERIFY(content);
    // Scrolls to the very end, so that the link is in view before it is clicked. Content 1000 high
    // in a view of 700 would give a contentY of 300.
    content->setProperty("contentY", content->property("contentHeight").toDouble() - content->height());
    scene->advance(16);
    scene->click(scene->find(u"aboutLink"_s));
    scene->advance(1000);
    // This pointer is used again after two tab changes, so the test also depends on the stack
    // being kept and not rebuilt.
    QQuickItem *companyStack = scene->find(u"iosTabView3"_s);
    // Depth 2 is the tab's first page plus the About page. Home's stack must stay at 1, which
    // shows that the push did not reach it.
    QCOMPARE(companyStack->property("depth").toInt(), 2);
    QCOMPARE(scene->find(u"iosTabView0"_s)->property("depth").toInt(), 1);

    scene->click(scene->find(u"iosTab0"_s));
    QVERIFY(scene->find(u"IOSScreen1"_s)->isVisible());
    scene->click(scene->find(u"iosTab3"_s));
    QCOMPARE(companyStack->property("depth").toInt(), 2);
    QVERIFY(scene->find(u"ThisApp"_s)->isVisible());
}

void TestIosShell::tabsAreBuiltWhenFirstSelected()
{
    // Only the tab shown is built at start; a tab's page stack is built when the tab is first selected and stays.
    auto scene = startShell();
    QVERIFY(scene);
    // A tab counts as built when its view can be found, shown or not. The numbers come out in
    // rising order, so the result can be compared with a plain list.
    const auto built = [&scene] {
        QList<int> tabs;
        for (int tab = 0; tab < 4; ++tab) {
            if (scene->find(u"iosTabView%1"_s.arg(tab)))
                tabs << tab;
        }
        return tabs;
    };
    QCOMPARE(built(), QList<int>{0});
    QVERIFY(!scene->find(u"AppScreen2"_s));
    scene->click(scene->find(u"iosTab2"_s));
    // Tab 1 was passed over and must still be missing: going from 0 to 2 builds only 2. Going back
    // to 0 then leaves the list as it is, with tab 2 hidden but kept.
    QCOMPARE(built(), (QList<int>{0, 2}));
    QVERIFY(scene->find(u"IOSScreen3"_s)->isVisible());
    scene->click(scene->find(u"iosTab0"_s));
    QCOMPARE(built(), (QList<int>{0, 2}));
    QVERIFY(!scene->find(u"IOSScreen3"_s)->isVisible());
}

// The values are ARGB. The hairline is black in both looks and differs only in alpha: 0x4D is 77
// of 255, about 30%, and 0x29 is 41 of 255, about 16%.
void TestIosShell::coloursByBrightness_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QRgb>("inactive");
    QTest::addColumn<QRgb>("hairline");
    QTest::newRow("light") << false << QRgb(0xFF999999) << QRgb(0x4D000000);
    QTest::newRow("dark") << true << QRgb(0xFF757575) << QRgb(0x29000000);
}

void TestIosShell::coloursByBrightness()
{
    QFETCH(bool, dark);
    QFETCH(QRgb, inactive);
    QFETCH(QRgb, hairline);
    auto scene = startShell();
    QVERIFY(scene);
    // The override is set on a shell that is already drawn, so the colours must follow a change
    // and not just start out right. Tab 0 is selected, which leaves tab 1 to show the inactive
    // colour.
    scene->session().brightness().setOverride(dark);
    scene->advance(16);
    QCOMPARE(labelColour(*scene, 1).rgba(), inactive);
    QCOMPARE(labelColour(*scene, 0), tessivaPrimaryColor(dark));
    QCOMPARE(
        QuickFixture::findItem(scene->find(u"iosTab1"_s), u"iosTabIcon"_s)->property("color").value<QColor>().rgba(),
        inactive);
    QQuickItem *border = scene->find(u"iosTabBarBorder"_s);
    QCOMPARE(border->property("color").value<QColor>().rgba(), hairline);
    // One physical pixel.
    QCOMPARE(border->height(), 1.0 / scene->window().effectiveDevicePixelRatio());
}

void TestIosShell::tabsShareTheBarEqually_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    QTest::newRow("en_GB 1280") << u"en_GB"_s << 1280;
    QTest::newRow("nl_NL 1280") << u"nl_NL"_s << 1280;
    QTest::newRow("en_GB 390") << u"en_GB"_s << 390;
}

void TestIosShell::tabsShareTheBarEqually()
{
    // Four equal quarters, each icon in the middle of its quarter, whatever the labels' lengths.
    QFETCH(QString, locale);
    QFETCH(int, width);
    auto scene = startShell(locale, QSize(width, 720));
    QVERIFY(scene);
    // Must be a floating-point division: 390 gives 97.5, so tab 1 starts at 97.5 and its icon's
    // middle belongs at 146.25, with 145.75 to 146.75 accepted.
    const double quarter = width / 4.0;
    for (int index = 0; index < 4; ++index) {
        QQuickItem *tab = scene->find(u"iosTab%1"_s.arg(index));
        QVERIFY(tab);
        QCOMPARE(tab->mapToScene(QPointF()).x(), index * quarter);
        QCOMPARE(tab->width(), quarter);
        QQuickItem *icon = QuickFixture::findItem(tab, u"iosTabIcon"_s);
        // Centring snaps to whole pixels: half a pixel either way.
        QVERIFY(qAbs(icon->mapToScene(QPointF(icon->width() / 2, 0)).x() - (index + 0.5) * quarter) <= 0.5);
    }
}

// The class has Q_OBJECT and is defined in a .cpp, so its moc output has to be included after it.
ZELVANO_VIEW_TEST_MAIN(TestIosShell)
#include "tst_ios_shell.moc"
