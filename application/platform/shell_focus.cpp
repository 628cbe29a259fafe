#include "platform/shell_focus.h"

#include "app/shared/navigator.h"
#include "app/shared/screens.h"

#include <QQuickWindow>
#include <algorithm>

namespace FocusRules {

bool isShown(const QQuickItem *item)
{
    return item && item->window() && item->isVisible() && item->width() > 0 && item->height() > 0;
}

QQuickItem *firstControl(QQuickItem *scope)
{
    if (!scope || !scope->isVisible())
        return nullptr;
    // Tab walks the items in the order of the tree, into what is visible.
    const QList<QQuickItem *> children = scope->childItems();
    for (QQuickItem *child : children) {
        if (child->activeFocusOnTab() && child->isEnabled() && isShown(child))
            return child;
        if (QQuickItem *inner = firstControl(child))
            return inner;
    }
    return nullptr;
}

bool isLoading(const QQuickItem *scope)
{
    if (!scope)
        return false;
    // Loader.Loading: an asynchronous loader's item shows its parts as they are made, not in their order.
    if (scope->inherits("QQuickLoader") && scope->property("status").toInt() == 2)
        return true;
    const QList<QQuickItem *> children = scope->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem *child) { return isLoading(child); });
}

QQuickItem *entryOf(QQuickItem *page)
{
    if (!page || isLoading(page))
        return nullptr;
    QQuickItem *held = page;
    while (held->isFocusScope() && held->scopedFocusItem())
        held = held->scopedFocusItem();
    // Only a control the page holds focused on purpose: the inner scopes of a page hold whatever last had the
    // focus in them, which says nothing about where a user comes in.
    if (held != page && held->activeFocusOnTab() && held->isEnabled() && isShown(held))
        return held;
    return firstControl(page);
}

Qt::FocusReason reasonAfter(const QQuickItem *previous)
{
    // Only controls tell whether they have the focus from the keyboard.
    const QVariant keyboard = previous ? previous->property("visualFocus") : QVariant();
    if (keyboard.isValid() && !keyboard.toBool() && previous->hasActiveFocus())
        return Qt::OtherFocusReason;
    return Qt::TabFocusReason;
}

