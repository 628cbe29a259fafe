#pragma once

#include "constants/os_type.h"

#include <QObject>

/// What the session was started with, as QML reads it: the platform the app draws itself as (a preview's
/// `--look`, else the one it was built for) and the screen a preview asked for (`--screen`), which each shell
/// selects through its own navigation.
class StartOptions : public QObject {
    Q_OBJECT
    Q_PROPERTY(Platforms::Platform platform READ platform CONSTANT FINAL)
    Q_PROPERTY(int initialScreen READ initialScreen CONSTANT FINAL)

public:
    /// `initialScreen` outside the screen table counts as none (-1).
    StartOptions(Platform platform, int initialScreen, QObject *parent = nullptr);

    [[nodiscard]] Platform platform() const { return m_platform; }
    /// The screen index to open, or -1 for the shell's own first screen.
    [[nodiscard]] int initialScreen() const { return m_initialScreen; }

private:
    Platform m_platform;
    int m_initialScreen;
};
