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
} // namespace tavrin