QQuickItem *itemNamed(QQuickItem *scope, const QString &name)
{
    if (!scope)
        return nullptr;
    if (scope->objectName() == name)
        return scope;
    const QList<QQuickItem *> children = scope->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace FocusRules

void FocusMove::start(QQuickWindow *window, Target target, Qt::FocusReason reason)
{
    cancel();
    if (!window || !target)
        return;
    m_window = window;
    m_target = std::move(target);
    m_reason = reason;
    m_focusAtStart = window->activeFocusItem();
    tryNow();
}

void FocusMove::cancel()
{
    disconnect(m_frames);
    m_target = {};
}

void FocusMove::tryNow()
{
    if (!m_window || !m_target) {
        cancel();
        return;
    }
    QQuickItem *focused = m_window->activeFocusItem();
    if (focused != m_focusAtStart) {
        // The user chose a control meanwhile (a tap, a Tab): that is where the focus stays.
        if (focused && focused->activeFocusOnTab()) {
            cancel();
            return;
        }
        m_focusAtStart = focused;
    }
    QQuickItem *item = m_target();
    if (!FocusRules::isShown(item)) {
        if (!m_frames)
            m_frames = connect(m_window, &QQuickWindow::afterAnimating, this, &FocusMove::tryNow);
        return;
    }
    cancel();
    item->forceActiveFocus(m_reason);
    // A control that had the focus already (a page stack gives its new page the focus itself) keeps the reason it
    // had it for; it takes this one, so that its ring shows as it should.
    if (const QVariant had = item->property("focusReason"); had.isValid() && had.toInt() != m_reason)
        item->setProperty("focusReason", QVariant::fromValue(m_reason));
    emit moved(item);
}

StackFocus::StackFocus(QObject *parent)
    : QObject(parent)
{
    // A page shown again may have moved while it was covered (a view let go of its pictures while hidden and laid
    // itself out again): what takes the focus is brought into sight, which the focus moving does not do when the
    // control kept it.
    connect(&m_move, &FocusMove::moved, this, &Navigator::revealInItsView);
}

void StackFocus::setStack(QQuickItem *stack)
{
    if (stack == m_stack)
        return;
    disconnect(m_currentChange);
    disconnect(m_windowChange);
    m_move.cancel();
    m_stack = stack;
    m_lastFocus = nullptr;
    m_covered.clear();
    m_current = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    m_depth = stack ? stack->property("depth").toInt() : 0;
    if (stack) {
        const QMetaObject *meta = stack->metaObject();
        const QMetaProperty current = meta->property(meta->indexOfProperty("currentItem"));
        if (current.hasNotifySignal()) {
            const QMetaMethod slot = metaObject()->method(metaObject()->indexOfMethod("onCurrentItemChanged()"));
            m_currentChange = connect(stack, current.notifySignal(), this, slot);
        }
        m_windowChange = connect(stack, &QQuickItem::windowChanged, this, &StackFocus::watch);
    }
    watch(stack ? stack->window() : nullptr);
    emit stackChanged();
}

void StackFocus::watch(QQuickWindow *window)
{
    disconnect(m_focusChange);
    if (!window)
        return;
    m_focusChange = connect(window, &QQuickWindow::activeFocusItemChanged, this, [this, window] {
        QQuickItem *focused = window->activeFocusItem();
        if (m_current && m_current->isAncestorOf(focused))
            m_lastFocus = focused;
    });
}

void StackFocus::onCurrentItemChanged()
{
    auto *current = m_stack->property("currentItem").value<QQuickItem *>();
    const int depth = m_stack->property("depth").toInt();
    const QPointer<QQuickItem> previous = m_current;
    const int previousDepth = m_depth;
    m_current = current;
    m_depth = depth;
    QQuickWindow *window = m_stack->window();
    if (!current || !window)
        return;
    QPointer<QQuickItem> focused =
        m_lastFocus && previous && previous->isAncestorOf(m_lastFocus) ? m_lastFocus : nullptr;
    m_lastFocus = nullptr;
    // The page's focus shows its ring however the page was opened: the user is to see where the keys go now.
    const Qt::FocusReason reason = Qt::TabFocusReason;
    if (depth > previousDepth && previous) {
        // Pushed: the covered page's focus is kept for its return, by the page's place in the stack.
        m_covered.resize(std::max(0, previousDepth - 1));
        m_covered.append(focused);
        m_move.start(
            window, [page = QPointer<QQuickItem>(current)] { return FocusRules::entryOf(page); }, reason);
    } else if (depth < previousDepth) {
        // Popped: back where it was on the page shown again, or on that page's entry.
        const QPointer<QQuickItem> kept = m_covered.value(depth - 1);
        m_covered.resize(std::max(0, depth - 1));
        m_move.start(
            window,
            [page = QPointer<QQuickItem>(current), kept] {
                return FocusRules::isShown(kept) ? kept.data() : FocusRules::entryOf(page);
            },
            reason);
    } else if (previous && depth == previousDepth) {
        // Put in the place of another page.
        m_move.start(
            window, [page = QPointer<QQuickItem>(current)] { return FocusRules::entryOf(page); }, reason);
    }
}

void PageFocus::setPage(QObject *object)
{
    auto *page = qobject_cast<QQuickItem *>(object);
    if (page == m_page)
        return;
    const bool hadFocus = m_pageHadFocus;
    disconnect(m_windowChange);
    m_page = page;
    m_pageHadFocus = false;
    if (page) {
        m_windowChange = connect(page, &QQuickItem::windowChanged, this, &PageFocus::watch);
        watch(page->window());
        if (hadFocus && page->window()) {
            m_move.start(
                page->window(), [next = QPointer<QQuickItem>(page)] { return FocusRules::entryOf(next); },
                Qt::TabFocusReason);
        }
    }
    emit pageChanged();
}

void PageFocus::watch(QQuickWindow *window)
{
    disconnect(m_focusChange);
    if (!window)
        return;
    auto follow = [this, window] {
        QQuickItem *focused = window->activeFocusItem();
        if (m_page && m_page->isAncestorOf(focused))
            m_pageHadFocus = true;
        else if (focused && focused->activeFocusOnTab())
            m_pageHadFocus = false; // a control elsewhere has it
    };
    m_focusChange = connect(window, &QQuickWindow::activeFocusItemChanged, this, follow);
    follow();
}

void NavigationFocus::setScope(QQuickItem *scope)
{
    if (scope == m_scope)
        return;
    m_move.cancel();
    m_scope = scope;
    emit scopeChanged();
}

void NavigationFocus::setLayout(Layout layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    handOver();
    emit layoutChanged();
}

QString NavigationFocus::controlName(Control control, Layout layout)
{
    if (control.kind == Control::Kind::LightDark) {
        switch (layout) {
        case Layout::Bar:
            return QStringLiteral("appBarBrightnessButton");
        case Layout::Rail:
            return QStringLiteral("railBrightnessButton");
        case Layout::ExtendedRail:
            return QStringLiteral("darkModeSwitch");
        }
    }
    if (!Screens::contains(control.destination))
        return {};
    const QString place = layout == Layout::Bar ? QStringLiteral("barDestination") : QStringLiteral("railDestination");
    return place + QString::number(control.destination);
}

std::optional<NavigationFocus::Control> NavigationFocus::controlOf(const QString &name)
{
    for (const Layout layout : {Layout::Bar, Layout::Rail, Layout::ExtendedRail}) {
        if (name == controlName({Control::Kind::LightDark}, layout))
            return Control{Control::Kind::LightDark};
        for (int index = 0; index < Screens::count(); ++index) {
            if (name == controlName({Control::Kind::Destination, index}, layout))
                return Control{Control::Kind::Destination, index};
        }
    }
    return std::nullopt;
}

void NavigationFocus::handOver()
{
    QQuickWindow *window = m_scope ? m_scope->window() : nullptr;
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    if (!focused || !m_scope->isAncestorOf(focused))
        return;
    // The navigation control that holds the focus, if one does.
    std::optional<Control> control;
    QQuickItem *holder = focused;
    for (; holder && holder != m_scope; holder = holder->parentItem()) {
        if ((control = controlOf(holder->objectName())))
            break;
    }
    if (!control)
        return;
    const QString name = controlName(*control, m_layout);
    if (holder->objectName() == name) {
        m_move.cancel(); // the same control stands for it in the new layout
        return;
    }
    m_move.start(
        window,
        [scope = m_scope, name] {
            QQuickItem *item = FocusRules::itemNamed(scope, name);
            return item && item->activeFocusOnTab() ? item : FocusRules::firstControl(item);
        },
        FocusRules::reasonAfter(focused));
}
