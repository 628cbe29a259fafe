/*
 * Starts the shell with the Linux look in a test window and checks how it lays itself out,
 * animates and answers input. Each test makes its own scene, and the window's width decides
 * between a bottom bar, a rail and an extended rail. The tests then resize, click, hover or press,
 * move the scene's time on with advance and look the items up again, because a change of layout
 * runs for about a second. Helpers turn items into scene rectangles, so that items with different
 * parents can be compared.
 */
#include "quick_fixture.h"
#include "services/system_brightness.h"
#include "test_display.h"
#include "theme/current_theme.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The visible part of the rail and of the bottom bar.
double railWidth(QuickFixture &scene)
{
    return scene.find(u"RailTransition"_s)->width();
}

// Runs from 0, with the bar gone, to 65, with the bar fully in. BarTransition must exist in both
// cases, since the item is used directly.
double barHeight(QuickFixture &scene)
{
    return scene.find(u"BarTransition"_s)->height();
}

// A missing item counts as not shown. Controls that exist in only some of the layouts can then be
// checked without a null test first.
bool shown(QQuickItem *item)
{
    return item && item->isVisible();
}

// Maps from the item's own coordinates to the window's, so the results can be intersected or
// compared whatever the parents are.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

// Every item of the control's drawing (background, indicator, content), depth first.
void collectItems(QQuickItem *from, QList<QQuickItem *> &items)
{
    // Adds to the list without clearing it, so the caller passes an empty one. It follows the
    // visual children, which are what is drawn, and includes the starting item itself.
    items << from;
    for (QQuickItem *child : from->childItems())
        collectItems(child, items);
}

// The part of `item` that can be seen: inside the window and inside every ancestor that clips.
QRectF seenRect(const QQuickItem *item)
{
    // Starts with the window: an item from y 280 to 320 in a window 300 high keeps only 280 to
    // 300. The item must be in a window.
    QRectF seen = sceneRect(item) & QRectF(QPointF(0, 0), item->window()->size());
    // Begins at the parent, since an item's own clipping cuts its children and not itself. Each
    // clipping ancestor can only make the rectangle smaller; an item scrolled out of view ends up
    // empty.
    for (const QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip())
            seen &= sceneRect(ancestor);
    }
    return seen;
}

QString currentScreen(QuickFixture &scene)
{
    // Gives the first screen that exists, visible or not, so it depends on the shell keeping just
    // the selected one. With none found the result is an empty string, which matches no expected
    // name.
    for (const QString &name : {u"AppScreen1"_s, u"AppScreen2"_s, u"AppScreen3"_s, u"AppScreen4"_s}) {
        if (scene.find(name))
            return name;
    }
    return {};
}

} // namespace

class TestMaterialShell : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void layoutByWidth_data();
    void layoutByWidth();
    void narrowingRunsTheBarIn();
    void wideningPastExtendedOnlyExtends();
    void selectionSurvivesResize();
    void labelsKeepTheirFirstLanguage();
    void brightnessThroughEveryControl();
    void trailingScrollsInShortWindows_data();
    void trailingScrollsInShortWindows();
    void lightDarkControlReachableInShortWindows_data();
    void lightDarkControlReachableInShortWindows();
    void railIconsShowTheirLabelAsTooltip_data();
    void railIconsShowTheirLabelAsTooltip();
    void railShowsThatItScrolls_data();
    void railShowsThatItScrolls();
    void pressShowsTheHighlightWithoutRipple_data();
    void pressShowsTheHighlightWithoutRipple();

private:
    // Null on failure, so each test checks the scene before it uses it. The size has no default,
    // because it decides which navigation is built.
    std::unique_ptr<QuickFixture> startShell(QSize size, bool dark = false);
};

