#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// Finds the page stack a piece of content belongs to, so that it can push a page onto it or close its own.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Navigator *create(QQmlEngine *, QJSEngine *) { return new Navigator; }

    /// The nearest page stack (a StackView) that holds `item`, looking outwards through its parents; null when
    /// there is none.
    [[nodiscard]] Q_INVOKABLE static QQuickItem *nearestStack(QQuickItem *item);

private:
    using QObject::QObject;
};
