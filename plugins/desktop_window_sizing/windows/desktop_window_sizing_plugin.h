// The Windows desktop window sizing plugin library: its one exported registration function.
#pragma once

#include "plugin_export.h"

#include <tavrin/tavrin_plugin.h>

#ifdef __cplusplus
extern "C" {
#endif

// Installs the plugin's method handler on the registrar that the engine gives for "desktop_window_sizing".
TAVRIN_PLUGIN_EXPORT void DesktopWindowSizingPluginRegister(TavrinPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
