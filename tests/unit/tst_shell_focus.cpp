// Where the keyboard focus goes when what is shown changes: the first shown control, a page's entry, the control
// that stands for the same thing in another navigation layout, a page stack's push and pop, a shell's page shown in
// the place of another, and the notification that tells a screen reader of a choice.
#include "platform/announcement.h"
#include "platform/shell_focus.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using Layout = NavigationFocus::Layout;
using Control = NavigationFocus::Control;
using Kind = NavigationFocus::Control::Kind;

// The data tables below have columns of these types, and a column's type must be known to the
// meta-type system.
Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(Control)

class TestShellFocus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsStandForTheSameThingInEachLayout_data();
    void controlsStandForTheSameThingInEachLayout();
    void otherNamesStandForNothing();
    void firstControlIsTheFirstShownInTabOrder();
    void entryIsTheHeldFocusWhereItIsAShownControl();
    void reasonShowsTheRingUnlessThePointerHadIt();
    void moveWaitsUntilTheTargetShows();
    void moveEndsWhenTheUserChoosesAControl();
    void layoutChangeHandsTheFocusOver_data();
    void layoutChangeHandsTheFocusOver();
    void layoutChangeLeavesOtherFocusAlone();
    void pushedPageTakesTheFocusAndPopGivesItBack();
    void pageInPlaceOfAnotherTakesItsFocus();
    void announcementShowsAgainWithEachText();

private:
    // A focusable item of `size` under `parent`.
    QQuickItem *control(QQuickItem *parent, const QString &name, QSizeF size = {40, 20});

    // Owns the scene: items built under its content item are deleted with it, so the tests do not
    // delete them.
    std::unique_ptr<QQuickWindow> m_window;
};

QQuickItem *TestShellFocus::control(QQuickItem *parent, const QString &name, QSizeF size)
{
    auto *item = new QQuickItem(parent);
    item->setObjectName(name);
    item->setSize(size);
    // Puts the item into the tab order. A plain QQuickItem is not in it, which is why the groups
    // in the tests below are never taken for controls.
    item->setActiveFocusOnTab(true);
    return item;
}

void TestShellFocus::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(300, 200);
    m_window->show();
    // Tests that wait for a frame need a window that is really on screen, so a test does not start
    // before that.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestShellFocus::cleanup()
{
    m_window.reset();
}

void TestShellFocus::controlsStandForTheSameThingInEachLayout_data()
{
    // A destination has one name in the bar and one shared by both rails, while light/dark has a
    // different name in each of the three layouts, a switch taking the button's place in the
    // extended rail.
    QTest::addColumn<Control>("control");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("name");
    QTest::newRow("Home in the bar") << Control{Kind::Destination, 0} << Layout::Bar << u"barDestination0"_qs;
    QTest::newRow("Company in the rail") << Control{Kind::Destination, 3} << Layout::Rail << u"railDestination3"_qs;
    QTest::newRow("Work in the extended rail")
        << Control{Kind::Destination, 2} << Layout::ExtendedRail << u"railDestination2"_qs;
    QTest::newRow("light/dark in the bar") << Control{Kind::LightDark} << Layout::Bar << u"appBarBrightnessButton"_qs;
    QTest::newRow("light/dark in the rail") << Control{Kind::LightDark} << Layout::Rail << u"railBrightnessButton"_qs;
    QTest::newRow("light/dark in the extended rail")
        << Control{Kind::LightDark} << Layout::ExtendedRail << u"darkModeSwitch"_qs;
}

void TestShellFocus::controlsStandForTheSameThingInEachLayout()
{
    QFETCH(Control, control);
    QFETCH(Layout, layout);
    QFETCH(QString, name);
    QCOMPARE(NavigationFocus::controlName(control, layout), name);
    // The way back needs no layout, since a name belongs to one control: railDestination2 is
    // destination 2 in either rail.
    QCOMPARE(NavigationFocus::controlOf(name), control);
}

