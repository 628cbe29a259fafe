// The macOS sidebar shell as it is drawn: sidebar items and toolbar titles, selection, the sidebar toggle and the
// narrow-window rule, the toggle's colours and the order button.
#include "constants/os_type.h"
#include "fake_channel.h"
#include "quick_fixture.h"
#include "services/platform_services.h"
#include "services/system_brightness.h"
#include "start_options.h"
#include "test_display.h"
#include "theme/look.h"

#include <QQuickItem>
#include <QTest>
#include <QUrl>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Keeps the order of the items. An item without a text property adds an empty string, so it still
// shows up as a difference when the lists are compared.
QStringList textsOf(const QList<QQuickItem *> &items)
{
    QStringList texts;
    for (QQuickItem *item : items)
        texts << item->property("text").toString();
    return texts;
}

QStringList sidebarLabels(QuickFixture &scene)
{
    return textsOf(QuickFixture::findItems(scene.find(u"macSidebar"_s), u"macSidebarLabel"_s));
}

// Each page's toolbar title, in page order, each page chosen in the sidebar in turn (only the page chosen is made).
QStringList toolbarTitles(QuickFixture &scene)
{
    // Each title is read right after its click, because the next click removes that page again.
    // The function changes the scene: it ends with page 3 selected.
    QStringList titles;
    for (int page = 0; page < 4; ++page) {
        scene.click(scene.find(u"macSidebarItem%1"_s.arg(page)));
        titles << textsOf(QuickFixture::findItems(scene.find(u"MacScreen%1"_s.arg(page + 1)), u"macToolbarTitle"_s));
    }
    return titles;
}

// The pages made, by number: only the entry at the selected index is.
QList<int> madePages(QuickFixture &scene)
{
    // Screen names count from 1, so these numbers are one higher than currentPage: Work is index 2
    // but page 3 here.
    QList<int> made;
    for (int page = 1; page <= 4; ++page) {
        if (scene.find(u"MacScreen%1"_s.arg(page)))
            made << page;
    }
    return made;
}

int currentPage(QuickFixture &scene)
{
    return scene.find(u"macContent"_s)->property("currentIndex").toInt();
}

// The toggle in the toolbar of the page shown.
QQuickItem *visibleToggle(QuickFixture &scene)
{
    // Toggles are searched for in the whole window and the first one in view is taken. isVisible
    // also takes hidden parents into account, so a toggle inside a hidden toolbar is passed over.
    for (QQuickItem *toggle : QuickFixture::findItems(scene.window().contentItem(), u"macSidebarToggle"_s)) {
        if (toggle->isVisible())
            return toggle;
    }
    return nullptr;
}

// The sidebar item must exist even while hidden, since the tests hide it and then ask again.
bool sidebarShown(QuickFixture &scene)
{
    return scene.find(u"macSidebar"_s)->isVisible();
}

// Reads the colour of the control's background item, not of the control itself. The control must
// have a background, as the item is used directly.
QColor faceColour(QQuickItem *button)
{
    return button->property("background").value<QQuickItem *>()->property("color").value<QColor>();
}

} // namespace

class TestMacShell : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void textsInEachLanguage_data();
    void textsInEachLanguage();
    void selection();
    void startsOnTheScreenAskedFor();
    void pagesFillTheAreaBesideTheSidebar_data();
    void pagesFillTheAreaBesideTheSidebar();
    void toggleHidesAndShows();
    void narrowWindowHidesTheSidebar_data();
    void narrowWindowHidesTheSidebar();
    void toggleIconColour_data();
    void toggleIconColour();
    void orderButtonOpensTheOrderPage();
    void orderButtonIsAMacPushButton();
    void selectionIsRounded();
    void sidebarFollowsWhetherTheWindowIsActive();

private:
    // The size comes first here and the locale second. The result is null when the shell cannot be
    // loaded, so each test checks it before going on.
    std::unique_ptr<QuickFixture> startShell(QSize size = QSize(1280, 860), const QString &locale = u"en_GB"_s,
                                             int initialScreen = -1);
};