std::unique_ptr<QuickFixture> TestMaterialShell::startShell(QSize size, bool dark)
{
    SessionOptions options = optionsForLook(Platform::Linux);
    options.dark = dark;
    auto scene = std::make_unique<QuickFixture>(size, u"en_GB"_s, options);
    if (!scene->load(u"AppStarter"_s, {{u"title"_s, u"Zelvano"_s}}))
        return nullptr;
    // The shell waits for its typefaces, which load off the UI thread.
    QElapsedTimer waited;
    waited.start();
    // Events must be processed while waiting, or the loaded typefaces would not reach the UI
    // thread. Each round takes events for at most 20 ms, and the loop gives up after 10 seconds.
    while (!scene->find(u"NavigationTransition"_s) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!scene->find(u"NavigationTransition"_s))
        return nullptr;
    scene->advance(16);
    return scene;
}

// The rows sit on the limits: 950 still has the bar and 951 has the rail; 1400 has the plain rail
// and 1401 the extended one.
void TestMaterialShell::layoutByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("control"); // the light/dark control shown
    QTest::addColumn<bool>("rail");
    QTest::addColumn<bool>("extended");
    QTest::newRow("949") << 949 << u"appBarBrightnessButton"_s << false << false;
    QTest::newRow("950") << 950 << u"appBarBrightnessButton"_s << false << false;
    QTest::newRow("951") << 951 << u"railBrightnessButton"_s << true << false;
    QTest::newRow("1400") << 1400 << u"railBrightnessButton"_s << true << false;
    QTest::newRow("1401") << 1401 << u"ExpandedTrailingActions"_s << true << true;
}

void TestMaterialShell::layoutByWidth()
{
    QFETCH(int, width);
    QFETCH(QString, control);
    QFETCH(bool, rail);
    QFETCH(bool, extended);
    auto scene = startShell(QSize(width, 800));
    QVERIFY(scene);
    // The first layout shows at once, without animation.
    QCOMPARE(railWidth(*scene) > 0, rail);
    QCOMPARE(barHeight(*scene), rail ? 0.0 : 65.0);
    QCOMPARE(shown(scene->find(u"extendedNavigationRail"_s)), extended);
    // Exactly one of the three controls may be shown. At 951 that is railBrightnessButton, and the
    // other two must be hidden or missing.
    for (const QString &name : {u"appBarBrightnessButton"_s, u"railBrightnessButton"_s, u"ExpandedTrailingActions"_s})
        QCOMPARE(shown(scene->find(name)), name == control);
    if (extended) {
        const auto labels = QuickFixture::findItems(scene->find(u"ExpandedTrailingActions"_s), u"darkModeRow"_s);
        QCOMPARE(labels.size(), 1);
    }
}

void TestMaterialShell::narrowingRunsTheBarIn()
{
    // 1000 is above the limit of 950 and 900 below it, so the resize swaps the rail for the bar.
    auto scene = startShell(QSize(1000, 800));
    QVERIFY(scene);
    // Measured before the resize, so the test holds no fixed rail width and can check that the
    // same width comes back.
    const double fullRail = railWidth(*scene);
    QVERIFY(fullRail > 0);
    scene->resize(QSize(900, 800));
    scene->advance(300);
    QCOMPARE(railWidth(*scene), fullRail); // the rail keeps its width until 400 ms
    QCOMPARE(barHeight(*scene), 0.0);
    // The steps add up from the resize: 300, then 520, 750 and 1050 ms. They fall before the rail
    // moves, after it has gone, halfway through the bar's growth and after its end.
    scene->advance(220);
    QCOMPARE(railWidth(*scene), 0.0); // gone at 500 ms
    scene->advance(230);
    QVERIFY(barHeight(*scene) > 0 && barHeight(*scene) < 65); // growing from 600 to 900 ms
    scene->advance(300);
    QCOMPARE(barHeight(*scene), 65.0);
    QVERIFY(shown(scene->find(u"appBarBrightnessButton"_s)));

    // And back again.
    scene->resize(QSize(1000, 800));
    // The way back takes about as long; 1020 ms is past its end, so both sizes are final.
    scene->advance(1020);
    QCOMPARE(railWidth(*scene), fullRail);
    QCOMPARE(barHeight(*scene), 0.0);
}

