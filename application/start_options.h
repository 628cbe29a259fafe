#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// What a preview asked for at start (`--screen`): the shell selects that screen through its own navigation.
class StartOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int initialScreen READ initialScreen CONSTANT)

public:
    static StartOptions *create(QQmlEngine *, QJSEngine *) { return new StartOptions; }

    /// The screen index to open, or -1 for the shell's own first screen.
    [[nodiscard]] static int initialScreen();
    static void setInitialScreen(int index);

private:
    StartOptions() = default;
};