void TestShellFocus::otherNamesStandForNothing()
{
    // An empty name, one destination past the last, a negative number, and the object name of the
    // button inside a brightness holder, which does not say which holder it is in.
    for (const QString &name : {u""_qs, u"barDestination4"_qs, u"railDestination-1"_qs, u"brightnessIconButton"_qs})
        QVERIFY2(!NavigationFocus::controlOf(name), qPrintable(name));
    // The other direction has the same limits: a destination outside 0 to 3 has no name in any
    // layout asked here.
    QVERIFY(NavigationFocus::controlName({Kind::Destination, 4}, Layout::Bar).isEmpty());
    QVERIFY(NavigationFocus::controlName({Kind::Destination, -1}, Layout::Rail).isEmpty());
}

void TestShellFocus::firstControlIsTheFirstShownInTabOrder()
{
    auto *scope = new QQuickItem(m_window->contentItem());
    scope->setSize({300, 200});
    // The order in which siblings are created is their tab order. The first three each fail for
    // one reason: not visible, no height, not enabled.
    control(scope, u"hidden"_qs)->setVisible(false);
    control(scope, u"squeezed"_qs, {40, 0});
    control(scope, u"disabled"_qs)->setEnabled(false);
    // The group takes no focus itself, but the search goes into it before it goes on to the next
    // sibling, so "inner" comes before "later".
    auto *group = new QQuickItem(scope);
    group->setSize({100, 100});
    auto *hiddenGroup = new QQuickItem(group);
    hiddenGroup->setVisible(false);
    // Not hidden by its own setting: it counts as hidden because its parent is, so the search must
    // look at the effective visibility.
    control(hiddenGroup, u"insideHidden"_qs);
    QQuickItem *inner = control(group, u"inner"_qs);
    control(scope, u"later"_qs);
    QCOMPARE(FocusRules::firstControl(scope), inner);
    // With nothing left to find inside the group, the search has to come out of it again and go on
    // to "later".
    inner->setVisible(false);
    QCOMPARE(FocusRules::firstControl(scope)->objectName(), u"later"_qs);
    // A scope without a shown control and a null scope both give null, so callers must be ready
    // for it.
    QCOMPARE(FocusRules::firstControl(hiddenGroup), nullptr);
    QCOMPARE(FocusRules::firstControl(nullptr), nullptr);
}

void TestShellFocus::entryIsTheHeldFocusWhereItIsAShownControl()
{
    auto *page = new QQuickItem(m_window->contentItem());
    // As a focus scope, the page remembers which of its items holds the focus even while the page
    // itself does not have it.
    page->setFlag(QQuickItem::ItemIsFocusScope);
    page->setSize({300, 200});
    QQuickItem *first = control(page, u"first"_qs);
    QQuickItem *held = control(page, u"held"_qs);
    QCOMPARE(FocusRules::entryOf(page), first);
    // Plain setFocus() marks the item within its scope, unlike forceActiveFocus(), which would
    // also give the scope the focus.
    held->setFocus(true);
    QCOMPARE(FocusRules::entryOf(page), held);
    // A remembered control that is hidden cannot take the focus, so the entry falls back on the
    // first shown one.
    held->setVisible(false);
    QCOMPARE(FocusRules::entryOf(page), first);
    QCOMPARE(FocusRules::entryOf(nullptr), nullptr);
}

void TestShellFocus::reasonShowsTheRingUnlessThePointerHadIt()
{
    // Where nothing had the focus there was no pointer use to respect, so the reason is Tab, which
    // shows the ring.
    QCOMPARE(FocusRules::reasonAfter(nullptr), Qt::TabFocusReason);
    QQuickItem *plain = control(m_window->contentItem(), u"plain"_qs);
    plain->forceActiveFocus();
    // An item without a visualFocus property says nothing of the pointer, and it counts as focused
    // from the keyboard.
    QCOMPARE(FocusRules::reasonAfter(plain), Qt::TabFocusReason);
    // A control says whether it has the focus from the keyboard.
    plain->setProperty("visualFocus", false);
    QCOMPARE(FocusRules::reasonAfter(plain), Qt::OtherFocusReason);
    plain->setProperty("visualFocus", true);
    QCOMPARE(FocusRules::reasonAfter(plain), Qt::TabFocusReason);
}

