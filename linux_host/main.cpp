// zelvano: the Linux host. Builds the engine project from the folder beside the program, opens the view's
// window through the engine, registers the platform plugins and runs the event loop.
#include "bus_probe.h"
#include "command_line.h"
#include "private_display.h"
#include "runtime_folder.h"
#include "services/notice_document.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <platform_plugins.h>
#include <plugin_channel.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <tavrin/printable.h>
#include <tavrin/stop_signals.h>
#include <tavrin/tavrin_engine.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int logicalWidth = 1280;
constexpr int logicalHeight = 720;

void registerPlatformPlugins(TavrinEngineRef engine)
{
    ScreenInfoPluginRegister(TavrinEngineGetRegistrarForPlugin(engine, plugin_channel::screen_info::name));
#if defined(ZELVANO_LINUX_DESKTOP)
    SystemThemePluginRegister(TavrinEngineGetRegistrarForPlugin(engine, plugin_channel::system_theme::name));
    UrlLauncherPluginRegister(TavrinEngineGetRegistrarForPlugin(engine, plugin_channel::url_launcher::name));
#endif
    WindowManagerPluginRegister(TavrinEngineGetRegistrarForPlugin(engine, plugin_channel::window_manager::name));
}

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// The socket of the compositor that WAYLAND_DISPLAY names (a name in XDG_RUNTIME_DIR or a path), when one listens
// there; empty otherwise.
std::string liveWaylandSocket()
{
    if (!isSet("WAYLAND_DISPLAY"))
        return {};
    std::string path = std::getenv("WAYLAND_DISPLAY");
    if (path.front() != '/') {
        if (!isSet("XDG_RUNTIME_DIR"))
            return {};
        path = std::string(std::getenv("XDG_RUNTIME_DIR")) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return {};
    path.copy(address.sun_path, path.size());
    // A compositor accepts at once; a stale name leaves a file nobody listens on, or none.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    const bool listening = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ||
                           errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return listening ? path : std::string();
}

// The window systems chosen, as Qt's platform list, or the reason why no window can be opened.
struct PlatformChoice {
    std::string platforms;
    std::string problem; // one line's reason when no window can be opened
};

// The window systems to try: the one asked for, else the desktop's (Wayland where a compositor listens on
// WAYLAND_DISPLAY, then X11), and last Qt's offscreen platform, so that a display that cannot be opened ends in a
// capture without a screen or one clear line instead of Qt's abort.
PlatformChoice choosePlatform(bool captures)
{
    PlatformChoice choice;
    std::string &platforms = choice.platforms;
    if (isSet("QT_QPA_PLATFORM")) {
        platforms = std::getenv("QT_QPA_PLATFORM");
    } else if (const std::string wayland = liveWaylandSocket(); !wayland.empty()) {
        const std::string named =
            "the Wayland display '" + tavrin::printable(std::getenv("WAYLAND_DISPLAY")) + "' (WAYLAND_DISPLAY)";
        if (TavrinPlatformIsInstalled("wayland")) {
            // By its path, which stays right when the runtime folder is replaced below.
            setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
            platforms = isSet("DISPLAY") ? "wayland;xcb" : "wayland";
        } else if (isSet("DISPLAY")) {
            std::fprintf(stderr,
                         "zelvano: Qt's Wayland platform is not installed (the package qt6-wayland); the window "
                         "opens on the X display '%s' instead of %s\n",
                         tavrin::printable(std::getenv("DISPLAY")).c_str(), named.c_str());
            platforms = "xcb";
        } else {
            choice.problem =
                "cannot open " + named + ": Qt's Wayland platform is not installed (the package qt6-wayland)";
            return choice;
        }
    } else if (isSet("DISPLAY")) {
        platforms = "xcb";
    }
    if (platforms.empty() && captures)
        platforms = "offscreen"; // a capture needs no screen
    else if (platforms.rfind("offscreen", 0) != 0)
        platforms += platforms.empty() ? "offscreen" : ";offscreen";
    setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
    return choice;
}

// What a start without a usable display tried, for its one line.
std::string displayTried(const std::string &platformsAsked)
{
    if (!platformsAsked.empty())
        return "cannot open a window on the platform '" + tavrin::printable(platformsAsked) + "' (QT_QPA_PLATFORM)";
    std::string tried;
    if (isSet("WAYLAND_DISPLAY"))
        tried = "the Wayland display '" + tavrin::printable(std::getenv("WAYLAND_DISPLAY")) + "' (WAYLAND_DISPLAY)";
    if (isSet("DISPLAY"))
        tried += (tried.empty() ? "" : " or ") + std::string("the X display '") +
                 tavrin::printable(std::getenv("DISPLAY")) + "' (DISPLAY)";
    if (tried.empty())
        return "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return "cannot open " + tried;
}

// Qt's X11 and Wayland platforms connect to the session bus on the UI thread as they start (their screen reader
// bridge), and Qt's D-Bus connection waits on a bus that does not answer without limit: no window would show. A
// bus that does not answer within the limit is left alone for this run, by Qt and by the app, whose light/dark
// setting then comes from the desktop's own settings. A person is told; a capture does without it quietly.
void leaveSilentSessionBus(bool captures)
{
    constexpr std::chrono::milliseconds limit{800};
    const std::string bus = sessionBusAddress();
    if (bus.empty())
        return;
    const BusProbe answer = probeBus(bus, limit);
    if (answer == BusProbe::Answers)
        return;
    // Empty rather than unset: libdbus would find the runtime folder's bus socket otherwise.
    setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
    if (answer == BusProbe::Silent && !captures)
        std::fputs("zelvano: the session bus does not answer; this run does without it (no screen reader, and the "
                   "light or dark setting comes from the desktop's own settings)\n",
                   stderr);
}

// A capture draws through Qt Quick's OpenGL path, as a desktop shows the app, on an X server of its own: never on
// the user's display, so that no window flashes there, and the same on every machine with Mesa. Without one it
// falls back to Qt's software renderer, which leaves out what Qt draws with shaders, and says so in one line.
std::unique_ptr<zelvano::PrivateDisplay> startCaptureDisplay(const zelvano::CommandLine &options,
                                                             std::vector<std::string> &switches)
{
    // A screen that holds the window whole, so that the server keeps every pixel of it.
    constexpr int screenWidth = 1920;
    constexpr int screenHeight = 1080;
    const int width = std::max(screenWidth, options.size ? options.size->width : logicalWidth);
    const int height = std::max(screenHeight, options.size ? options.size->height : logicalHeight);
    std::string problem;
    std::unique_ptr<zelvano::PrivateDisplay> display = zelvano::PrivateDisplay::start(width, height, problem);
    if (display) {
        display->useInEnvironment();
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The engine says so when the renderer is not OpenGL after all (a server without GLX).
        switches.emplace_back("expect-opengl=1");
        return display;
    }
    std::fprintf(stderr, "zelvano: %s; the capture is drawn by Qt's software renderer, without shader effects\n",
                 problem.c_str());
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    return nullptr;
}

// As desktop programs do: the soft limit on open files is often far below what the system allows (1024 against
// half a million), and fonts, images, the display and the threads' wake-ups each hold descriptors; where files cannot
// be opened, fonts draw as empty boxes.
void raiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// A capture ends as it promises whatever stops it, and stores nothing but its files.
void prepareCapture()
{
    // Before anything else, so that a signal while the private display starts waits for the engine as well.
    tavrin::holdStopSignals();
    // Beyond a file size limit a write then fails with a reason, which the capture reports, instead of the process
    // dying of SIGXFSZ with a half-written file.
    std::signal(SIGXFSZ, SIG_IGN);
    // Qt keeps compiled shaders and QML in the user's cache folder; a capture leaves nothing there.
    setenv("QT_DISABLE_SHADER_DISK_CACHE", "1", 1);
    setenv("QML_DISABLE_DISK_CACHE", "1", 1);
    // A capture renders on the GUI thread so that it follows the engine's clock.
    setenv("QSG_RENDER_LOOP", "basic", 1);
    // Every image in a texture of its own: Qt packs small ones into a shared atlas in the order they finish
    // decoding on worker threads, and where an image lies there shifts its scaled pixels by a level.
    setenv("QSG_ATLAS_SIZE_LIMIT", "1", 1);
}

// The shop's date of this run: that of --now, else today's in the shop's zone.
QDate shopToday(const zelvano::CommandLine &options)
{
    if (!options.now.empty())
        return QDate::fromString(QString::fromStdString(options.now.substr(0, 10)), u"yyyy-MM-dd");
    return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(zelvano::shopTimeZone)).date();
}

