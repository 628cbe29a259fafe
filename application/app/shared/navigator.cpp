/*
 * Looks outwards along visual parents for the stack, page or flickable around an item, then closes
 * that page or scrolls the item into view. Qt Quick's own types are recognised by class name and
 * driven through their properties. FocusFollower ties this to a window: a change of the active
 * focus item there calls reveal() on its view, and a new view or window replaces the connection.
 */
#include "app/shared/navigator.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <algorithm>

using namespace Qt::StringLiterals;

QQuickItem *Navigator::nearestStack(QQuickItem *item)
{
    // Starts at the parent, so a stack passed as `item` yields the stack around it, not itself.
    for (QQuickItem *outer = item ? item->parentItem() : nullptr; outer; outer = outer->parentItem()) {
        if (outer->inherits("QQuickStackView"))
            return outer;
    }
    return nullptr;
}

QQuickItem *Navigator::pageOf(QQuickItem *item)
{
    for (QQuickItem *inner = item; inner; inner = inner->parentItem()) {
        if (QQuickItem *outer = inner->parentItem(); outer && outer->inherits("QQuickStackView"))
            return inner;
    }
    return nullptr;
}

bool Navigator::closePage(QQuickItem *item)
{
    QQuickItem *page = pageOf(item);
    QQuickItem *stack = page ? page->parentItem() : nullptr;
    QQmlEngine *engine = stack ? qmlEngine(stack) : nullptr;
    // A depth below 2 means this page is the stack's last, with none below it to go back to.
    if (!engine || stack->property("currentItem").value<QQuickItem *>() != page || stack->property("depth").toInt() < 2)
        return false;
    // The stack's pop() is a function of QML's only.
    QJSValue stackValue = engine->newQObject(stack);
    stackValue.property(u"pop"_s).callWithInstance(stackValue);
    return true;
}

double Navigator::revealingContentY(double contentY, double viewHeight, double contentHeight, double top, double bottom,
                                    double margin)
{
    double y = contentY;
    if (bottom + margin > y + viewHeight)
        y = bottom + margin - viewHeight;
    // Tested after the bottom so that the top wins. In a view of 100 at 0 with margin 8, the range
    // 150 to 300 first gives 208, and the top then pulls it back to 142.
    if (top - margin < y)
        y = top - margin;
    // The inner max keeps the upper bound at 0 when the content is shorter than the view;
    // std::clamp is undefined with its bounds reversed.
    return std::clamp(y, 0.0, std::max(0.0, contentHeight - viewHeight));
}

void Navigator::reveal(QQuickItem *view, QQuickItem *item)
{
    auto *content = view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content || !item || !content->isAncestorOf(item))
        return;
    // A control focused by a tap is where the user is looking already.
    if (const QVariant keyboard = item->property("visualFocus"); keyboard.isValid() && !keyboard.toBool())
        return;
    // Measured in the content item's coordinates, the same ones contentY counts in.
    const QRectF area = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    const double contentY = view->property("contentY").toDouble();
    const double y = revealingContentY(contentY, view->height(), view->property("contentHeight").toDouble(), area.top(),
                                       area.bottom(), revealMargin);
    if (y != contentY)
        view->setProperty("contentY", y);
}

void Navigator::revealInItsView(QQuickItem *item)
{
    for (QQuickItem *outer = item ? item->parentItem() : nullptr; outer; outer = outer->parentItem()) {
        if (outer->inherits("QQuickFlickable")) {
            reveal(outer, item);
            return;
        }
    }
}

void FocusFollower::setView(QQuickItem *view)
{
    if (view == m_view)
        return;
    disconnect(m_windowChange);
    m_view = view;
    if (view) {
        m_windowChange = connect(view, &QQuickItem::windowChanged, this, &FocusFollower::watch);
        // windowChanged reports later changes only, so the window the view is already in is taken
        // here.
        watch(view->window());
    } else {
        watch(nullptr);
    }
    emit viewChanged();
}

void FocusFollower::watch(QQuickWindow *window)
{
    disconnect(m_focusChange);
    if (!window)
        return;
    // m_view turns null when the view is deleted, and reveal() then returns at once.
    m_focusChange = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                            [this, window] { Navigator::reveal(m_view, window->activeFocusItem()); });
}
