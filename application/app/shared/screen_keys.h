#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

class QShortcut;

/// Alt+1 … Alt+4 choose the four content screens, as the tabs of a desktop app are chosen: each shell places one
/// and answers `chosen` through its own navigation, as a click on its bar, rail, tab or sidebar would. The keys
/// count in the item's window while the item is shown, so a page that covers the shell (the About page) takes
/// them out.
class ScreenKeys : public QQuickItem {
    Q_OBJECT

public:
    explicit ScreenKeys(QQuickItem *parent = nullptr);
    ~ScreenKeys() override;

    /// The key sequence that chooses screen `index`, or an empty one outside the screen table.
    [[nodiscard]] static QKeySequence sequenceFor(int index);

signals:
    /// Screen `index` was asked for.
    void chosen(int index);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void makeShortcuts(QWindow *window);
    void updateEnabled();

    // The shortcuts belong to the window, which may go first.
    QList<QPointer<QShortcut>> m_shortcuts;
};