std::unique_ptr<QuickFixture> TestMacShell::startShell(QSize size, const QString &locale, int initialScreen)
{
    SessionOptions options = optionsForLook(Platform::MacOS);
    options.initialScreen = initialScreen;
    auto scene = std::make_unique<QuickFixture>(size, locale, options);
    // There is no waiting here: MacApp has to be found as soon as AppStarter has loaded. The
    // search runs only if the load succeeded.
    if (!scene->load(u"AppStarter"_s, {{u"title"_s, u"Zelvano"_s}}) || !scene->find(u"MacApp"_s))
        return nullptr;
    scene->advance(16);
    return scene;
}

void TestMacShell::textsInEachLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("order");
    QTest::newRow("en_GB") << u"en_GB"_s << QStringList{u"Home"_s, u"Showroom"_s, u"Work"_s, u"Company"_s}
                           << u"Order Flowers"_s;
    QTest::newRow("nl_NL") << u"nl_NL"_s << QStringList{u"Home"_s, u"Showroom"_s, u"Werken"_s, u"Bedrijf"_s}
                           << u"Bloemen Bestellen"_s;
}

void TestMacShell::textsInEachLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, labels);
    QFETCH(QString, order);
    auto scene = startShell(QSize(1280, 860), locale);
    QVERIFY(scene);
    QCOMPARE(sidebarLabels(*scene), labels);
    // The same labels serve for the sidebar and the toolbar titles, so the two must agree in each
    // language. This step clicks through all four pages, and the order button is then read with
    // the last one open.
    QCOMPARE(toolbarTitles(*scene), labels);
    QCOMPARE(scene->find(u"macOrderButton"_s)->property("text").toString(), order);
}

void TestMacShell::selection()
{
    auto scene = startShell();
    QVERIFY(scene);
    QCOMPARE(currentPage(*scene), 0);
    QVERIFY(scene->find(u"macSidebarItem0"_s)->property("highlighted").toBool());

    // Unlike a hidden page, a page that is left no longer exists. The check is therefore on the
    // list of pages made, and MacScreen1 is not asked whether it is visible.
    QCOMPARE(madePages(*scene), QList<int>{1});
    scene->click(scene->find(u"macSidebarItem2"_s));
    QCOMPARE(currentPage(*scene), 2);
    QVERIFY(scene->find(u"MacScreen3"_s)->isVisible());
    QCOMPARE(madePages(*scene), QList<int>{3});
    QVERIFY(scene->find(u"macSidebarItem2"_s)->property("highlighted").toBool());
    QVERIFY(!scene->find(u"macSidebarItem0"_s)->property("highlighted").toBool());

    // Home is made anew, in a page stack of its own.
    scene->click(scene->find(u"macSidebarItem0"_s));
    QCOMPARE(currentPage(*scene), 0);
    QVERIFY(scene->find(u"MacScreen1"_s)->isVisible());
    QCOMPARE(madePages(*scene), QList<int>{1});
    // Depth 1 means that the new stack holds just the Home page.
    QCOMPARE(scene->find(u"macHomeStack"_s)->property("depth").toInt(), 1);
}

void TestMacShell::startsOnTheScreenAskedFor()
{
    auto scene = startShell(QSize(1280, 860), u"en_GB"_s, 2);
    QVERIFY(scene);
    // As if the user had chosen Work in the sidebar.
    QCOMPARE(currentPage(*scene), 2);
    QVERIFY(scene->find(u"MacScreen3"_s)->isVisible());
    // Home must not have been made on the way: a shell that opened Home first and kept it would
    // give 1 and 3.
    QCOMPARE(madePages(*scene), QList<int>{3});
    QVERIFY(scene->find(u"macSidebarItem2"_s)->property("highlighted").toBool());
    QVERIFY(!scene->find(u"macSidebarItem0"_s)->property("highlighted").toBool());
}

// Both widths keep the sidebar: 600 is narrow, but still above the 557 from which it shows.
void TestMacShell::pagesFillTheAreaBesideTheSidebar_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("1280") << 1280;
    QTest::newRow("600") << 600;
}

void TestMacShell::pagesFillTheAreaBesideTheSidebar()
{
    QFETCH(int, width);
    auto scene = startShell(QSize(width, 860));
    QVERIFY(scene);
    const double sidebar = scene->find(u"macSidebar"_s)->width();
    // The expected area runs from the sidebar's right edge to the window's right edge over the
    // full height of 860. A gap or an overlap on any side makes the comparison fail.
    const QRectF area(sidebar, 0, width - sidebar, 860);
    for (int page = 0; page < 4; ++page) {
        scene->click(scene->find(u"macSidebarItem%1"_s.arg(page)));
        QQuickItem *shown = scene->find(u"MacScreen%1"_s.arg(page + 1));
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height())), area);
    }
}

