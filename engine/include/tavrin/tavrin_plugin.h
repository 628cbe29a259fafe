// Tavrin plugin interface: how a platform plugin offers its service to the application.
//
// A plugin library exports one registration function taking the registrar that the engine gives for the
// plugin's name. It installs one method handler there. The application calls the service by method name with
// a flat JSON object of arguments; the handler answers exactly once, at once or later, on the UI thread.
#pragma once

#include "tavrin_engine.h"

#ifdef __cplusplus
extern "C" {
#endif

// success: whether the call did what it was asked; result: a JSON value (object, array or literal), or NULL
// for none. On failure the result may be a JSON string with a one-line reason.
typedef void (*TavrinReplyCallback)(void *replyData, bool success, const char *resultJson);

// method: the method's name; argumentsJson: a JSON object, never NULL ("{}" when there are none).
typedef void (*TavrinMethodHandler)(void *pluginData, const char *method, const char *argumentsJson,
                                    TavrinReplyCallback reply, void *replyData);

// Installs the plugin's handler; the service is known by the registrar's plugin name. pluginData stays the
// plugin's own; `release` (may be NULL) is called with it when the engine goes.
TAVRIN_API void TavrinRegistrarSetMethodHandler(TavrinPluginRegistrarRef registrar, TavrinMethodHandler handler,
                                                void *pluginData, TavrinVoidCallback release);
// The view the plugin serves.
TAVRIN_API TavrinViewRef TavrinRegistrarGetView(TavrinPluginRegistrarRef registrar);
// The top-level window that holds the view (the host's window on Windows; the view's own window elsewhere).
TAVRIN_API TavrinNativeWindow TavrinRegistrarGetTopLevelWindow(TavrinPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
