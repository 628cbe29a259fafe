#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class Assets;
class QQuickWindow;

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

/// Gives the application the window icon of `assets` once `window` has presented its first frame. The tiles are drawn
/// on a worker thread: decoding the logo and drawing five tiles takes a tenth of the time to the first frame, and
/// neither that frame nor the splash's animation after it shows the icon. Nothing comes when the window goes first.
void setWindowIconAfterFirstFrame(QQuickWindow &window, const Assets &assets);

} // namespace DesktopIdentity
