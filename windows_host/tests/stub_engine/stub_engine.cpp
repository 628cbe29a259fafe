// The engine DLL of the Windows host tests: every function of tavrin_engine.h and tavrin_plugin.h that the host
// and the plugins use, with a plain child window as the view.
//
// It logs what it is given and what happens to the file named by TAVRIN_STUB_LOG (see test_log.h), and it is
// steered by environment variables:
//   TAVRIN_STUB_FAIL=engine|view-controller|view   fail that creation step
//   TAVRIN_STUB_CLAIM=<message number>             report that top-level message as handled by the engine
//   TAVRIN_STUB_FRAME_THREAD=1                     call the next-frame callback from another thread, joined
//                                                  by the UI thread as a render thread would be
//   TAVRIN_STUB_STARTUP=1|after-frame              run the application's Windows start-up sequence through the
//                                                  registered plugins: on the first turn of the message loop,
//                                                  before the first frame (1), or once the first frame is
//                                                  reported (after-frame)
//   TAVRIN_STUB_ACTIONS=a;b;...                    actions run one after another once the first frame is
//                                                  reported and any start-up sequence is done (see RunAction)
// A frame is one render pass: the one that ForceRedraw schedules (drawn off screen while the window is hidden,
// as the real engine does) and every WM_PAINT of the view.
// Every call's answer must come on the UI thread, once: anything else is logged as an error.

#include "test_log.h"

#include <cstdint>
#include <flat_json.h>
#include <functional>
#include <map>
#include <memory>
#include <shellscalingapi.h>
#include <sstream>
#include <string>
#include <tavrin/tavrin_plugin.h>
#include <thread>
#include <vector>

using zelvano::testing::AppendTestLog;
using zelvano::testing::EnvironmentValue;
using zelvano::testing::TestLogEnabled;
using zelvano::testing::ToUtf8;

// One plugin's entry in the engine. The engine owns it through its list, so the engine pointer
// here is only a way back. The handler stays null until the plugin registers one, and CallPlugin
// treats such an entry as no plugin at all. The release callback gets pluginData when the engine
// is destroyed.
struct TavrinPluginRegistrar_ {
    TavrinEngine_ *engine = nullptr;
    std::string name;
    TavrinMethodHandler handler = nullptr;
    void *pluginData = nullptr;
    TavrinVoidCallback release = nullptr;
};

// Holds the plugins and the one pending frame callback. It belongs to whoever created it until
// TavrinViewControllerCreate takes it over.
struct TavrinEngine_ {
    ~TavrinEngine_();

    std::vector<std::unique_ptr<TavrinPluginRegistrar_>> registrars; // in the order they were asked for
    // Good for one frame: FrameDrawn clears it before calling it, and a new registration replaces
    // the old one.
    TavrinVoidCallback nextFrame = nullptr;
    void *nextFrameData = nullptr;
    // A way back without ownership, null until a view controller takes the engine. The registrar
    // functions rely on that null to answer "no view yet".
    TavrinViewController_ *controller = nullptr;
};

// Both windows use the same class and procedure. Only the view window gets a controller in its
// user data, so the parking window falls through to default handling.
struct TavrinView_ {
    HWND parking = nullptr; // hidden parent that holds the view until the host adopts it
    HWND window = nullptr;
};

// The root owner of engine and view. Its address is kept in the view window's user data and
// captured by pending callbacks, so it must not move while it lives, and
// TavrinViewControllerDestroy has to cut both links before freeing it.
struct TavrinViewController_ {
    std::unique_ptr<TavrinEngine_> engine;
    std::unique_ptr<TavrinView_> view;
    int frames = 0;
    // Set by the first frame that delivers a callback, so that later frames do not start the list
    // again.
    bool actionsStarted = false;
    std::vector<std::string> actions;
    // Index of the next entry to run. Only the view's window procedure advances it.
    std::size_t nextAction = 0;
};

