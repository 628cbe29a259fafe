#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// What a preview asked for at start (`--screen`), as the shells read it: each selects that screen through its own
/// navigation.
class StartOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int initialScreen READ initialScreen CONSTANT)

public:
    /// The options of the engine's session.
    static StartOptions *create(QQmlEngine *engine, QJSEngine *);

    /// The screen index to open, or -1 for the shell's own first screen.
    [[nodiscard]] int initialScreen() const { return m_initialScreen; }

private:
    explicit StartOptions(int initialScreen)
        : m_initialScreen(initialScreen)
    {}

    int m_initialScreen;
};
