#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// One day of a branch's week: the translation keys of the day's name and of its hours.
struct OpeningHoursDay {
    Q_GADGET
    QML_VALUE_TYPE(openingHoursDay)
    Q_PROPERTY(QString dayKey MEMBER dayKey CONSTANT)
    Q_PROPERTY(QString hoursKey MEMBER hoursKey CONSTANT)

public:
    QString dayKey;
    QString hoursKey;

    friend bool operator==(const OpeningHoursDay &, const OpeningHoursDay &) = default;
};

/// The fixed weekly opening hours of the two branches, Monday first. The hours themselves are texts of the
/// translation table, so changing them means changing the table.
class OpeningHoursTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString separator READ separator CONSTANT)

public:
    enum class Branch { Elsward, Moorvliet };
    Q_ENUM(Branch)

    static OpeningHoursTable *create(QQmlEngine *, QJSEngine *) { return new OpeningHoursTable; }

    /// The branch's town, the same in every language.
    [[nodiscard]] Q_INVOKABLE static QString heading(Branch branch);
    [[nodiscard]] static QList<OpeningHoursDay> week(Branch branch);
    /// The week as a list QML can repeat over (of `openingHoursDay`).
    [[nodiscard]] Q_INVOKABLE static QVariantList weekList(Branch branch);
    /// Between a day's name and its hours, in every language.
    [[nodiscard]] static QString separator() { return QStringLiteral(" : "); }
    /// The branches stand side by side in two equal columns where both fit (`branchWidth` each), and one above
    /// the other where they do not.
    [[nodiscard]] Q_INVOKABLE static int columnCount(double width, double branchWidth)
    {
        return width >= 2 * branchWidth ? 2 : 1;
    }

private:
    using QObject::QObject;
};