void TestMaterialShell::wideningPastExtendedOnlyExtends()
{
    auto scene = startShell(QSize(1300, 800));
    QVERIFY(scene);
    QVERIFY(shown(scene->find(u"navigationRail"_s)));
    scene->resize(QSize(1500, 800));
    // Checked straight after the resize with no time passed, since going from rail to extended
    // rail is not animated like the change between rail and bar.
    QVERIFY(shown(scene->find(u"extendedNavigationRail"_s)));
    QCOMPARE(barHeight(*scene), 0.0);
    // Compares with a QVariant holding false. A missing property gives an invalid variant, which
    // would fail here, whereas toBool would turn it into false.
    QCOMPARE(scene->find(u"NavigationTransition"_s)->property("appState").value<QObject *>()->property("isRunning"),
             QVariant(false));
}

void TestMaterialShell::selectionSurvivesResize()
{
    auto scene = startShell(QSize(900, 800));
    QVERIFY(scene);
    QCOMPARE(currentScreen(*scene), u"AppScreen1"_s);
    // Destinations count from 0 and screens from 1, so destination 2 opens AppScreen3.
    scene->click(scene->find(u"barDestination2"_s));
    QCOMPARE(currentScreen(*scene), u"AppScreen3"_s);

    scene->resize(QSize(1200, 800));
    // Lets the change from bar to rail finish, so that the rail can be clicked.
    scene->advance(1100);
    QCOMPARE(currentScreen(*scene), u"AppScreen3"_s);
    scene->click(scene->find(u"railDestination3"_s));
    QCOMPARE(currentScreen(*scene), u"AppScreen4"_s);
    // Choosing the selected destination again changes nothing.
    scene->click(scene->find(u"railDestination3"_s));
    QCOMPARE(currentScreen(*scene), u"AppScreen4"_s);

    scene->resize(QSize(900, 800));
    scene->advance(1100);
    QCOMPARE(currentScreen(*scene), u"AppScreen4"_s);
    // The last choice was made in the rail, so the bar must take over that index and not go back
    // to its own earlier one, 2.
    QCOMPARE(scene->find(u"NavBar"_s)->property("selectedIndex").toInt(), 3);
}

void TestMaterialShell::labelsKeepTheirFirstLanguage()
{
    auto scene = startShell(QSize(900, 800));
    QVERIFY(scene);
    // Looks the label up on each call, so a label replaced during the language change would be
    // read in its new form.
    auto label = [&scene] {
        return QuickFixture::findItem(scene->find(u"barDestination2"_s), u"barLabel"_s)->property("text").toString();
    };
    QCOMPARE(label(), u"Work"_s);
    // Opens the Work screen before the language changes, so that there is a page whose text can be
    // seen to follow.
    scene->click(scene->find(u"barDestination2"_s));

    scene->changeLocale(u"nl_NL"_s);
    // The screen follows the language; the destination labels keep the language of their first build.
    QCOMPARE(label(), u"Work"_s);
    QVERIFY(QuickFixture::texts(scene->find(u"AppScreen3"_s)).contains(u"Werk en Leren"_s));
    scene->changeLocale(u"en_GB"_s);
}

void TestMaterialShell::brightnessThroughEveryControl()
{
    auto scene = startShell(QSize(900, 800));
    QVERIFY(scene);
    // Reads the icon's text from the button inside the named control. The test compares the icons
    // only with each other, so it does not depend on which glyph is used.
    auto icon = [&scene](const QString &button) {
        return QuickFixture::findItem(scene->find(button), u"brightnessIconButton"_s)->property("text").toString();
    };
    QVERIFY(!scene->session().theme().isDark());
    const QString darkModeIcon = icon(u"appBarBrightnessButton"_s);
    scene->click(QuickFixture::findItem(scene->find(u"appBarBrightnessButton"_s), u"brightnessIconButton"_s));
    QVERIFY(scene->session().theme().isDark());
    QVERIFY(icon(u"appBarBrightnessButton"_s) != darkModeIcon);

    scene->resize(QSize(1200, 800));
    scene->advance(1100);
    scene->click(QuickFixture::findItem(scene->find(u"railBrightnessButton"_s), u"brightnessIconButton"_s));
    QVERIFY(!scene->session().theme().isDark());
    // Back in light mode, the rail's button must show the same icon as the app bar's did at the
    // start.
    QCOMPARE(icon(u"railBrightnessButton"_s), darkModeIcon);

    scene->resize(QSize(1500, 800));
    // A single frame is enough here, because widening from 1200 to 1500 only extends the rail.
    scene->advance(16);
    QQuickItem *toggle = scene->find(u"darkModeSwitch"_s);
    QVERIFY(toggle);
    QVERIFY(toggle->property("checked").toBool()); // on means light
    scene->click(toggle);
    QVERIFY(scene->session().theme().isDark());
    QVERIFY(!toggle->property("checked").toBool());
    scene->click(toggle);
    QVERIFY(!scene->session().theme().isDark());
}

