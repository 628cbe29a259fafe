#include "quick_fixture.h"
#include "services/font_provider.h"
#include "services/system_brightness.h"
#include "test_display.h"
#include "theme/current_theme.h"

#include <QQmlExpression>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QColor backgroundOf(QQuickItem *page)
{
    auto *background = page->property("background").value<QQuickItem *>();
    return background ? background->property("color").value<QColor>() : QColor();
}

} // namespace

class TestAppStarterView : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void qmlSharesTheSessionsObjects();
    void materialShellFollowsTheSystem();
    void userChoiceSurvivesResizeAndSystemChange();
    void darkSystemStartsWithTheSwitchOff();
    void wholeShellRunsTheThemeChange();
    void everyLookRunsInOneProcess();
};

void TestAppStarterView::qmlSharesTheSessionsObjects()
{
    QuickFixture scene;
    QQuickItem *root = scene.loadQml("import QtQuick\nimport Zelvano\nItem {\n"
                                     "  property var brightness: SystemBrightness\n"
                                     "  property var theme: CurrentTheme\n"
                                     "  property var fonts: FontProvider\n}");
    QVERIFY(root);
    QCOMPARE(root->property("brightness").value<QObject *>(), &scene.session().brightness());
    QCOMPARE(root->property("theme").value<QObject *>(), &scene.session().theme());
    QCOMPARE(root->property("fonts").value<QObject *>(), &scene.session().fonts());
}

void TestAppStarterView::materialShellFollowsTheSystem()
{
    QuickFixture scene(QSize(1000, 700));
    QVERIFY(scene.load(u"AppStarter"_s, {{u"title"_s, u"Zelvano"_s}}));
    auto *materialRoot = scene.find(u"MaterialAppRoot"_s);
    QVERIFY(materialRoot);
    QVERIFY(scene.find(u"AndroidApp"_s));
    QCOMPARE(backgroundOf(materialRoot), QColor(0xFFFCFCFF));

    scene.session().brightness().setOverride(true);
    scene.advance(100); // the 200 ms change is half way
    const QColor halfway = backgroundOf(materialRoot);
    QVERIFY(halfway != QColor(0xFFFCFCFF) && halfway != QColor(0xFF131313));
    scene.advance(150);
    QCOMPARE(backgroundOf(materialRoot), QColor(0xFF131313));
    QVERIFY(scene.find(u"AndroidApp"_s)->property("useLightMode").toBool()); // taken at the next build
    scene.resize(QSize(1001, 700));
    QCOMPARE(scene.find(u"AndroidApp"_s)->property("useLightMode").toBool(), false);
}

void TestAppStarterView::userChoiceSurvivesResizeAndSystemChange()
{
    QuickFixture scene(QSize(1000, 700));
    QVERIFY(scene.load(u"AppStarter"_s, {{u"title"_s, u"Zelvano"_s}}));
    QQuickItem *app = scene.find(u"AndroidApp"_s);
    QVERIFY(app);
    QQmlExpression choose(qmlContext(app), app, u"starter.handleBrightnessChange(false)"_s);
    choose.evaluate();
    QVERIFY(!choose.hasError());
    scene.advance(300);
    auto *materialRoot = scene.find(u"MaterialAppRoot"_s);
    QCOMPARE(backgroundOf(materialRoot), QColor(0xFF131313));
    QCOMPARE(app->property("useLightMode").toBool(), false);

    scene.session().brightness().setOverride(false);
    scene.resize(QSize(1500, 900));
    scene.advance(300);
    QCOMPARE(backgroundOf(materialRoot), QColor(0xFF131313));
    QCOMPARE(scene.find(u"AndroidApp"_s), app); // the same shell, not a new one
    QCOMPARE(app->property("useLightMode").toBool(), false);
}

