// For plugins written against Qt (the Linux ones): the Qt window behind a registrar.
#pragma once

#include "tavrin_plugin.h"

class QQuickWindow;

namespace tavrin {
[[nodiscard]] TAVRIN_API QQuickWindow *registrarWindow(TavrinPluginRegistrarRef registrar);
}