void TestShellFocus::moveWaitsUntilTheTargetShows()
{
    // Visible but without height, as an item may be before its layout is done; that counts as not
    // shown.
    QQuickItem *target = control(m_window->contentItem(), u"target"_qs, {40, 0});
    FocusMove move;
    QSignalSpy moved(&move, &FocusMove::moved);
    // The target is handed over as a function, so it can be looked up again on a later try, when
    // the item may have changed or come into being.
    move.start(
        m_window.get(), [target] { return target; }, Qt::TabFocusReason);
    QVERIFY(move.isPending());
    QVERIFY(!target->hasActiveFocus());
    target->setHeight(20);
    // Asks for a new frame, so that the waiting move gets a chance to look at the target again.
    m_window->update();
    QTRY_VERIFY(target->hasActiveFocus());
    QCOMPARE(moved.count(), 1);
    QVERIFY(!move.isPending());
}

void TestShellFocus::moveEndsWhenTheUserChoosesAControl()
{
    QQuickItem *target = control(m_window->contentItem(), u"target"_qs);
    target->setVisible(false);
    QQuickItem *chosen = control(m_window->contentItem(), u"chosen"_qs);
    FocusMove move;
    move.start(
        m_window.get(), [target] { return target; }, Qt::TabFocusReason);
    // The order matters: the user chooses while the move still waits, and the target shows
    // afterwards. A move that went on would now take the focus from the chosen control.
    chosen->forceActiveFocus(Qt::MouseFocusReason);
    target->setVisible(true);
    m_window->update();
    // The move must end, not just wait on, or it could still take the focus at a later moment.
    QTRY_VERIFY(!move.isPending());
    QVERIFY(chosen->hasActiveFocus());
}

void TestShellFocus::layoutChangeHandsTheFocusOver_data()
{
    // Names with "/button" are keys of the test's own item map for the button inside a brightness
    // holder; the others are object names as well.
    QTest::addColumn<Layout>("from");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<Layout>("to");
    QTest::addColumn<QString>("expected");
    QTest::newRow("rail destination to the bar")
        << Layout::Rail << u"railDestination2"_qs << Layout::Bar << u"barDestination2"_qs;
    QTest::newRow("bar destination to the extended rail")
        << Layout::Bar << u"barDestination1"_qs << Layout::ExtendedRail << u"railDestination1"_qs;
    QTest::newRow("rail destination stays in the extended rail")
        << Layout::Rail << u"railDestination3"_qs << Layout::ExtendedRail << u"railDestination3"_qs;
    // The brightness buttons take the focus on the button inside them.
    QTest::newRow("rail's button to the app bar's")
        << Layout::Rail << u"railBrightnessButton/button"_qs << Layout::Bar << u"appBarBrightnessButton/button"_qs;
    QTest::newRow("rail's button to the switch")
        << Layout::Rail << u"railBrightnessButton/button"_qs << Layout::ExtendedRail << u"darkModeSwitch"_qs;
    QTest::newRow("switch to the app bar's button")
        << Layout::ExtendedRail << u"darkModeSwitch"_qs << Layout::Bar << u"appBarBrightnessButton/button"_qs;
}