// Each problem of a document on a line of its own: "special[3].close: 17:10 is not on the quarter hour", or the file's
// name before a problem of the whole document.
void printProblems(std::FILE *to, const std::string &path, const NoticeReading &reading)
{
    for (const NoticeProblem &problem : reading.problems) {
        const std::string line =
            problem.place.isEmpty() ? path + ": " + problem.message.toStdString() : problem.toString().toStdString();
        std::fprintf(to, "%s\n", tavrin::printable(line).c_str());
    }
}

// --check-notices: the shop's document checked as it would be published, where no entry lies before yesterday.
int checkNotices(const zelvano::CommandLine &options)
{
    const std::string &path = options.checkNoticesPath;
    const NoticeReading reading =
        readNoticeFile(QString::fromStdString(path), shopToday(options), NoticeDates::Publishing);
    if (!reading.isGood()) {
        printProblems(stdout, path, reading);
        return 2;
    }
    const auto count = [](qsizetype n, const char *one, const char *more) {
        return std::to_string(n) + " " + (n == 1 ? one : more);
    };
    std::printf("%s: good (%s, %s)\n", tavrin::printable(path).c_str(),
                count(reading.document.specialDays.size(), "special day", "special days").c_str(),
                count(reading.document.notices.size(), "notice", "notices").c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    raiseOpenFileLimit();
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
        std::printf("zelvano " ZELVANO_VERSION "\nQt %s\n", TavrinQtVersion());
        return 0;
    }
    if (!options.checkNoticesPath.empty())
        return checkNotices(options);
    // A preview's document is checked as the app will read it, before anything starts.
    if (!options.noticesPath.empty()) {
        const NoticeReading reading = readNoticeFile(QString::fromStdString(options.noticesPath), shopToday(options));
        if (!reading.isGood()) {
            std::fprintf(stderr, "zelvano: the notices of '%s' cannot be shown:\n",
                         tavrin::printable(options.noticesPath).c_str());
            printProblems(stderr, options.noticesPath, reading);
            return 2;
        }
    }

    const std::string platformsAsked = isSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    std::unique_ptr<zelvano::PrivateDisplay> display;
    std::vector<std::string> switches = options.engineSwitches();
    if (options.captures()) {
        prepareCapture();
        if (platformsAsked.empty())
            display = startCaptureDisplay(options, switches);
    }
    leaveSilentSessionBus(options.captures());
    if (const PlatformChoice choice = choosePlatform(options.captures()); !choice.problem.empty()) {
        std::fprintf(stderr, "zelvano: %s\n", choice.problem.c_str());
        return 1;
    }
    const std::unique_ptr<zelvano::RuntimeFolder> runtimeFolder = zelvano::RuntimeFolder::choose(options.captures());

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
    // Connected: the server read the cookie at its start, so its file need not outlive this moment.
    if (display)
        display->forgetAuthorityFile();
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
