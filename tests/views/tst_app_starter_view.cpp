#include "quick_fixture.h"
#include "theme/current_theme.h"
#include "theme/font_provider.h"
#include "theme/system_brightness.h"

#include <QQmlExpression>
#include <QTest>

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
    void init()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        SystemBrightness::instance()->setOverride(false);
    }
    void qmlSharesTheProcessWideObjects();
    void materialShellFollowsTheSystem();
    void userChoiceSurvivesResizeAndSystemChange();
};

void TestAppStarterView::qmlSharesTheProcessWideObjects()
{
    QuickFixture scene;
    QQuickItem *root = scene.loadQml("import QtQuick\nimport Zelvano\nItem {\n"
                                     "  property var brightness: SystemBrightness\n"
                                     "  property var theme: CurrentTheme\n"
                                     "  property var fonts: FontProvider\n}");
    QVERIFY(root);
    QCOMPARE(root->property("brightness").value<QObject *>(), SystemBrightness::instance());
    QCOMPARE(root->property("theme").value<QObject *>(), CurrentTheme::instance());
    QCOMPARE(root->property("fonts").value<QObject *>(), FontProvider::instance());
}

void TestAppStarterView::materialShellFollowsTheSystem()
{
    QuickFixture scene(QSize(1000, 700));
    QVERIFY(scene.load(u"AppStarter"_s, {{u"title"_s, u"Zelvano"_s}}));
    auto *materialRoot = scene.find(u"MaterialAppRoot"_s);
    QVERIFY(materialRoot);
    QVERIFY(scene.find(u"AndroidApp"_s));
    QCOMPARE(backgroundOf(materialRoot), QColor(0xFFFCFCFF));

    SystemBrightness::instance()->setOverride(true);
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

    SystemBrightness::instance()->setOverride(false);
    scene.resize(QSize(1500, 900));
    scene.advance(300);
    QCOMPARE(backgroundOf(materialRoot), QColor(0xFF131313));
    QCOMPARE(scene.find(u"AndroidApp"_s), app); // the same shell, not a new one
    QCOMPARE(app->property("useLightMode").toBool(), false);
}

QTEST_MAIN(TestAppStarterView)
#include "tst_app_starter_view.moc"
