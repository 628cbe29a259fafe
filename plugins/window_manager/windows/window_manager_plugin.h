// The Windows window manager plugin library: its one exported registration function.
#pragma once

#include "plugin_export.h"

#include <tavrin/tavrin_plugin.h>

#ifdef __cplusplus
extern "C" {
#endif

// Installs the plugin's method handler on the registrar that the engine gives for "window_manager".
TAVRIN_PLUGIN_EXPORT void WindowManagerPluginRegister(TavrinPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
