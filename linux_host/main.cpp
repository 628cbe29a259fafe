// zelvano: the Linux host. Builds the engine project from the folder beside the program, opens the view's
// window through the engine, registers the platform plugins and runs the event loop.
#include "command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <platform_plugins.h>
#include <string>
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
    UrlLauncherPluginRegister(TavrinEngineGetRegistrarForPlugin(engine, "url_launcher"));
    WindowManagerPluginRegister(TavrinEngineGetRegistrarForPlugin(engine, "window_manager"));
}

bool hasDisplay()
{
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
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

    if (options.captures()) {
        // A capture needs no screen, and renders on the GUI thread so that it follows the engine's clock.
        if (!hasDisplay())
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QSG_RENDER_LOOP", "basic", 1);
        // Headless sessions often have no runtime folder; Qt would warn about it on every run. Qt takes an empty
        // value for none as well.
        if (const char *given = std::getenv("XDG_RUNTIME_DIR"); !given || !*given) {
            const std::string runtime = "/tmp/zelvano-runtime-" + std::to_string(getuid());
            struct stat info {};
            // Only a folder of our own, closed to others, will do.
            if ((mkdir(runtime.c_str(), 0700) == 0 || errno == EEXIST) && lstat(runtime.c_str(), &info) == 0 &&
                S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 0077) == 0)
                setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        }
    }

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