namespace {

// The steps of the stub are posted as private messages to the view window, so each runs from the
// UI thread's message loop and not inside the call that asked for it.
constexpr UINT renderMessage = WM_APP + 1;
constexpr UINT nextActionMessage = WM_APP + 2;
constexpr UINT startupMessage = WM_APP + 3;
constexpr const wchar_t *viewClassName = L"TavrinStubView";
constexpr const char *hostClassName = "TAVRIN_RUNNER_WIN32_WINDOW";

using Done = std::function<void(bool success, const std::string &result)>;

// A method call waiting for its answer.
struct PendingCall {
    std::string label; // plugin.method
    TavrinViewController_ *owner;
    Done done;
};

// Process-wide state of the stub: calls waiting for answers and the installed hooks.
struct StubState {
    // The key is the number handed to the plugin as its reply data. A number, unlike a pointer,
    // can be looked up safely after its entry is gone, which is how a second answer is recognised.
    std::map<std::uintptr_t, PendingCall> pending;
    std::uintptr_t nextCallId = 1;
    HHOOK callHook = nullptr;
    HHOOK messageHook = nullptr;
    // Zero until the hooks are in place, which needs an enabled log. Zero also turns off the
    // thread check in ReplyToCall.
    DWORD uiThread = 0;
};

// Built on first use, so it is ready for whichever exported function or DllMain call comes first.
StubState &State()
{
    static StubState state;
    return state;
}

std::string Setting(const wchar_t *name)
{
    return ToUtf8(EnvironmentValue(name));
}

// Walks up from the view window to its root. Until the host adopts the view, that root is the
// hidden parking window and not a host window. The answer is null without a controller or view.
HWND TopLevelOf(const TavrinViewController_ *controller)
{
    return controller && controller->view ? GetAncestor(controller->view->window, GA_ROOT) : nullptr;
}

// Gives left, top, width and height, not the four edges: a rectangle from 10,20 to 110,70 reads
// "10,20,100,50".
std::string RectText(const RECT &rect)
{
    std::ostringstream text;
    text << rect.left << ',' << rect.top << ',' << rect.right - rect.left << ',' << rect.bottom - rect.top;
    return text.str();
}

// Runs before the window procedure for messages sent to windows of the hooked thread.
LRESULT CALLBACK CallWindowHook(int code, WPARAM wparam, LPARAM lparam) noexcept
{
    if (code == HC_ACTION) {
        const auto *call = reinterpret_cast<const CWPSTRUCT *>(lparam);
        // The stub's own windows and those of plugins can get this message too, so the class name
        // picks out the host window.
        if (call->message == WM_SHOWWINDOW && zelvano::testing::WindowClassOf(call->hwnd) == hostClassName) {
            AppendTestLog(call->wParam ? "shown" : "hidden");
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK GetMessageHook(int code, WPARAM wparam, LPARAM lparam) noexcept
{
    // A look without removal would show the same quit message again later, so only the read that
    // takes it from the queue is logged.
    if (code == HC_ACTION && wparam == PM_REMOVE) {
        const auto *message = reinterpret_cast<const MSG *>(lparam);
        if (message->message == WM_QUIT) {
            AppendTestLog("quit " + std::to_string(message->wParam));
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Watches the thread that opens the host window: when that window is shown and when a quit message is read.
void InstallHooksOnce()
{
    StubState &state = State();
    // The thread number doubles as the "already installed" mark. The first caller's thread becomes
    // the UI thread for the rest of the run.
    if (state.uiThread != 0 || !TestLogEnabled()) {
        return;
    }
    state.uiThread = GetCurrentThreadId();
    state.callHook = SetWindowsHookExW(WH_CALLWNDPROC, &CallWindowHook, nullptr, state.uiThread);
    state.messageHook = SetWindowsHookExW(WH_GETMESSAGE, &GetMessageHook, nullptr, state.uiThread);
}

// Finds the call by its number, removes it, then hands on the answer. A null result is logged as
// "null" and passed on as an empty text. An answer from the wrong thread is logged as an error but
// still delivered.
void ReplyToCall(void *replyData, bool success, const char *resultJson)
{
    const auto id = reinterpret_cast<std::uintptr_t>(replyData);
    StubState &state = State();
    const auto found = state.pending.find(id);
    if (found == state.pending.end()) {
        AppendTestLog("error second-reply-or-unknown-call " + std::to_string(id));
        return;
    }
    PendingCall call = std::move(found->second);
    // Removed before the callback runs: the callback may start further calls that add to the map,
    // and a second answer to this call must find nothing.
    state.pending.erase(found);
    if (state.uiThread != 0 && GetCurrentThreadId() != state.uiThread) {
        AppendTestLog("error reply-off-ui-thread " + call.label);
    }
    AppendTestLog("reply " + call.label + (success ? " ok " : " failed ") + (resultJson ? resultJson : "null"));
    // Empty for "send" actions and for calls whose controller has been destroyed; those answers
    // are only logged.
    if (call.done) {
        call.done(success, resultJson ? resultJson : "");
    }
}

// Calls a plugin's method the way the application does; `done` gets the answer (not at all when the
// controller goes first).
void CallPlugin(TavrinViewController_ *controller, const std::string &plugin, const std::string &method,
                const std::string &arguments, Done done)
{
    const std::string label = plugin + "." + method;
    AppendTestLog("call " + label + " " + arguments);
    TavrinPluginRegistrar_ *target = nullptr;
    for (const auto &registrar : controller->engine->registrars) {
        if (registrar->name == plugin && registrar->handler) {
            target = registrar.get();
        }
    }
    // A missing plugin is answered at once with a failure, so whatever waits for the answer still
    // goes on.
    if (!target) {
        AppendTestLog("reply " + label + " failed no-such-plugin");
        if (done) {
            done(false, "");
        }
        return;
    }
    StubState &state = State();
    const std::uintptr_t id = state.nextCallId++;
    // Stored before the handler runs, because the handler may answer inside the call and the
    // answer must find its entry.
    state.pending.emplace(id, PendingCall{label, controller, std::move(done)});
    // The method and argument pointers belong to the caller's strings, so a plugin that answers
    // later must copy what it still needs.
    target->handler(target->pluginData, method.c_str(), arguments.c_str(), &ReplyToCall, reinterpret_cast<void *>(id));
    // Tells an answer given inside the call from one that comes later.
    AppendTestLog("call-returned " + label);
}

// GetFocus sees only the calling thread's windows, so "none" also covers focus held by another
// thread. The content is tested before IsChild, since it is normally a child of the window too and
// would otherwise read as "other-child".
std::string FocusDescription(HWND topLevel, HWND content)
{
    const HWND focus = GetFocus();
    if (!focus) {
        return "none";
    }
    if (focus == content) {
        return "content";
    }
    if (focus == topLevel) {
        return "window";
    }
    return IsChild(topLevel, focus) ? "other-child" : "elsewhere";
}

void LogGeometry(TavrinViewController_ *controller, const std::string &label)
{
    HWND topLevel = TopLevelOf(controller);
    HWND content = controller->view->window;
    RECT window{};
    RECT client{};
    RECT contentRect{};
    GetWindowRect(topLevel, &window);
    GetClientRect(topLevel, &client);
    GetWindowRect(content, &contentRect);
    // Turns the two screen corners into client coordinates of the top-level window, so content
    // that fills the client area reads 0,0 and then the client size, wherever the window stands.
    MapWindowPoints(HWND_DESKTOP, topLevel, reinterpret_cast<POINT *>(&contentRect), 2);
    std::ostringstream line;
    line << label << " window=" << RectText(window) << " client=" << RectText(client)
         << " content=" << RectText(contentRect) << " content-parent=" << (GetParent(content) == topLevel)
         << " visible=" << (IsWindowVisible(topLevel) != FALSE) << " zoomed=" << (IsZoomed(topLevel) != FALSE)
         << " iconic=" << (IsIconic(topLevel) != FALSE) << " foreground=" << (GetForegroundWindow() == topLevel)
         << " focus=" << FocusDescription(topLevel, content)
         << " class-icon=" << (GetClassLongPtrW(topLevel, GCLP_HICON) != 0)
         << " class=" << zelvano::testing::WindowClassOf(topLevel);
    AppendTestLog(line.str());
}

// Posting lets the current action return to the message loop first, so messages already waiting
// are not held up by a chain of nested actions.
void PostNextAction(TavrinViewController_ *controller)
{
    PostMessageW(controller->view->window, nextActionMessage, 0, 0);
}

// Splits at commas, so "800,600" gives 800 and 600. Each part must start with a number, as
// std::stoi throws otherwise.
std::vector<int> Numbers(const std::string &text)
{
    std::vector<int> numbers;
    std::istringstream input(text);
    std::string part;
    while (std::getline(input, part, ',')) {
        numbers.push_back(std::stoi(part));
    }
    return numbers;
}

// Changes the current user's registry, where the value outlasts the process. "none" deletes it,
// which lets a test cover a system where it was never set.
void WriteAppsUseLightTheme(const std::string &value)
{
    const wchar_t *key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    if (value == "none") {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme");
    } else {
        const DWORD number = static_cast<DWORD>(std::stoul(value));
        RegSetKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme", REG_DWORD, &number, sizeof number);
    }
}

// Runs one action; the next one follows once it is complete (for a call, once its answer has come).
//   geometry                      log the window's geometry and state
//   dpichanged=L,T,R,B            send WM_DPICHANGED suggesting that rectangle, then log the geometry
//   resize=W,H                    resize the window, then log the geometry
//   activate=active|inactive      move the focus to the frame, send WM_ACTIVATE, log where the focus is
//   fontchange                    send WM_FONTCHANGE
//   theme=0|1|none                write AppsUseLightTheme, then send WM_DWMCOLORIZATIONCOLORCHANGED
//   setting=0|1|none,AREA         write AppsUseLightTheme, then send WM_SETTINGCHANGE naming AREA
//   minmax                        send WM_GETMINMAXINFO (sentinel values 1 and 100000) and log the answer
//   call=plugin.method JSON       call a plugin and wait for its answer
//   send=plugin.method JSON       call a plugin and go on without waiting
//   close                         post WM_CLOSE to the window
void RunAction(TavrinViewController_ *controller, const std::string &action)
{
    HWND topLevel = TopLevelOf(controller);
    // Only the first equals sign separates, so JSON arguments may contain more. Without one,
    // substr up to npos keeps the whole text as the name and the value stays empty.
    const std::size_t equals = action.find('=');
    const std::string name = action.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : action.substr(equals + 1);
    AppendTestLog("action " + action);

    if (name == "geometry") {
        LogGeometry(controller, "geometry");
    } else if (name == "dpichanged") {
        const std::vector<int> edges = Numbers(value);
        RECT suggested{edges.at(0), edges.at(1), edges.at(2), edges.at(3)};
        // Sent and not posted, because the message carries a pointer to a local rectangle and the
        // geometry logged next must show the host's reaction. The DPI is always 144, which is 150
        // % of 96.
        SendMessageW(topLevel, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
        LogGeometry(controller, "geometry");
    } else if (name == "resize") {
        const std::vector<int> size = Numbers(value);
        // SWP_NOMOVE makes the zero position meaningless. The size is that of the whole window
        // with its frame, not of the client area.
        SetWindowPos(topLevel, nullptr, 0, 0, size.at(0), size.at(1), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        LogGeometry(controller, "geometry");
    } else if (name == "activate") {
        // Puts the focus on the frame first, so that a host which passes it to the content on
        // activation shows a difference between the two log lines.
        SetFocus(topLevel);
        AppendTestLog("focus-before " + FocusDescription(topLevel, controller->view->window));
        SendMessageW(topLevel, WM_ACTIVATE, value == "inactive" ? WA_INACTIVE : WA_ACTIVE, 0);
        AppendTestLog("focus " + FocusDescription(topLevel, controller->view->window));
    } else if (name == "fontchange") {
        SendMessageW(topLevel, WM_FONTCHANGE, 0, 0);
    } else if (name == "theme") {
        WriteAppsUseLightTheme(value);
        // Sent after the registry write, so a handler that reads the value again finds the new
        // one.
        SendMessageW(topLevel, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    } else if (name == "setting") {
        // "1,Name" writes 1 and names the area Name. Without a comma the whole text is the value
        // and the area is an empty string, not a null pointer.
        const std::size_t comma = value.find(',');
        WriteAppsUseLightTheme(value.substr(0, comma));
        const std::string area = comma == std::string::npos ? "" : value.substr(comma + 1);
        // Widens byte by byte, which is right for ASCII names only. The string must live until
        // SendMessageW returns.
        const std::wstring wideArea(area.begin(), area.end());
        SendMessageW(topLevel, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(wideArea.c_str()));
    } else if (name == "minmax") {
        // Limits that come back as 1 or 100000 were left alone by the receiver; other numbers show
        // what it set.
        MINMAXINFO info{};
        info.ptMinTrackSize = POINT{1, 1};
        info.ptMaxTrackSize = POINT{100000, 100000};
        info.ptMaxSize = POINT{100000, 100000};
        SendMessageW(topLevel, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        std::ostringstream line;
        line << "minmax min=" << info.ptMinTrackSize.x << ',' << info.ptMinTrackSize.y
             << " max=" << info.ptMaxTrackSize.x << ',' << info.ptMaxTrackSize.y;
        AppendTestLog(line.str());
    } else if (name == "call" || name == "send") {
        // The first dot and the first space divide the text. In "window_manager.focus" the dot is
        // at 14 and there is no space, so the method runs to the end and the arguments become
        // "{}".
        const std::size_t dot = value.find('.');
        const std::size_t space = value.find(' ');
        const std::string plugin = value.substr(0, dot);
        const std::string method = value.substr(dot + 1, space - dot - 1);
        const std::string arguments = space == std::string::npos ? "{}" : value.substr(space + 1);
        if (name == "call") {
            CallPlugin(controller, plugin, method, arguments,
                       [controller](bool, const std::string &) { PostNextAction(controller); });
            // The answer's callback posts the next action. Posting here as well would start it
            // before the answer came.
            return;
        }
        CallPlugin(controller, plugin, method, arguments, nullptr);
    } else if (name == "close") {
        // Ends the list: entries after a close are not run.
        PostMessageW(topLevel, WM_CLOSE, 0, 0);
        return;
    } else {
        // An unknown name is logged as an error and the list goes on.
        AppendTestLog("error unknown-action " + action);
    }
    PostNextAction(controller);
}

// The application's start-up on Windows: effects first (awaited), then the window manager; the window
// manager's ready callback shows and focuses the window.
void RunStartupSequence(TavrinViewController_ *controller)
{
    AppendTestLog("startup-begin");
    const std::string options = zelvano::json::ObjectWriter()
                                    .Add("width", 1180)
                                    .Add("height", 760)
                                    .Add("center", true)
                                    .Add("backgroundColor", 0)
                                    .Add("skipTaskbar", false)
                                    .Add("titleBarStyle", "normal")
                                    .Add("windowButtonVisibility", true)
                                    .Finish();
    const std::string effect =
        zelvano::json::ObjectWriter().Add("effect", 3).Add("color", 0).Add("dark", true).Finish();
    // With a start-up sequence set, this is where the action list begins, because FrameDrawn then
    // posts none.
    auto finish = [controller](bool, const std::string &) {
        AppendTestLog("startup-done");
        LogGeometry(controller, "startup-geometry");
        PostNextAction(controller);
    };
    auto showAndFocus = [controller, finish](bool, const std::string &) {
        CallPlugin(controller, "window_manager", "show", "{}", [controller, finish](bool, const std::string &) {
            CallPlugin(controller, "window_manager", "focus", "{}", finish);
        });
    };
    // Each step starts in the answer to the one before, and a failed answer does not stop the
    // chain. The lambdas copy what they use, since they may run after this function has returned.
    CallPlugin(controller, "window_effects", "initialize", "{}", [=](bool, const std::string &) {
        CallPlugin(controller, "window_effects", "setEffect", effect, [=](bool, const std::string &) {
            CallPlugin(controller, "window_manager", "ensureInitialized", "{}", [=](bool, const std::string &) {
                CallPlugin(controller, "window_manager", "waitUntilReadyToShow", options, showAndFocus);
            });
        });
    });
}

// Reached from WM_PAINT and from the message that ForceRedraw posts. The visibility in the log
// shows whether the frame was drawn before the host window was shown.
void FrameDrawn(TavrinViewController_ *controller)
{
    ++controller->frames;
    AppendTestLog("frame " + std::to_string(controller->frames) +
                  " toplevel-visible=" + std::to_string(IsWindowVisible(TopLevelOf(controller)) != FALSE));
    TavrinEngine_ *engine = controller->engine.get();
    if (!engine->nextFrame) {
        return;
    }
    // Copied and cleared before the call, so a callback that registers a new one for the next
    // frame does not have it wiped afterwards.
    const TavrinVoidCallback callback = engine->nextFrame;
    void *userData = engine->nextFrameData;
    engine->nextFrame = nullptr;
    engine->nextFrameData = nullptr;
    if (Setting(L"TAVRIN_STUB_FRAME_THREAD") == "1") {
        AppendTestLog("next-frame-callback thread=render");
        std::thread render([callback, userData] { callback(userData); });
        // The UI thread handles no messages while it waits here, so a callback that sends a
        // message to one of its windows would block both threads for good. It has to post instead.
        render.join();
    } else {
        AppendTestLog("next-frame-callback thread=ui");
        callback(userData);
    }
    // Only a frame that delivered a callback gets this far, so without a registered callback no
    // actions start.
    if (!controller->actionsStarted) {
        controller->actionsStarted = true;
        // With a start-up sequence the actions follow its end.
        const std::string startup = Setting(L"TAVRIN_STUB_STARTUP");
        if (startup == "after-frame") {
            PostMessageW(controller->view->window, startupMessage, 0, 0);
        } else if (startup.empty()) {
            PostNextAction(controller);
        }
    }
}

LRESULT CALLBACK ViewWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    // Null for the parking window, for messages that arrive during creation and after
    // TavrinViewControllerDestroy has cleared it. Default handling covers all three.
    auto *controller = reinterpret_cast<TavrinViewController_ *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!controller) {
        return DefWindowProcW(window, message, wparam, lparam);
    }
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint marks the area as drawn. Without it Windows would keep sending WM_PAINT and
        // the frame count would never settle.
        HDC context = BeginPaint(window, &paint);
        FillRect(context, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        EndPaint(window, &paint);
        FrameDrawn(controller);
        return 0;
    }
    case renderMessage:
        FrameDrawn(controller);
        return 0;
    case startupMessage:
        RunStartupSequence(controller);
        return 0;
    case nextActionMessage:
        // The index moves on before the action runs, so each entry runs once. A message that comes
        // after the last entry does nothing.
        if (controller->nextAction < controller->actions.size()) {
            RunAction(controller, controller->actions[controller->nextAction++]);
        }
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

void RegisterViewClassOnce()
{
    // The static's initialiser runs once per process, as a second registration of the same class
    // name would fail.
    static const bool registered = [] {
        WNDCLASSW viewClass{};
        viewClass.lpfnWndProc = &ViewWindowProc;
        viewClass.hInstance = GetModuleHandleW(nullptr);
        viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        viewClass.lpszClassName = viewClassName;
        return RegisterClassW(&viewClass) != 0;
    }();
    static_cast<void>(registered);
}

// Drops leading spaces and blank entries: "geometry; ;close" gives two actions. A semicolon always
// separates, so the JSON arguments of a call must not contain one.
std::vector<std::string> SplitActions(const std::string &text)
{
    std::vector<std::string> actions;
    std::istringstream input(text);
    std::string action;
    while (std::getline(input, action, ';')) {
        const std::size_t first = action.find_first_not_of(' ');
        if (first != std::string::npos) {
            actions.push_back(action.substr(first));
        }
    }
    return actions;
}

// What the host window's class holds as its background after the plugins went: "none", a live "brush", or a
// "deleted" one (freed by its owner while the class still refers to it).
std::string ClassBackground(HWND topLevel)
{
    const auto brush = reinterpret_cast<HGDIOBJ>(GetClassLongPtrW(topLevel, GCLP_HBRBACKGROUND));
    if (!brush) {
        return "none";
    }
    // GetObjectType returns zero for a handle that no longer names an object, which tells a freed
    // brush from a live one.
    return GetObjectType(brush) == OBJ_BRUSH ? "brush" : "deleted";
}

// Quotes make an empty path ("") look different in the log from one that was not given (null).
std::string PathText(const TavrinPathChar *path)
{
    return path ? zelvano::json::Quote(ToUtf8(path)) : "null";
}

} // namespace

// Plugins are released in the reverse of the order they were asked for, so a later one may still
// rely on an earlier one while it shuts down.
TavrinEngine_::~TavrinEngine_()
{
    for (auto registrar = registrars.rbegin(); registrar != registrars.rend(); ++registrar) {
        if ((*registrar)->release) {
            AppendTestLog("plugin-release " + (*registrar)->name);
            (*registrar)->release((*registrar)->pluginData);
        }
    }
}

extern "C" {

// Logs everything the host passed before the failure switch is looked at, so a run with a failing
// engine still records it. The new engine belongs to the caller.
TAVRIN_API TavrinEngineRef TavrinEngineCreate(const TavrinEngineProject *project)
{
    InstallHooksOnce();
    std::ostringstream line;
    line << "engine-create struct-size=" << project->structSize << " assets=" << PathText(project->assetsPath)
         << " icu=" << PathText(project->icuDataPath) << " app=" << PathText(project->appLibraryPath)
         << " entry=" << (project->entryPoint ? zelvano::json::Quote(project->entryPoint) : "null")
         << " argc=" << project->argumentCount << " argv=" << (project->arguments ? "set" : "null")
         << " switches=" << project->switchCount;
    AppendTestLog(line.str());
    // A count without an array logs no entries; the summary line above then shows the count beside
    // "null".
    for (int i = 0; i < project->argumentCount && project->arguments; ++i) {
        AppendTestLog("argument " + std::to_string(i) + " " + zelvano::json::Quote(project->arguments[i]));
    }
    for (int i = 0; i < project->switchCount && project->switches; ++i) {
        AppendTestLog("switch " + std::to_string(i) + " " + zelvano::json::Quote(project->switches[i]));
    }
    AppendTestLog("console window=" + std::to_string(GetConsoleWindow() != nullptr) +
                  " stdout=" + zelvano::testing::DescriptorKind(1) + " stderr=" + zelvano::testing::DescriptorKind(2));
    if (Setting(L"TAVRIN_STUB_FAIL") == "engine") {
        AppendTestLog("engine-create-failed");
        return nullptr;
    }
    return new TavrinEngine_;
}

// Only for an engine that was never handed to TavrinViewControllerCreate. That call takes
// ownership even when it fails, so destroying the engine afterwards would free it twice.
TAVRIN_API void TavrinEngineDestroy(TavrinEngineRef engine)
{
    AppendTestLog("engine-destroy");
    delete engine;
}

// The same name always gets the same registrar. The list holds pointers, so registrars given out
// earlier stay valid as it grows.
TAVRIN_API TavrinPluginRegistrarRef TavrinEngineGetRegistrarForPlugin(TavrinEngineRef engine, const char *pluginName)
{
    AppendTestLog(std::string("registrar ") + pluginName);
    for (const auto &registrar : engine->registrars) {
        if (registrar->name == pluginName) {
            return registrar.get();
        }
    }
    auto registrar = std::make_unique<TavrinPluginRegistrar_>();
    registrar->engine = engine;
    registrar->name = pluginName;
    engine->registrars.push_back(std::move(registrar));
    return engine->registrars.back().get();
}

TAVRIN_API void TavrinEngineSetNextFrameCallback(TavrinEngineRef engine, TavrinVoidCallback callback, void *userData)
{
    AppendTestLog("set-next-frame-callback");
    engine->nextFrame = callback;
    engine->nextFrameData = userData;
}

TAVRIN_API void TavrinEngineReloadSystemFonts(TavrinEngineRef)
{
    AppendTestLog("reload-system-fonts");
}

TAVRIN_API TavrinViewControllerRef TavrinViewControllerCreate(int width, int height, TavrinEngineRef engine)
{
    AppendTestLog("view-controller-create width=" + std::to_string(width) + " height=" + std::to_string(height));
    // Ownership is taken before anything can fail, so the failure return below also destroys the
    // engine and releases its plugins.
    std::unique_ptr<TavrinEngine_> owned(engine);
    if (Setting(L"TAVRIN_STUB_FAIL") == "view-controller") {
        AppendTestLog("view-controller-create-failed");
        return nullptr;
    }
    RegisterViewClassOnce();
    auto controller = std::make_unique<TavrinViewController_>();
    controller->engine = std::move(owned);
    controller->engine->controller = controller.get();
    controller->view = std::make_unique<TavrinView_>();
    controller->actions = SplitActions(Setting(L"TAVRIN_STUB_ACTIONS"));
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // A child window needs a parent from the start. This one is created without WS_VISIBLE, so the
    // view stays unseen until the host moves it into its own window.
    controller->view->parking =
        CreateWindowExW(0, viewClassName, L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr, instance, nullptr);
    controller->view->window = CreateWindowExW(0, viewClassName, L"view", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                               controller->view->parking, nullptr, instance, nullptr);
    // Set once both windows exist. From here on, messages to the view reach the controller.
    SetWindowLongPtrW(controller->view->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller.get()));
    if (Setting(L"TAVRIN_STUB_STARTUP") == "1") {
        PostMessageW(controller->view->window, startupMessage, 0, 0);
    }
    return controller.release();
}

// The order matters: find the top-level window, silence waiting calls, destroy the windows,
// release the plugins, then look at the class background they leave behind.
TAVRIN_API void TavrinViewControllerDestroy(TavrinViewControllerRef controller)
{
    AppendTestLog("view-controller-destroy");
    // Looked up through the view window, so it has to come before that window is destroyed.
    HWND topLevel = TopLevelOf(controller);
    for (auto &[id, call] : State().pending) {
        if (call.owner == controller) {
            // The entry stays so that a late answer is still recognised and logged, but the
            // callback goes because it holds the controller about to be freed.
            call.done = nullptr;
        }
    }
    if (controller->view) {
        // Cleared first, so messages sent while the window is being destroyed get default handling
        // and draw no more frames.
        SetWindowLongPtrW(controller->view->window, GWLP_USERDATA, 0);
        DestroyWindow(controller->view->window);
        DestroyWindow(controller->view->parking);
    }
    // Plugins are released while the controller still exists, since their release code may ask the
    // registrar for the view or window.
    controller->engine.reset();
    // If the host never adopted the view, the root was the parking window, which is gone by now;
    // IsWindow then skips the line.
    if (topLevel && IsWindow(topLevel)) {
        AppendTestLog("class-background " + ClassBackground(topLevel));
    }
    delete controller;
}

TAVRIN_API TavrinEngineRef TavrinViewControllerGetEngine(TavrinViewControllerRef controller)
{
    return controller->engine.get();
}

TAVRIN_API TavrinViewRef TavrinViewControllerGetView(TavrinViewControllerRef controller)
{
    if (Setting(L"TAVRIN_STUB_FAIL") == "view") {
        AppendTestLog("view-missing");
        return nullptr;
    }
    return controller->view.get();
}

// Posted, so the call returns before the frame is drawn. It works for a hidden window, which gets
// no WM_PAINT.
TAVRIN_API void TavrinViewControllerForceRedraw(TavrinViewControllerRef controller)
{
    AppendTestLog("force-redraw");
    PostMessageW(controller->view->window, renderMessage, 0, 0);
}

// Accepts the null view that TavrinViewControllerGetView returns in its failure case and passes
// the null on.
TAVRIN_API TavrinNativeWindow TavrinViewGetNativeWindow(TavrinViewRef view)
{
    return view ? view->window : nullptr;
}

TAVRIN_API bool TavrinViewControllerHandleTopLevelWindowProc(TavrinViewControllerRef, HWND, UINT message, WPARAM,
                                                             LPARAM, LRESULT *result)
{
    // Only these messages are logged, which keeps frequent ones out of the log. Logging does not
    // claim a message.
    switch (message) {
    case WM_FONTCHANGE:
    case WM_SIZE:
    case WM_DPICHANGED:
    case WM_ACTIVATE:
    case WM_DWMCOLORIZATIONCOLORCHANGED:
    case WM_DESTROY:
        AppendTestLog("engine-message " + std::to_string(message));
        break;
    default:
        break;
    }
    const std::string claim = Setting(L"TAVRIN_STUB_CLAIM");
    // Base 0 reads decimal and hexadecimal alike, so 29 and 0x1D both claim WM_FONTCHANGE. On true
    // the result is 0; on false it is left untouched.
    if (!claim.empty() && std::stoul(claim, nullptr, 0) == message) {
        AppendTestLog("engine-claimed " + std::to_string(message));
        *result = 0;
        return true;
    }
    return false;
}

// May be called before the engine exists, so it installs the hooks as well. If the query fails,
// the answer is 96, which means 100 %.
TAVRIN_API UINT TavrinGetDpiForMonitor(HMONITOR monitor)
{
    InstallHooksOnce();
    UINT dpiX = 96;
    UINT dpiY = 96;
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) {
        dpiX = 96;
    }
    AppendTestLog("dpi-for-monitor " + std::to_string(dpiX));
    return dpiX;
}

TAVRIN_API void TavrinEngineResyncOutputStreams(void)
{
    AppendTestLog("resync-output-streams console-window=" + std::to_string(GetConsoleWindow() != nullptr) +
                  " stdout=" + zelvano::testing::DescriptorKind(1) + " stderr=" + zelvano::testing::DescriptorKind(2));
}

TAVRIN_API void TavrinRegistrarSetMethodHandler(TavrinPluginRegistrarRef registrar, TavrinMethodHandler handler,
                                                void *pluginData, TavrinVoidCallback release)
{
    AppendTestLog("method-handler " + registrar->name);
    registrar->handler = handler;
    registrar->pluginData = pluginData;
    registrar->release = release;
}

// Null until a view controller has taken the engine, so a plugin registered earlier has to cope
// without a view.
TAVRIN_API TavrinViewRef TavrinRegistrarGetView(TavrinPluginRegistrarRef registrar)
{
    return registrar->engine->controller ? registrar->engine->controller->view.get() : nullptr;
}

TAVRIN_API TavrinNativeWindow TavrinRegistrarGetTopLevelWindow(TavrinPluginRegistrarRef registrar)
{
    return TopLevelOf(registrar->engine->controller);
}

} // extern "C"

// At the end of the process: a quit message still waiting means one was posted after the loop had ended.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processEnding)
{
    StubState &state = State();
    // processEnding is non-null only when the process ends, not when the library is unloaded.
    // PeekMessageW reads the calling thread's queue, so the check makes sense on the UI thread
    // alone. Without a log uiThread is 0 and the block is skipped.
    if (reason == DLL_PROCESS_DETACH && processEnding && state.uiThread == GetCurrentThreadId()) {
        // Unhooked first: the look below must not count as a quit message read by the host.
        UnhookWindowsHookEx(state.callHook);
        UnhookWindowsHookEx(state.messageHook);
        MSG message;
        if (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
            AppendTestLog("quit-pending-at-exit " + std::to_string(message.wParam));
        }
        AppendTestLog("process-exit");
    }
    return TRUE;
}
