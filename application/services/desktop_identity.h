#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <future>

class Assets;

/// How the desktop knows the app: its names, the desktop entry its windows belong to, and the window icon.
namespace DesktopIdentity {

/// The icon sizes the window offers the desktop (task switchers and title bars pick from them).
inline const QList<int> windowIconSizes{16, 32, 48, 64, 128};

/// Sets the application and organisation names and the desktop file name (the application identifier of the
/// build settings, as the installed desktop entry is named). Windows read them when they are created: X11 takes
/// its WM_CLASS from the names, Wayland its app id from the desktop file name. The library applies them as soon as
/// it is loaded, before the engine shows the window.
void applyNames();

/// The window icon: the logo asset of `assets` on the desktop icons' tile, at windowIconSizes. Null when the logo
/// cannot be read.
[[nodiscard]] QIcon windowIcon(const Assets &assets);

/// The window icon of `assets`, drawn on a thread of its own from the moment it is made, so that the entry makes the
/// app's root meanwhile (decoding the logo and drawing five tiles takes some 12 ms). `apply` gives it to the
/// application, which must happen before the window is first shown: X11 docks and task bars read the icon of a
/// window once, when it is mapped.
class WindowIconDrawing {
public:
    explicit WindowIconDrawing(const Assets &assets);
    /// Waits for the drawing if it has not ended (it runs on, and is waited for, when this goes unapplied).
    ~WindowIconDrawing();
    WindowIconDrawing(const WindowIconDrawing &) = delete;
    WindowIconDrawing &operator=(const WindowIconDrawing &) = delete;

    /// Waits for the tiles and makes them the application's window icon; nothing changes when the logo cannot be
    /// read. Once only.
    void apply();

private:
    std::future<QList<QImage>> m_tiles;
};

} // namespace DesktopIdentity