void TestShellFocus::layoutChangeHandsTheFocusOver()
{
    QFETCH(Layout, from);
    QFETCH(QString, focused);
    QFETCH(Layout, to);
    QFETCH(QString, expected);
    auto *scope = new QQuickItem(m_window->contentItem());
    scope->setSize({300, 200});
    auto *bar = new QQuickItem(scope);
    bar->setSize({300, 50});
    auto *rail = new QQuickItem(scope);
    rail->setSize({80, 150});
    QHash<QString, QQuickItem *> items;
    // The controls of all layouts exist side by side from the start, so what decides is the name
    // looked for and whether the item is shown.
    for (int index = 0; index < 4; ++index) {
        items.insert(u"barDestination%1"_qs.arg(index), control(bar, u"barDestination%1"_qs.arg(index)));
        items.insert(u"railDestination%1"_qs.arg(index), control(rail, u"railDestination%1"_qs.arg(index)));
    }
    for (const QString &holder : {u"appBarBrightnessButton"_qs, u"railBrightnessButton"_qs}) {
        // The app bar's holder sits directly in the scope and not in the navigation bar, so hiding
        // the bar does not hide it.
        auto *row = new QQuickItem(holder.startsWith(u"rail") ? rail : scope);
        row->setObjectName(holder);
        row->setSize({40, 40});
        // Both inner buttons have the same object name, so the map tells them apart by the
        // holder's name. The focus has to be traced from the button up to its holder to know what
        // it stands for.
        items.insert(holder + u"/button"_qs, control(row, u"brightnessIconButton"_qs));
    }
    items.insert(u"darkModeSwitch"_qs, control(rail, u"darkModeSwitch"_qs));

    NavigationFocus navigation;
    navigation.setScope(scope);
    navigation.setLayout(from);
    bar->setVisible(from == Layout::Bar);
    items[focused]->forceActiveFocus(Qt::TabFocusReason);
    // The new layout's control is not shown yet: the focus waits where it is.
    if (focused != expected) {
        // Height 0 keeps the new control from counting as shown, so the hand-over has to wait.
        items[expected]->setHeight(0);
        navigation.setLayout(to);
        m_window->update();
        // Gives a hand-over that comes too early time to happen; without the wait the next check
        // would pass at once and prove little.
        QTest::qWait(50);
        QVERIFY(items[focused]->hasActiveFocus());
        items[expected]->setHeight(20);
    } else {
        // Between the rails a destination keeps its name and its item, so there is nothing to wait
        // for and the focus simply has to stay.
        navigation.setLayout(to);
    }
    // The old layout goes after the change was announced. Going from rail to bar, the rail hides
    // with railDestination2 in it, and the focus must still arrive at barDestination2.
    bar->setVisible(to == Layout::Bar);
    rail->setVisible(to != Layout::Bar);
    m_window->update();
    QTRY_VERIFY2(items[expected]->hasActiveFocus(), qPrintable(m_window->activeFocusItem()->objectName()));
}

void TestShellFocus::layoutChangeLeavesOtherFocusAlone()
{
    auto *scope = new QQuickItem(m_window->contentItem());
    scope->setSize({300, 200});
    // Has the focus inside the scope, but its name stands for no navigation control.
    QQuickItem *content = control(scope, u"routeButton"_qs);
    control(scope, u"barDestination0"_qs);
    // The opposite case: a navigation name, but on an item outside the scope.
    QQuickItem *outside = control(m_window->contentItem(), u"railDestination0"_qs);
    NavigationFocus navigation;
    navigation.setScope(scope);
    navigation.setLayout(Layout::Rail);
    for (QQuickItem *focused : {content, outside}) {
        focused->forceActiveFocus(Qt::TabFocusReason);
        // Switches to the other layout on each pass, Rail to Bar for the first item and Bar to
        // Rail for the second, so that both passes are a real change. In the first,
        // barDestination0 is there to take the focus wrongly.
        navigation.setLayout(navigation.layout() == Layout::Bar ? Layout::Rail : Layout::Bar);
        m_window->update();
        QTest::qWait(50);
        QVERIFY2(focused->hasActiveFocus(), qPrintable(focused->objectName()));
    }
}