// The actions scroll up to a height of 740 and stand still from 741, so the rows catch a limit
// that is off by one.
void TestMaterialShell::trailingScrollsInShortWindows_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("740") << 740 << true;
    QTest::newRow("741") << 741 << false;
}

void TestMaterialShell::trailingScrollsInShortWindows()
{
    QFETCH(int, height);
    QFETCH(bool, scrolls);
    auto scene = startShell(QSize(1500, height));
    QVERIFY(scene);
    QCOMPARE(scene->find(u"ExpandedTrailingActions"_s)->property("scrolls").toBool(), scrolls);
    // Checks the scroll area as well as the flag: when everything fits, the area must not react to
    // dragging either.
    QCOMPARE(scene->find(u"trailingScrollArea"_s)->property("interactive").toBool(), scrolls);
}

// All sizes are wide enough for a rail but too low for its whole content. At 1180 the control is
// the icon button, at 1500 the switch.
void TestMaterialShell::lightDarkControlReachableInShortWindows_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("control");
    QTest::newRow("extended rail 1500x300") << QSize(1500, 300) << u"darkModeSwitch"_s;
    QTest::newRow("rail 1180x300") << QSize(1180, 300) << u"brightnessIconButton"_s;
    QTest::newRow("extended rail 1500x200") << QSize(1500, 200) << u"darkModeSwitch"_s;
}

void TestMaterialShell::lightDarkControlReachableInShortWindows()
{
    QFETCH(QSize, size);
    QFETCH(QString, control);
    auto scene = startShell(size);
    QVERIFY(scene);
    QQuickItem *rail = scene->find(u"RailTransition"_s);
    // Searches only in the rail, because the app bar's control also has an item named
    // brightnessIconButton.
    QQuickItem *item = QuickFixture::findItem(rail, control);
    QVERIFY(shown(item));
    for (int index = 0; index < 4; ++index) {
        // Checked before any scrolling: when there is too little height, the control must not lie
        // on top of a destination. Edges that merely touch do not count as intersecting.
        const QRectF destination = sceneRect(scene->find(u"railDestination%1"_s.arg(index)));
        QVERIFY2(!destination.intersects(sceneRect(item)), qPrintable(u"covers destination %1"_s.arg(index)));
    }

    // Scrolled to the foot of the rail (if the rail scrolls at all), the control shows whole.
    if (QQuickItem *area = scene->find(u"railScrollArea"_s)) {
        // The furthest scroll position: content 500 high in an area of 300 gives 200.
        area->setProperty("contentY", area->property("contentHeight").toDouble() - area->height());
        scene->advance(16);
    }
    // Guards the next comparison. An item without size would have an empty rectangle both times
    // and pass as fully seen.
    QVERIFY(!sceneRect(item).isEmpty());
    QCOMPARE(seenRect(item), sceneRect(item));
}

void TestMaterialShell::railIconsShowTheirLabelAsTooltip_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("rail") << 1180;
    QTest::newRow("extended rail") << 1500;
}

