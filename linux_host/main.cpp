// zelvano: the Linux host. Builds the engine project from the folder beside the program, opens the view's
// window through the engine, registers the platform plugins and runs the event loop.
#include "command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <platform_plugins.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <tavrin/tavrin_engine.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int logicalWidth = 1280;
constexpr int logicalHeight = 720;

void registerPlatformPlugins(TavrinEngineRef engine)
{
    MacosWindowUtilsPluginRegister(TavrinEngineGetRegistrarForPlugin(engine, "macos_window_utils"));
    WindowEffectsPluginRegister(TavrinEngineGetRegistrarForPlugin(engine, "window_effects"));
    ScreenInfoPluginRegister(TavrinEngineGetRegistrarForPlugin(engine, "screen_info"));
#if defined(ZELVANO_LINUX_DESKTOP)
    SystemThemePluginRegister(TavrinEngineGetRegistrarForPlugin(engine, "system_theme"));
    UrlLauncherPluginRegister(TavrinEngineGetRegistrarForPlugin(engine, "url_launcher"));
#endif
    WindowManagerPluginRegister(TavrinEngineGetRegistrarForPlugin(engine, "window_manager"));
}

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Qt keeps its runtime files there and creates the folder when it is missing, so only a folder of this user's own,
// closed to others, will do (as Qt asks); Qt takes an empty value for none.
bool isUsableRuntimeFolder(const char *path)
{
    struct stat info {};
    return path && *path == '/' && lstat(path, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 0077) == 0;
}

void chooseRuntimeFolder()
{
    if (isUsableRuntimeFolder(std::getenv("XDG_RUNTIME_DIR")))
        return;
    // Headless sessions often have none, and one given may lead nowhere; Qt would warn about it on every run and
    // the desktop libraries would create folders there. A folder of our own stands in.
    const std::string runtime = "/tmp/zelvano-runtime-" + std::to_string(getuid());
    if ((mkdir(runtime.c_str(), 0700) == 0 || errno == EEXIST) && isUsableRuntimeFolder(runtime.c_str()))
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

// The window systems to try, as Qt's platform list: the one asked for, else the desktop's, and last Qt's offscreen
// platform, so that a display that cannot be opened ends in a capture without a screen or one clear line instead
// of Qt's abort.
void choosePlatform(bool captures)
{
    std::string platforms;
    if (isSet("QT_QPA_PLATFORM"))
        platforms = std::getenv("QT_QPA_PLATFORM");
    else if (isSet("WAYLAND_DISPLAY") &&
             std::string_view(std::getenv("XDG_SESSION_TYPE") ? std::getenv("XDG_SESSION_TYPE") : "") == "wayland")
        platforms = "wayland;xcb";
    else if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        platforms = "xcb";
    if (platforms.empty() && captures)
        platforms = "offscreen"; // a capture needs no screen
    else if (platforms.rfind("offscreen", 0) != 0)
        platforms += platforms.empty() ? "offscreen" : ";offscreen";
    setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
}

// What a start without a usable display tried, for its one line.
std::string displayTried(const std::string &platformsAsked)
{
    if (!platformsAsked.empty())
        return "cannot open a window on the platform '" + zelvano::printable(platformsAsked) + "' (QT_QPA_PLATFORM)";
    std::string tried;
    if (isSet("WAYLAND_DISPLAY"))
        tried = "the Wayland display '" + zelvano::printable(std::getenv("WAYLAND_DISPLAY")) + "' (WAYLAND_DISPLAY)";
    if (isSet("DISPLAY"))
        tried += (tried.empty() ? "" : " or ") + std::string("the X display '") +
                 zelvano::printable(std::getenv("DISPLAY")) + "' (DISPLAY)";
    if (tried.empty())
        return "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return "cannot open " + tried;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const zelvano::ParseResult parsed = zelvano::parseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "zelvano: %s\nTry 'zelvano --help'.\n", parsed.error.c_str());
        return 2;
    }
    const zelvano::CommandLine &options = parsed.options;
    if (options.help) {
        std::fputs(zelvano::usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("zelvano " ZELVANO_VERSION);
        return 0;
    }

    const std::string platformsAsked = isSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    if (options.captures()) {
        // A capture renders on the GUI thread so that it follows the engine's clock.
        setenv("QSG_RENDER_LOOP", "basic", 1);
    }
    choosePlatform(options.captures());
    chooseRuntimeFolder();

    const std::vector<std::string> switches = options.engineSwitches();
    std::vector<const char *> switchPointers;
    for (const std::string &entry : switches)
        switchPointers.push_back(entry.c_str());

    TavrinEngineProject project{};
    project.structSize = sizeof(project);
    project.assetsPath = "data/tavrin_assets";
    project.icuDataPath = "data/icudtl.dat";
    project.appLibraryPath = "data/app.so";
    project.entryPoint = "";
    project.switchCount = static_cast<int>(switchPointers.size());
    project.switches = switchPointers.data();

    TavrinEngineRef engine = TavrinEngineCreate(&project);
    if (!engine) {
        std::fputs("zelvano: cannot start the engine\n", stderr);
        return 1;
    }
    // Offscreen is where a start for a person ends up when no display could be opened, unless asked for.
    if (!options.captures() && std::string_view(TavrinEngineGetPlatformName(engine)) == "offscreen" &&
        platformsAsked.rfind("offscreen", 0) != 0) {
        std::fprintf(stderr, "zelvano: %s\n", displayTried(platformsAsked).c_str());
        TavrinEngineDestroy(engine);
        return 1;
    }
    const double ratio = TavrinEngineGetDevicePixelRatio(engine);
    TavrinViewControllerRef controller = TavrinViewControllerCreate(static_cast<int>(logicalWidth * ratio),
                                                                    static_cast<int>(logicalHeight * ratio), engine);
    if (!controller) {
        std::fputs("zelvano: cannot open the window (see the messages above)\n", stderr);
        return 1;
    }
    registerPlatformPlugins(TavrinViewControllerGetEngine(controller));
    const int exitCode = TavrinViewControllerRun(controller);
    TavrinViewControllerDestroy(controller);
    return exitCode;
}