void TestMacShell::toggleHidesAndShows()
{
    auto scene = startShell();
    QVERIFY(scene);
    QQuickItem *content = scene->find(u"macContent"_s);
    const double sidebarWidth = scene->find(u"macSidebar"_s)->width();
    QCOMPARE(content->x(), sidebarWidth);

    // The toggle is in the page's toolbar and not in the sidebar, so it can still be reached once
    // the sidebar is hidden.
    QQuickItem *toggle = visibleToggle(*scene);
    QVERIFY(toggle);
    scene->click(toggle);
    QVERIFY(!sidebarShown(*scene));
    QCOMPARE(content->x(), 0.0);
    QCOMPARE(content->width(), 1280.0);

    // The toggle is looked up again, because another one may be the visible one after the layout
    // has changed.
    scene->click(visibleToggle(*scene));
    QVERIFY(sidebarShown(*scene));
    QCOMPARE(content->x(), sidebarWidth);
}

// The two rows lie on either side of the limit, so moving it by a single pixel fails one of them.
void TestMacShell::narrowWindowHidesTheSidebar_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shown");
    QTest::newRow("556") << 556 << false;
    QTest::newRow("557") << 557 << true;
}

void TestMacShell::narrowWindowHidesTheSidebar()
{
    QFETCH(int, width);
    QFETCH(bool, shown);
    auto scene = startShell();
    QVERIFY(scene);
    // The window starts at 1280 and is then narrowed, so the rule has to act on a running shell.
    // Widening it again must bring the sidebar back without a press on the toggle.
    scene->resize(QSize(width, 860));
    QCOMPARE(sidebarShown(*scene), shown);
    // The content keeps at least its minimum width.
    QVERIFY(scene->find(u"macContent"_s)->width() >= 300);
    scene->resize(QSize(1280, 860));
    QVERIFY(sidebarShown(*scene));
}

// The same alpha in both looks, 0x7F or 127 of 255, about half: black on light, white on dark.
void TestMacShell::toggleIconColour_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("light") << false << QRgb(0x7F000000);
    QTest::newRow("dark") << true << QRgb(0x7FFFFFFF);
}

void TestMacShell::toggleIconColour()
{
    QFETCH(bool, dark);
    QFETCH(QRgb, colour);
    auto scene = startShell();
    QVERIFY(scene);
    scene->session().brightness().setOverride(dark);
    scene->advance(16);
    // Searches inside the toggle that is shown, and only after the new brightness has had a frame
    // to take effect.
    QQuickItem *icon = QuickFixture::findItem(visibleToggle(*scene), u"macSidebarToggleIcon"_s);
    QVERIFY(icon);
    QCOMPARE(icon->property("color").value<QColor>().rgba(), colour);
}

void TestMacShell::orderButtonOpensTheOrderPage()
{
    // Declared before the scene, so it is destroyed after it: the session is given a plain pointer
    // to this channel.
    FakeChannel channel;
    channel.services.insert(u"url_launcher"_s);
    auto scene = startShell();
    QVERIFY(scene);
    // Has to come before the click, so that the launch is recorded by the fake channel.
    scene->session().setChannel(&channel);
    QQuickItem *button = scene->find(u"macOrderButton"_s);
    QQuickItem *sidebar = scene->find(u"macSidebar"_s);
    // At the foot of the sidebar, 5 above its bottom.
    QCOMPARE(button->mapToItem(sidebar, QPointF(0, button->height())).y(), sidebar->height() - 5);

    scene->click(button);
    // Exactly one call is expected. The comparison also makes sure that the list is not empty
    // before first() is used below.
    QCOMPARE(channel.callNames(), QStringList{u"url_launcher.launch"_s});
    const QUrl url(channel.calls.first().arguments.value(u"url"_s).toString());
    // Only the path is compared, so the test does not depend on the host or a query.
    QCOMPARE(url.path(), u"/webshop/item/bloemen-bestellen"_s);
    QCOMPARE(channel.calls.first().arguments.value(u"newWindow"_s), QJsonValue(true));
}