void TestMaterialShell::railIconsShowTheirLabelAsTooltip()
{
    QFETCH(int, width);
    auto scene = startShell(QSize(width, 800));
    QVERIFY(scene);
    QQuickItem *icon = QuickFixture::findItem(scene->find(u"railDestination2"_s), u"railIcon"_s);
    QVERIFY(icon);
    // Found as a QObject child of the icon, since it need not be an item in the visual tree. This
    // also ties each tooltip to its own icon.
    auto *tip = icon->findChild<QObject *>(u"railToolTip"_s);
    QVERIFY(tip);
    QVERIFY(!tip->property("visible").toBool());
    QTest::mouseMove(&scene->window(), sceneRect(icon).center().toPoint());
    scene->advance(16);
    QVERIFY(tip->property("visible").toBool());
    QCOMPARE(tip->property("text").toString(), u"Work"_s);
    // Ends the hover: 10 from the window's right edge is far outside the rail.
    QTest::mouseMove(&scene->window(), QPoint(width - 10, 400));
    scene->advance(500); // past the tooltip's fading out
    QVERIFY(!tip->property("visible").toBool());

    // Each tooltip stands beside the rail, level with its icon, covering neither another icon nor the app bar's
    // logo.
    const QRectF rail = sceneRect(scene->find(u"RailTransition"_s));
    const QRectF logo = sceneRect(scene->find(u"appBarLogo"_s));
    QList<QQuickItem *> icons;
    // All four icons are collected first, because each tooltip is compared with all of them, its
    // own included.
    for (int index = 0; index < 4; ++index)
        icons << QuickFixture::findItem(scene->find(u"railDestination%1"_s.arg(index)), u"railIcon"_s);
    for (QQuickItem *hovered : icons) {
        auto *shownTip = hovered->findChild<QObject *>(u"railToolTip"_s);
        QTest::mouseMove(&scene->window(), sceneRect(hovered).center().toPoint());
        scene->advance(600);
        QVERIFY(shownTip->property("visible").toBool());
        // The tooltip is measured by its background item, which has a place in the scene.
        const QRectF box = sceneRect(shownTip->property("background").value<QQuickItem *>());
        const QString text = shownTip->property("text").toString();
        QVERIFY2(box.left() >= rail.right(), qPrintable(text));
        // Compares the middles and allows less than one pixel, which leaves room for rounding.
        QVERIFY2(qAbs(box.center().y() - sceneRect(hovered).center().y()) < 1, qPrintable(text));
        for (QQuickItem *icon : icons)
            QVERIFY2(!box.intersects(sceneRect(icon)), qPrintable(text));
        QVERIFY2(!box.intersects(logo), qPrintable(text));
        // Moves away and waits for the fade before the next icon, so that each tooltip is judged
        // on its own.
        QTest::mouseMove(&scene->window(), QPoint(width - 10, 400));
        scene->advance(600);
    }
}

// The low windows make the rail scroll in both its forms. The row at 800 shows that neither
// indicator nor bottom fade appears when everything fits.
void TestMaterialShell::railShowsThatItScrolls_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("rail 1180x300") << QSize(1180, 300) << true;
    QTest::newRow("extended rail 1500x300") << QSize(1500, 300) << true;
    QTest::newRow("rail 1180x800") << QSize(1180, 800) << false;
}

