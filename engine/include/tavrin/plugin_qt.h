// For plugins written against Qt (the Linux ones): the Qt window behind a registrar and what the engine fixes about it.
#pragma once

#include "tavrin_plugin.h"

#include <QSize>
#include <optional>

class QQuickWindow;

namespace tavrin {
[[nodiscard]] TAVRIN_API QQuickWindow *registrarWindow(TavrinPluginRegistrarRef registrar);
/// The window size asked for on the command line, which wins over every size a plugin would give the window at
/// start; none when it was not asked for (or for a null registrar).
[[nodiscard]] TAVRIN_API std::optional<QSize> fixedWindowSize(TavrinPluginRegistrarRef registrar);
/// Whether the engine captures its view and quits (a screenshot, a scene dump or a self-test) rather than running
/// for a person: such a run waits for what the desktop answers at start within a bound of its own, so a plugin
/// need not settle for a guess sooner. False for a null registrar.
[[nodiscard]] TAVRIN_API bool isCapture(TavrinPluginRegistrarRef registrar);
} // namespace tavrin