void TestMacShell::orderButtonIsAMacPushButton()
{
    // A push button of the macOS look, large control size (28 high), its label centred; no Material ripple.
    auto scene = startShell();
    QVERIFY(scene);
    // The face has another colour in an inactive window, so the colour checks below need an active
    // one. Activation comes through the window system some time later, hence the repeated check.
    QTRY_VERIFY(scene->window().isActive());
    QQuickItem *button = scene->find(u"macOrderButton"_s);
    QVERIFY(button);
    QCOMPARE(button->height(), 28.0);
    auto *face = button->property("background").value<QQuickItem *>();
    QVERIFY(face);
    QCOMPARE(QRectF(face->position(), face->size()), QRectF(0, 0, button->width(), button->height()));
    QCOMPARE(face->property("radius").toDouble(), MacSidebarLook{}.pushButtonRadius);
    QCOMPARE(faceColour(button).rgba(), MacSidebarLook::accent);
    QQuickItem *label = QuickFixture::findItem(button, u"macOrderLabel"_s);
    QVERIFY(label);
    QCOMPARE(label->property("color").value<QColor>(), QColor(Qt::white));
    QCOMPARE(label->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    // Compares the centres of label and button in the button's own coordinates, which covers both
    // directions. The alignment property alone would say nothing about where the label lies.
    QCOMPARE(label->mapToItem(button, QPointF(label->width() / 2, label->height() / 2)),
             QPointF(button->width() / 2, button->height() / 2));
    // Searches the whole sidebar, so the sidebar items are covered as well as the button.
    QVERIFY(!QuickFixture::hasItemOfClass(scene->find(u"macSidebar"_s), "Ripple"));
}

void TestMacShell::selectionIsRounded()
{
    auto scene = startShell();
    QVERIFY(scene);
    QTRY_VERIFY(scene->window().isActive());
    scene->click(scene->find(u"macSidebarItem1"_s));
    for (int index = 0; index < 4; ++index) {
        QQuickItem *item = scene->find(u"macSidebarItem%1"_s.arg(index));
        auto *face = item->property("background").value<QQuickItem *>();
        QVERIFY(face);
        QCOMPARE(face->property("radius").toDouble(), MacSidebarLook{}.selectionRadius);
        // Colour 0 is fully transparent: an item that is not selected has a face, but it must not
        // be seen.
        QCOMPARE(faceColour(item).rgba(), index == 1 ? MacSidebarLook::accent : QRgb(0));
        const QColor label = QuickFixture::findItem(item, u"macSidebarLabel"_s)->property("color").value<QColor>();
        // Compares two truth values. The selected label must be white; the others may have any
        // colour but white.
        QCOMPARE(label == QColor(Qt::white), index == 1);
    }
}

void TestMacShell::sidebarFollowsWhetherTheWindowIsActive()
{
    auto scene = startShell();
    QVERIFY(scene);
    QTRY_VERIFY(scene->window().isActive());
    QQuickItem *sidebar = scene->find(u"macSidebar"_s);
    QQuickItem *selected = scene->find(u"macSidebarItem0"_s);
    QQuickItem *order = scene->find(u"macOrderButton"_s);
    QCOMPARE(sidebar->property("color").value<QColor>(), MacSidebarLook{}.sidebarColor(true));

    // Another window comes to the front: the sidebar and its selection turn to their inactive look.
    QWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    QTRY_VERIFY(!scene->window().isActive());
    scene->advance(16);
    QCOMPARE(sidebar->property("color").value<QColor>(), MacSidebarLook{}.sidebarColor(false));
    // If both looks had the same colour, the comparisons before and after would pass without any
    // change in the sidebar.
    QVERIFY(MacSidebarLook{}.sidebarColor(false) != MacSidebarLook{}.sidebarColor(true));
    QCOMPARE(faceColour(selected), MacSidebarLook{}.selectionColor(false));
    QCOMPARE(faceColour(order), MacSidebarLook{}.pushButtonColor(false));

    scene->window().requestActivate();
    QTRY_VERIFY(scene->window().isActive());
    // Being active again is not enough: the scene needs a frame before the colours are read.
    scene->advance(16);
    QCOMPARE(sidebar->property("color").value<QColor>(), MacSidebarLook{}.sidebarColor(true));
    QCOMPARE(faceColour(selected), MacSidebarLook{}.selectionColor(true));
}

ZELVANO_VIEW_TEST_MAIN(TestMacShell)
#include "tst_mac_shell.moc"