void TestMaterialShell::railShowsThatItScrolls()
{
    // Where the light/dark control lies below the visible rail, a scroll indicator along the rail's edge and a fade
    // over its foot show that there is more; scrolled to the foot, the fade moves to the top.
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    auto scene = startShell(size);
    QVERIFY(scene);
    QQuickItem *area = scene->find(u"railScrollArea"_s);
    QQuickItem *indicator = scene->find(u"railScrollIndicator"_s);
    QQuickItem *topFade = scene->find(u"railTopFade"_s);
    QQuickItem *bottomFade = scene->find(u"railBottomFade"_s);
    QVERIFY(area && indicator && topFade && bottomFade);
    // Gives the indicator time to settle. What is still seen after a second is not just shown
    // briefly at the start.
    scene->advance(1000);
    auto *handle = indicator->property("contentItem").value<QQuickItem *>();
    QVERIFY(handle);
    // All three conditions must hold in the rows that scroll. In the other row one failing
    // condition is enough, so the indicator may be hidden in any of these ways.
    QCOMPARE(shown(indicator) && handle->isVisible() && handle->opacity() > 0, scrolls);
    QCOMPARE(shown(bottomFade), scrolls);
    QVERIFY(!shown(topFade));
    if (!scrolls)
        return;

    // The part of the scroll area that can be seen is the measure for the edges below. It is kept
    // for the check after scrolling, when only the content has moved.
    const QRectF rail = seenRect(area);
    QVERIFY(rail.contains(sceneRect(indicator)));
    QCOMPARE(sceneRect(indicator).right(), rail.right());
    QCOMPARE(sceneRect(bottomFade).bottom(), rail.bottom());
    // The indicator's handle is drawn: it stands out from the rail around it.
    const QImage shot = scene->window().grabWindow();
    const double ratio = scene->window().effectiveDevicePixelRatio();
    // The picture is in physical pixels and the rectangles are in logical units. At a ratio of 2
    // the point (10, 20) is read at pixel (20, 40).
    const auto at = [&](QPointF point) { return shot.pixelColor((point * ratio).toPoint()); };
    const QRectF drawn = sceneRect(handle);
    // Compares the middle of the handle with a point at the same height, 12 to the left of its
    // edge. A handle in nearly the rail's own colour would count as visible but fail here.
    QVERIFY(!QuickFixture::isNear(at(drawn.center()), at(QPointF(drawn.left() - 12, drawn.center().y())), 20));

    area->setProperty("contentY", area->property("contentHeight").toDouble() - area->height());
    scene->advance(1000);
    QVERIFY(shown(topFade));
    QVERIFY(!shown(bottomFade));
    QCOMPARE(sceneRect(topFade).top(), rail.top());
    // The indicator stays while the rail can scroll, not only while it moves.
    QVERIFY(handle->opacity() > 0);
}

// The width picks the layout: 900 has the app bar's button, 1180 the rail and 1500 the extended
// rail with its switch.
void TestMaterialShell::pressShowsTheHighlightWithoutRipple_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("dark");
    QTest::newRow("app bar brightness button") << 900 << u"brightnessIconButton"_s << false;
    QTest::newRow("rail destination") << 1180 << u"railDestination1"_s << false;
    QTest::newRow("rail brightness button, dark") << 1180 << u"brightnessIconButton"_s << true;
    QTest::newRow("extended rail destination, dark") << 1500 << u"railDestination2"_s << true;
    QTest::newRow("switch") << 1500 << u"darkModeSwitch"_s << false;
}

void TestMaterialShell::pressShowsTheHighlightWithoutRipple()
{
    QFETCH(int, width);
    QFETCH(QString, control);
    QFETCH(bool, dark);
    auto scene = startShell(QSize(width, 800), dark);
    QVERIFY(scene);
    QQuickItem *item = nullptr;
    // Items in different parts of the window can share a name, so only visible ones count; if
    // several are visible, the last one is taken.
    for (QQuickItem *candidate : QuickFixture::findItems(scene->window().contentItem(), control)) {
        if (candidate->isVisible())
            item = candidate;
    }
    QVERIFY(item);
    const QPoint centre = sceneRect(item).center().toPoint();
    // Pressed and held: the highlight belongs to the pressed state, so the release has to wait
    // until the colours have been read.
    QTest::mousePress(&scene->window(), Qt::LeftButton, {}, centre);
    scene->advance(100);

    QList<QQuickItem *> drawn;
    // Collected after the press, so that parts made by the press itself are included.
    collectItems(item, drawn);
    const QColor highlight(dark ? 0xFF1E1E1E : 0xFFEFEFEF);
    bool highlighted = false;
    for (QQuickItem *part : drawn) {
        // Hidden parts are checked for a ripple too, while the highlight counts only on a visible
        // part.
        QVERIFY2(!QString::fromLatin1(part->metaObject()->className()).contains(u"Ripple"_s),
                 part->metaObject()->className());
        highlighted = highlighted || (part->isVisible() && part->property("color").value<QColor>() == highlight);
    }
    QVERIFY(highlighted);
    // The release completes the click, which for the brightness controls changes the theme and its
    // colours. That is another reason to judge the highlight before it.
    QTest::mouseRelease(&scene->window(), Qt::LeftButton, {}, centre);
    scene->advance(300);
}

ZELVANO_VIEW_TEST_MAIN(TestMaterialShell)
#include "tst_material_shell.moc"
