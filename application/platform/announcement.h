#pragma once

#include <QQuickItem>
#include <QString>

/// A message for screen readers that shows in the accessibility tree as a notification (`Accessible.role:
/// Accessible.Notification`, `Accessible.name: text`), drawn nothing. Each new text shows it again, which Qt's
/// AT-SPI bridge reports as a notification that became showing, and Orca speaks it: Qt 6.4 reports neither a
/// selected state's change nor a name's change in a form Orca speaks. An empty text hides it.
class Announcement : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit Announcement(QQuickItem *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);

signals:
    void textChanged();

private:
    QString m_text;
};
