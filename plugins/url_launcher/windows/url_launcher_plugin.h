// The Windows url launcher plugin library: its one exported registration function.
#pragma once

#include "plugin_export.h"

#include <tavrin/tavrin_plugin.h>

#ifdef __cplusplus
extern "C" {
#endif

// Installs the plugin's method handler on the registrar that the engine gives for "url_launcher".
TAVRIN_PLUGIN_EXPORT void UrlLauncherPluginRegister(TavrinPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
