/*
 * Keeps one window shortcut for each entry of the screen table and turns its activation into
 * chosen() with the screen's index. makeShortcuts() rebuilds the set when the item changes window;
 * updateEnabled() switches it with the item's visibility and enabled state.
 */
#include "app/shared/screen_keys.h"

#include "app/shared/screens.h"

#include <QQuickWindow>
#include <QShortcut>

ScreenKeys::ScreenKeys(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::enabledChanged, this, &ScreenKeys::updateEnabled);
    // Made inside a window already, the scene change reached only QQuickItem's own itemChange.
    makeShortcuts(window());
}

ScreenKeys::~ScreenKeys()
{
    // The shortcuts are children of the window, so they would outlive this item if not deleted
    // here.
    makeShortcuts(nullptr);
}

QKeySequence ScreenKeys::sequenceFor(int index)
{
    if (!Screens::contains(index))
        return {};
    // The digit keys have consecutive codes: index 0 gives Alt+1, index 3 gives Alt+4.
    return QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + index));
}

void ScreenKeys::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        makeShortcuts(data.window);
    else if (change == ItemVisibleHasChanged)
        updateEnabled();
}

void ScreenKeys::makeShortcuts(QWindow *window)
{
    // A shortcut the window has already destroyed reads as null here, and deleting null does
    // nothing.
    for (const QPointer<QShortcut> &shortcut : std::as_const(m_shortcuts))
        delete shortcut.data();
    m_shortcuts.clear();
    if (!window)
        return;
    for (int index = 0; index < Screens::count(); ++index) {
        auto *shortcut = new QShortcut(sequenceFor(index), window);
        connect(shortcut, &QShortcut::activated, this, [this, index] { emit chosen(index); });
        m_shortcuts.append(shortcut);
    }
    updateEnabled();
}

void ScreenKeys::updateEnabled()
{
    for (const QPointer<QShortcut> &shortcut : std::as_const(m_shortcuts)) {
        if (shortcut)
            shortcut->setEnabled(isVisible() && isEnabled());
    }
}
