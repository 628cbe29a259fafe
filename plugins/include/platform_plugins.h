// Registration functions of the platform plugins. Each takes the registrar that the engine gives for the
// plugin's registration name (plugins/README.md) and installs the plugin's method handler there.
#pragma once

#include <tavrin/tavrin_plugin.h>

#if defined(_WIN32)
#if defined(PLATFORM_PLUGIN_BUILD)
#define PLATFORM_PLUGIN_API __declspec(dllexport)
#else
#define PLATFORM_PLUGIN_API __declspec(dllimport)
#endif
#else
#define PLATFORM_PLUGIN_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

PLATFORM_PLUGIN_API void DesktopWindowSizingPluginRegister(TavrinPluginRegistrarRef registrar);
PLATFORM_PLUGIN_API void WindowEffectsPluginRegister(TavrinPluginRegistrarRef registrar);
PLATFORM_PLUGIN_API void MacosWindowUtilsPluginRegister(TavrinPluginRegistrarRef registrar);
PLATFORM_PLUGIN_API void ScreenInfoPluginRegister(TavrinPluginRegistrarRef registrar);
PLATFORM_PLUGIN_API void SystemThemePluginRegister(TavrinPluginRegistrarRef registrar);
PLATFORM_PLUGIN_API void UrlLauncherPluginRegister(TavrinPluginRegistrarRef registrar);
PLATFORM_PLUGIN_API void WindowManagerPluginRegister(TavrinPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