void TestAppStarterView::darkSystemStartsWithTheSwitchOff()
{
    SessionOptions options = optionsForLook();
    options.dark = true;
    QuickFixture scene(QSize(1500, 800), u"en_GB"_s, options);
    QVERIFY(scene.startApp());
    QVERIFY(scene.session().theme().isDark());
    QCOMPARE(scene.find(u"AndroidApp"_s)->property("useLightMode").toBool(), false);
    auto *toggle = scene.find(u"darkModeSwitch"_s);
    QVERIFY(toggle && toggle->isVisible());
    QCOMPARE(toggle->property("checked").toBool(), false);

    // So the first flip turns the app light.
    scene.click(toggle);
    QVERIFY(!scene.session().theme().isDark());
    QCOMPARE(toggle->property("checked").toBool(), true);
}

void TestAppStarterView::wholeShellRunsTheThemeChange()
{
    QuickFixture scene(QSize(900, 800));
    QVERIFY(scene.startApp());
    const QColor light(0xFFFCFCFF);
    const QColor dark(0xFF131313);
    // The surfaces of the shell: the root, the page, the app bar, the bottom bar, and a label of the bar.
    auto colours = [&scene] {
        QQuickItem *bar = scene.find(u"NavBar"_s);
        return QList<QColor>{
            backgroundOf(scene.find(u"MaterialAppRoot"_s)),
            backgroundOf(scene.find(u"NavigationTransition"_s)),
            backgroundOf(scene.find(u"appBar"_s)),
            bar->childItems().value(0)->property("color").value<QColor>(),
            QuickFixture::findItem(bar, u"barLabel"_s)->property("color").value<QColor>(),
        };
    };
    const QList<QColor> before = colours();
    QCOMPARE(before.mid(0, 4), QList<QColor>(4, light));

    scene.click(QuickFixture::findItem(scene.find(u"appBarBrightnessButton"_s), u"brightnessIconButton"_s));
    scene.advance(84); // half way through the 200 ms change, with the frame of the click
    const QList<QColor> halfway = colours();
    for (qsizetype i = 0; i < halfway.size(); ++i)
        QVERIFY2(halfway[i] != before[i] && halfway[i].lightness() > 40 && halfway[i].lightness() < 215,
                 qPrintable(u"surface %1: %2"_s.arg(i).arg(halfway[i].name(QColor::HexArgb))));
    scene.advance(150);
    const QList<QColor> after = colours();
    QCOMPARE(after.mid(0, 4), QList<QColor>(4, dark));
    QCOMPARE(after[4], QColor(Qt::white));
}

void TestAppStarterView::everyLookRunsInOneProcess()
{
    // Three sessions one after the other, each with its own look and start screen (Work): the Material shell, the
    // iOS tabs and the macOS sidebar, each showing the screen it was asked for as its own. (A scene's virtual clock
    // drives Qt's animations, of which a process has one driver at a time.)
    struct Look {
        Platform platform;
        QString screenType;
        QString otherType; // the shell's first screen, which must not show
    };
    const QList<Look> looks{{Platform::Linux, u"AppScreen3"_s, u"AppScreen1"_s},
                            {Platform::IOS, u"IOSScreen3"_s, u"IOSScreen1"_s},
                            {Platform::MacOS, u"MacScreen3"_s, u"MacScreen1"_s}};
    for (const Look &look : looks) {
        SessionOptions options = optionsForLook(look.platform);
        options.initialScreen = 2;
        options.dark = look.platform == Platform::MacOS;
        QuickFixture scene(QSize(1280, 800), u"en_GB"_s, options);
        QVERIFY(scene.startApp());
        const auto visible = [&scene](const QString &type) {
            const QList<QQuickItem *> items = QuickFixture::findItems(scene.window().contentItem(), type);
            return std::any_of(items.begin(), items.end(), [](QQuickItem *item) { return item->isVisible(); });
        };
        QVERIFY2(visible(look.screenType), qPrintable(look.screenType));
        QVERIFY2(!visible(look.otherType), qPrintable(look.otherType));
        // Each session has its own brightness and theme: only the macOS one was started dark.
        QCOMPARE(scene.session().theme().isDark(), look.platform == Platform::MacOS);
    }
}

ZELVANO_VIEW_TEST_MAIN(TestAppStarterView)
#include "tst_app_starter_view.moc"