void TestShellFocus::pushedPageTakesTheFocusAndPopGivesItBack()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The page is a focus scope whose second button has focus: true, so the tests can tell the
    // entry the page asks for, "back", from its first control. Immediate leaves out the
    // transitions, so no animation has to be waited for.
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        StackView {
            width: 300; height: 200
            function pushPage() { return push(page, {}, StackView.Immediate) }
            function replacePage() { return replace(page, {}, StackView.Immediate) }
            function popPage() { pop(StackView.Immediate) }
            initialItem: Item {
                Button { objectName: "first"; text: "first" }
                Button { objectName: "opener"; y: 50; text: "opener" }
            }
            property Component page: Component {
                FocusScope {
                    Button { objectName: "pageFirst"; text: "page first" }
                    Button { objectName: "back"; y: 50; text: "back"; focus: true }
                }
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *stack = qobject_cast<QQuickItem *>(root.get());
    // Puts the stack into the window's scene; it is still owned by root, which is destroyed before
    // the window is reset.
    stack->setParentItem(m_window->contentItem());
    StackFocus focus;
    focus.setStack(stack);

    auto *opener = stack->findChild<QQuickItem *>(u"opener"_qs);
    opener->forceActiveFocus(Qt::TabFocusReason);
    QVariant pushed;
    // A QML function without a declared return type hands its result over as a QVariant, so the
    // new page is unpacked from one.
    QVERIFY(QMetaObject::invokeMethod(stack, "pushPage", Q_RETURN_ARG(QVariant, pushed)));
    auto *page = pushed.value<QQuickItem *>();
    QVERIFY(page);
    QTRY_COMPARE(m_window->activeFocusItem(), page->findChild<QQuickItem *>(u"back"_qs));
    QVERIFY(m_window->activeFocusItem()->property("visualFocus").toBool());

    QVERIFY(QMetaObject::invokeMethod(stack, "popPage"));
    // The focus returns to the button that opened the page and not to "first", so the control that
    // had it before the push is remembered.
    QTRY_COMPARE(m_window->activeFocusItem(), opener);
    QVERIFY(opener->property("visualFocus").toBool());

    // Put in the place of the first page, a page takes the focus too, with its ring, though a tap opened it.
    opener->forceActiveFocus(Qt::MouseFocusReason);
    QVERIFY(QMetaObject::invokeMethod(stack, "replacePage", Q_RETURN_ARG(QVariant, pushed)));
    page = pushed.value<QQuickItem *>();
    // The component makes a new page for each call, so "back" is looked up in the page just
    // returned and not in the popped one.
    QTRY_COMPARE(m_window->activeFocusItem(), page->findChild<QQuickItem *>(u"back"_qs));
    QVERIFY(m_window->activeFocusItem()->property("visualFocus").toBool());
}

void TestShellFocus::pageInPlaceOfAnotherTakesItsFocus()
{
    QQuickItem *elsewhere = control(m_window->contentItem(), u"destination"_qs);
    QList<QQuickItem *> pages;
    for (int index = 0; index < 3; ++index) {
        auto *page = new QQuickItem(m_window->contentItem());
        page->setSize({300, 200});
        control(page, u"toggle"_qs);
        pages << page;
    }
    PageFocus focus;
    // Nothing in the window has the focus yet, so this first page is merely made known; the test
    // focuses its control itself.
    focus.setPage(pages[0]);
    pages[0]->childItems().first()->forceActiveFocus(Qt::TabFocusReason);
    // The page that had the focus is hidden (a tab), or goes with its control (a loader's page).
    pages[0]->setVisible(false);
    focus.setPage(pages[1]);
    QTRY_COMPARE(m_window->activeFocusItem(), pages[1]->childItems().first());
    // The focused control is destroyed together with its page, so the hand-over cannot rely on the
    // old page still existing. The list keeps the stale pointer, which must not be used after
    // this.
    delete pages[1];
    focus.setPage(pages[2]);
    QTRY_COMPARE(m_window->activeFocusItem(), pages[2]->childItems().first());
    // The focus on a control outside the page stays there.
    elsewhere->forceActiveFocus(Qt::MouseFocusReason);
    pages[0]->setVisible(true);
    // The same change of page as before, but with the focus elsewhere: the page that leaves did
    // not have it, so the new one must not take it.
    focus.setPage(pages[0]);
    m_window->update();
    // A wrong move would come with a later frame, so the test waits before it checks that nothing
    // happened.
    QTest::qWait(50);
    QVERIFY(elsewhere->hasActiveFocus());
}

void TestShellFocus::announcementShowsAgainWithEachText()
{
    // A local under the content item: it is destroyed at the end of the function and so leaves its
    // parent before cleanup() deletes the window.
    Announcement announcement(m_window->contentItem());
    QVERIFY(!announcement.isVisible());
    // Counts hiding and showing alike: the first text shows it, 1; a different text hides and
    // shows it, 3; the same text again does nothing, still 3.
    QSignalSpy shown(&announcement, &QQuickItem::visibleChanged);
    announcement.setText(u"Company, selected"_qs);
    QVERIFY(announcement.isVisible());
    QCOMPARE(shown.count(), 1);
    // A new text: hidden, then shown again, so that a screen reader hears it.
    announcement.setText(u"Home, selected"_qs);
    QVERIFY(announcement.isVisible());
    QCOMPARE(shown.count(), 3);
    announcement.setText(u"Home, selected"_qs);
    QCOMPARE(shown.count(), 3);
    // An empty text hides the notification and does not show it again, so nothing blank is left
    // for a screen reader.
    announcement.setText({});
    QVERIFY(!announcement.isVisible());
}

QTEST_MAIN(TestShellFocus)

#include "tst_shell_focus.moc"
