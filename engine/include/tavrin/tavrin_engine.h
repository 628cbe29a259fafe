// Tavrin: the UI engine that hosts the Zelvano application library.
//
// This is the C interface for host programs and platform plugins. It is plain C so that a host or a plugin
// built by another compiler (the Win32 host, for one) can use it. Strings are UTF-8 unless stated otherwise;
// paths are wide strings on Windows.
#pragma once

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#include <windows.h>
#if defined(TAVRIN_ENGINE_BUILD)
#define TAVRIN_API __declspec(dllexport)
#else
#define TAVRIN_API __declspec(dllimport)
#endif
#else
#define TAVRIN_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TavrinEngine_ *TavrinEngineRef;
typedef struct TavrinViewController_ *TavrinViewControllerRef;
typedef struct TavrinView_ *TavrinViewRef;
typedef struct TavrinPluginRegistrar_ *TavrinPluginRegistrarRef;

#if defined(_WIN32)
typedef wchar_t TavrinPathChar;
typedef HWND TavrinNativeWindow;
#else
typedef char TavrinPathChar;
typedef uintptr_t TavrinNativeWindow;
#endif

// Describes the application to the engine. Relative paths resolve against the folder of the host program.
typedef struct {
    size_t structSize;                    // sizeof(TavrinEngineProject)
    const TavrinPathChar *assetsPath;     // the asset bundle ("data/tavrin_assets")
    const TavrinPathChar *icuDataPath;    // kept for the contract; the Qt engine needs no ICU file
    const TavrinPathChar *appLibraryPath; // the application library ("data/app.so")
    const char *entryPoint;               // NULL or "" runs the library's default entry, `main`
    int argumentCount;                    // entry-point arguments
    const char *const *arguments;         // NULL when argumentCount is 0
    int switchCount;                      // engine switches, "name=value": see below
    const char *const *switches;
} TavrinEngineProject;

// Engine switches understood by the Qt engine (all optional):
//   look=android|ios|macos|windows|linux|web|other   the platform the application draws itself as
//   locale=nl_NL                                      stands in for the device language
//   theme=light|dark                                  stands in for the system's light/dark setting
//   screen=0..3                                       the screen the application selects after start
//   size=WxH                                          logical window size, applied after start-up sizing
//   capture-at=MS                                     time of the capture, on the engine's virtual clock
//   screenshot=FILE.png, dump-scene=FILE.json         capture the view at capture-at and quit
//   self-test=1                                       quit with 0 after the first frame
// A capture (screenshot, dump-scene or self-test) ends on SIGTERM, SIGINT or SIGHUP with exit code 128 + the signal,
// having written nothing it had not finished (tavrin/stop_signals.h); the files are written by the rule of
// tavrin/capture_file.h.
// The application reads the first four through tavrin::AppContext; the engine handles the rest.

typedef void (*TavrinVoidCallback)(void *userData);

// Creates an engine from a project. Returns NULL on failure (the project is copied).
TAVRIN_API TavrinEngineRef TavrinEngineCreate(const TavrinEngineProject *project);
// Destroys an engine that no view controller owns.
TAVRIN_API void TavrinEngineDestroy(TavrinEngineRef engine);
// The registrar through which the plugin of that name registers its service.
TAVRIN_API TavrinPluginRegistrarRef TavrinEngineGetRegistrarForPlugin(TavrinEngineRef engine, const char *pluginName);
// Calls `callback` once, after the next frame has been drawn.
TAVRIN_API void TavrinEngineSetNextFrameCallback(TavrinEngineRef engine, TavrinVoidCallback callback, void *userData);
// Device pixel ratio of the primary screen: physical pixels per logical pixel.
TAVRIN_API double TavrinEngineGetDevicePixelRatio(TavrinEngineRef engine);
// Makes the engine pick up added or removed system fonts.
TAVRIN_API void TavrinEngineReloadSystemFonts(TavrinEngineRef engine);
// The window system the engine ended up on (Qt's platform name: "xcb", "wayland", "offscreen", "windows"), valid
// while the process runs.
TAVRIN_API const char *TavrinEngineGetPlatformName(TavrinEngineRef engine);

// The version of the Qt libraries the engine runs on ("6.4.2").
TAVRIN_API const char *TavrinQtVersion(void);

// Whether Qt's platform plugin for `platform` (a QT_QPA_PLATFORM name: "wayland", "xcb") is installed where Qt looks
// for platform plugins. Reads the plugins' descriptions without loading them; call it before creating an engine.
TAVRIN_API bool TavrinPlatformIsInstalled(const char *platform);

// Creates the view of width × height physical pixels, takes over the engine, loads the application library
// and runs its entry. Returns NULL on failure; the engine is destroyed then as well.
TAVRIN_API TavrinViewControllerRef TavrinViewControllerCreate(int width, int height, TavrinEngineRef engine);
// Stops and frees the view and the engine.
TAVRIN_API void TavrinViewControllerDestroy(TavrinViewControllerRef controller);
TAVRIN_API TavrinEngineRef TavrinViewControllerGetEngine(TavrinViewControllerRef controller);
TAVRIN_API TavrinViewRef TavrinViewControllerGetView(TavrinViewControllerRef controller);
// Schedules a frame.
TAVRIN_API void TavrinViewControllerForceRedraw(TavrinViewControllerRef controller);
// The native window of the view: a child window to embed on Windows, the top-level window elsewhere.
TAVRIN_API TavrinNativeWindow TavrinViewGetNativeWindow(TavrinViewRef view);

#if defined(_WIN32)
// Offers a message of the host's top-level window to the engine first. Returns true when the engine handled it;
// *result then holds the message's result.
TAVRIN_API bool TavrinViewControllerHandleTopLevelWindowProc(TavrinViewControllerRef controller, HWND window,
                                                             UINT message, WPARAM wparam, LPARAM lparam,
                                                             LRESULT *result);
// DPI of a monitor; 96 means 100 %.
TAVRIN_API UINT TavrinGetDpiForMonitor(HMONITOR monitor);
// Re-attaches the engine's diagnostic output to the process's standard streams.
TAVRIN_API void TavrinEngineResyncOutputStreams(void);
#else
// Shows the view's window and runs the event loop until the application quits. Returns the exit code.
TAVRIN_API int TavrinViewControllerRun(TavrinViewControllerRef controller);
#endif

#ifdef __cplusplus
}
#endif
