#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

/// Finds the page stack a piece of content belongs to, so that it can push a page onto it or close its own, and
/// brings content that takes the keyboard focus into view.
class Navigator : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The nearest page stack (a StackView) that holds `item`, looking outwards through its parents; null when
    /// there is none.
    [[nodiscard]] Q_INVOKABLE static QQuickItem *nearestStack(QQuickItem *item);
    /// The page of a page stack that holds `item` (or is it): the outermost item inside the nearest stack; null
    /// when there is none.
    [[nodiscard]] static QQuickItem *pageOf(QQuickItem *item);

    /// Closes the page that holds `item` (its Back control, say) when it is the top page of its stack; the stack's
    /// focus (`StackFocus`) gives the focus back to where it was on the page below, which keeps where it was
    /// scrolled to. False where there is no such page.
    Q_INVOKABLE static bool closePage(QQuickItem *item);

    /// Scrolls `view` (a Flickable) vertically as little as needed to show `item` whole, with a margin around it,
    /// when `item` lies in the view's content and, if it is a control, has its focus from the keyboard; does
    /// nothing otherwise.
    Q_INVOKABLE static void reveal(QQuickItem *view, QQuickItem *item);
    /// `reveal` in the nearest scrolling view around `item`, if there is one.
    static void revealInItsView(QQuickItem *item);
    /// The content position that shows [top, bottom] of the content (with `margin` around it) in a view of
    /// `viewHeight`, moving least from `contentY`; the top wins when the range is taller than the view. Within the
    /// content's bounds.
    [[nodiscard]] static double revealingContentY(double contentY, double viewHeight, double contentHeight, double top,
                                                  double bottom, double margin);
    static constexpr double revealMargin = 8;
};

/// Keeps what takes the keyboard focus inside a scrolling view in sight (`FocusFollower { view: flickable }`).
class FocusFollower : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);

signals:
    void viewChanged();

private:
    void watch(QQuickWindow *window);

    QPointer<QQuickItem> m_view;
    QMetaObject::Connection m_windowChange;
    QMetaObject::Connection m_focusChange;
};
