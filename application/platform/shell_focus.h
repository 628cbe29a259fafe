#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <optional>

class QQuickWindow;

/// Where the keyboard focus goes when what is shown changes under it: the rules every shell follows, so that the
/// focus is never lost or left on something out of sight.
namespace FocusRules {

/// Whether `item` is shown: visible with its parents, and not squeezed to nothing.
[[nodiscard]] bool isShown(const QQuickItem *item);
/// The first shown control of `scope` in the order Tab walks, or null when `scope` holds none.
[[nodiscard]] QQuickItem *firstControl(QQuickItem *scope);
/// Whether a loader in `scope` (itself included) is still making its item.
[[nodiscard]] bool isLoading(const QQuickItem *scope);
/// Where the focus enters `page`: the item the page holds focused (its focus chain) where that is a shown
/// control, its first control otherwise; none while the page is still being made (`isLoading`).
[[nodiscard]] QQuickItem *entryOf(QQuickItem *page);
/// The reason a focus moved in the user's stead is given, after `previous` had it: from the keyboard (so its ring
/// shows) unless `previous` had it from a pointer; from the keyboard too where nothing had it.
[[nodiscard]] Qt::FocusReason reasonAfter(const QQuickItem *previous);
/// The item of `scope` (itself included) whose object name is `name`, or null.
[[nodiscard]] QQuickItem *itemNamed(QQuickItem *scope, const QString &name);

} // namespace FocusRules

/// One move of the focus in the user's stead, made as soon as its target shows: a target that is still sliding in
/// or being made is tried again after each frame of its window. A newer move, or the user moving the focus
/// elsewhere meanwhile, ends a move that has not been made.
class FocusMove : public QObject {
    Q_OBJECT

public:
    using Target = std::function<QQuickItem *()>;
    using QObject::QObject;

    /// Moves the focus in `window` to what `target` finds, with `reason`.
    void start(QQuickWindow *window, Target target, Qt::FocusReason reason);
    void cancel();
    [[nodiscard]] bool isPending() const { return bool(m_target); }

signals:
    /// The move was made, to `item`.
    void moved(QQuickItem *item);

private:
    void tryNow();

    QPointer<QQuickWindow> m_window;
    Target m_target;
    Qt::FocusReason m_reason = Qt::OtherFocusReason;
    QPointer<QQuickItem> m_focusAtStart;
    QMetaObject::Connection m_frames;
};

/// The focus of a page stack (`StackFocus { stack: theStack }`): a page pushed or put in place of another takes
/// the focus (`FocusRules::entryOf`); a page popped gives it back to the item that had it when it was covered.
/// Either shows its focus ring. The stack's first page takes nothing: it is the page the stack opened with.
class StackFocus : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem *stack READ stack WRITE setStack NOTIFY stackChanged)

public:
    explicit StackFocus(QObject *parent = nullptr);

    [[nodiscard]] QQuickItem *stack() const { return m_stack; }
    void setStack(QQuickItem *stack);

signals:
    void stackChanged();

private slots:
    void onCurrentItemChanged();

private:
    void watch(QQuickWindow *window);

    QPointer<QQuickItem> m_stack;
    QPointer<QQuickItem> m_current;
    // The item that last had the focus on the current page: the stack moves the focus to a new page itself before
    // it says that the page changed.
    QPointer<QQuickItem> m_lastFocus;
    QMetaObject::Connection m_windowChange;
    QMetaObject::Connection m_focusChange;
    int m_depth = 0;
    // The focused item under each covered page, bottom first.
    QList<QPointer<QQuickItem>> m_covered;
    FocusMove m_move;
    QMetaObject::Connection m_currentChange;
};

/// The focus of the page a shell shows (`PageFocus { page: theShownPage }`): when another page takes its place
/// while the focus was on the page (a screen chosen with Alt+1 to Alt+4 while a control of the page had the
/// focus), the new page takes it (`FocusRules::entryOf`), rather than it being lost with the old page or left on
/// one that is hidden.
class PageFocus : public QObject {
    Q_OBJECT
    // An object, as a loader's item is, though only an item can be a page.
    Q_PROPERTY(QObject *page READ page WRITE setPage NOTIFY pageChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QQuickItem *page() const { return m_page; }
    void setPage(QObject *page);

signals:
    void pageChanged();

private:
    void watch(QQuickWindow *window);

    QPointer<QQuickItem> m_page;
    // Whether the focus was on the page when it last moved: a control elsewhere took it since, or not.
    bool m_pageHadFocus = false;
    FocusMove m_move;
    QMetaObject::Connection m_windowChange;
    QMetaObject::Connection m_focusChange;
};

/// The Material shell's focus: at a change of its navigation's layout, a control of the navigation that had the
/// focus hands it to the control that stands for the same thing in the new layout, once that shows.
class NavigationFocus : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem *scope READ scope WRITE setScope NOTIFY scopeChanged)
    Q_PROPERTY(Layout layout READ layout WRITE setLayout NOTIFY layoutChanged)

public:
    /// The Material shell's navigation: a bottom bar, a rail, or an extended rail.
    enum class Layout { Bar, Rail, ExtendedRail };
    Q_ENUM(Layout)
    /// What a control of the navigation stands for: one of the destinations, or the light/dark choice.
    struct Control {
        enum class Kind { Destination, LightDark } kind;
        int destination = -1;
        friend bool operator==(const Control &, const Control &) = default;
    };

    using QObject::QObject;

    [[nodiscard]] QQuickItem *scope() const { return m_scope; }
    void setScope(QQuickItem *scope);
    [[nodiscard]] Layout layout() const { return m_layout; }
    void setLayout(Layout layout);

    /// The object name of the control that stands for `control` in `layout`; empty for a destination outside the
    /// screen table.
    [[nodiscard]] static QString controlName(Control control, Layout layout);
    /// What the control of object name `name` stands for, in whichever layout; none for any other name.
    [[nodiscard]] static std::optional<Control> controlOf(const QString &name);

signals:
    void scopeChanged();
    void layoutChanged();

private:
    void handOver();

    QPointer<QQuickItem> m_scope;
    Layout m_layout = Layout::Bar;
    FocusMove m_move;
};
