// The Windows host's test cases, run under Wine: host_tests.exe CASE runs one case and exits 0 when it passes.
//
// Most cases start Zelvano.exe with the test engine beside it (see stub_engine.cpp) and check what the engine
// logged; a few exercise the host's parts in this process. Other modes:
//   host_tests.exe --list                 the case names
//   host_tests.exe --check-list NAMES...  fails unless NAMES are exactly the case names (the ctest list)
//   host_tests.exe record-url URL         writes URL to the file named by ZELVANO_RECORD_URL_FILE (a URL handler)

#include "check.h"
#include "command_line.h"
#include "container_rules.h"
#include "host_run.h"
#include "test_log.h"
#include "win32_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <flat_json.h>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <tavrin/tavrin_engine.h>

namespace zelvano::testing {
namespace {

using host::Win32Window;
using json::ObjectWriter;
using json::Quote;

// Runs one named test case per process and turns its failed checks into the exit code: wmain looks
// the name up in the case table, hands the function a Checker and asks that object for the count
// at the end. Cases about the host process describe a run with Launch, send the test engine a
// script of actions through environment variables, wait in RunHost, and then compare log lines,
// their fields and their order. Other cases call host or engine functions directly or read the
// built program file. Registry settings reach the host from outside, so the object holding such a
// setting has to stay alive until RunHost has returned.
constexpr const char *hostClass = "TAVRIN_RUNNER_WIN32_WINDOW";

// Builds the description of one run from the parts that vary. Members not set here keep the
// defaults of HostLaunch; RevealAndClose, TitleBarTheme and DebugConsole change the returned value
// further before they pass it to RunHost.
HostLaunch Launch(std::wstring arguments, std::vector<std::pair<std::wstring, std::wstring>> environment,
                  std::optional<WORD> showCommand = std::nullopt)
{
    HostLaunch launch;
    launch.arguments = std::move(arguments);
    launch.environment = std::move(environment);
    launch.showCommand = showCommand;
    return launch;
}

// Attaches the run's log and standard error to the checker and checks that the host ended with `exitCode`.
void ExpectEnded(Checker &check, const HostOutcome &outcome, DWORD exitCode)
{
    // The log and standard error are attached before the first check below, so they already belong
    // to the checker when a check fails. A second call in the same case, as in the loops over
    // rows, attaches the text of the newer run.
    check.AttachContext("log:\n" + outcome.log.Text() + "stderr:\n" + outcome.standardError);
    // The exit code is compared only for a host that ended by itself; for another one the number
    // would say nothing about the host.
    if (check.Check(outcome.ended, "the host ends by itself")) {
        check.Equal(outcome.exitCode, exitCode, "exit code");
    }
    // Wine writes a line starting with these words to standard error when a program dies of an
    // exception that nothing handled, so a crash is reported as such even where the exit code
    // looks plausible.
    check.Check(outcome.standardError.find("wine: Unhandled") == std::string::npos, "no unhandled exception");
    check.Equal(outcome.log.Count("error "), std::size_t{0}, "test engine errors (second replies, bad actions)");
}

// Takes the line number `nth`, counted from zero, among the lines that start with `prefix`, and
// splits it into its fields. When there is no such line the map is empty, which is why callers ask
// count before at. The space at the end of a prefix matters: "focus " does not match a
// "focus-before " line.
std::map<std::string, std::string> FieldsOf(const HostLog &log, std::string_view prefix, std::size_t nth = 0)
{
    const std::vector<std::string> lines = log.All(prefix);
    return nth < lines.size() ? HostLog::Fields(lines[nth]) : std::map<std::string, std::string>{};
}

// Writes a rectangle in the form the log uses for geometry fields. The last two values are width
// and height, so a caller holding a RECT has to subtract first: 100,50,900,650 as edges becomes
// "100,50,800,600".
std::string RectText(long left, long top, long width, long height)
{
    return std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(width) + "," +
           std::to_string(height);
}

// "x,y,w,h" of a geometry field as numbers.
std::vector<long> Numbers(const std::string &text)
{
    std::vector<long> numbers;
    std::size_t start = 0;
    // For "10,10,1280,720" the commas are found at 2, 5 and 10; the last round starts at 11, finds
    // no comma, and the huge count given to substr is cut at the end of the text. An empty text
    // gives an empty vector, so callers that index the result pass "0,0,0,0" in place of a missing
    // field. Text that is no number makes std::stol throw.
    while (start <= text.size() && !text.empty()) {
        const std::size_t comma = text.find(',', start);
        numbers.push_back(std::stol(text.substr(start, comma - start)));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return numbers;
}

// The content window fills the client area exactly.
void ExpectContentFillsClient(Checker &check, const std::map<std::string, std::string> &geometry)
{
    // The zeros stand in for a missing field so that at(2) and at(3) cannot throw. A missing
    // geometry line still fails below, because "" is compared with "0,0,0,0".
    const std::vector<long> client = Numbers(geometry.count("client") ? geometry.at("client") : "0,0,0,0");
    // The content rectangle is logged relative to the client area, so filling it means starting at
    // 0,0 with the client's width and height.
    check.Equal(geometry.count("content") ? geometry.at("content") : "", RectText(0, 0, client.at(2), client.at(3)),
                "content rectangle equals the client area");
    check.Equal(geometry.count("content-parent") ? geometry.at("content-parent") : "", "1",
                "content is a child of the host window");
}

// ---- pure host functions, in this process ----

void WideToUtf8Conversion(Checker &check)
{
    // A row needs three kinds of input: a null pointer, an empty string and text. The optional
    // keeps the first two apart, and a plain wstring could not.
    struct Row {
        const char *name;
        std::optional<std::wstring> text; // nothing: a null pointer
        std::string expected;
    };
    // The valid pair combines as 0x10000 + (0x3C << 10) + 0x337 = 0x1F337, which is four bytes in
    // UTF-8. One unpaired surrogate anywhere empties the whole result: the letters beside it are
    // dropped too, and no replacement character appears.
    const std::vector<Row> rows = {
        {"null", std::nullopt, ""},
        {"empty", std::wstring(), ""},
        {"ASCII", L"one", "one"},
        {"Latin-1", L"Z\u00e9lvano", "Z\xc3\xa9lvano"},
        {"surrogate pair", std::wstring{0xD83C, 0xDF37}, "\xf0\x9f\x8c\xb7"},
        {"unpaired high surrogate at the end", std::wstring{L'a', 0xD800}, ""},
        {"unpaired high surrogate before a letter", std::wstring{0xD800, L'b'}, ""},
        {"unpaired low surrogate", std::wstring{L'a', 0xDC00, L'b'}, ""},
        {"pair in the wrong order", std::wstring{0xDF37, 0xD83C}, ""},
    };
    for (const Row &row : rows) {
        check.Section(row.name);
        check.Equal(host::WideToUtf8(row.text ? row.text->c_str() : nullptr), row.expected, "WideToUtf8");
    }
}

// ---- Win32Window, in this process ----

bool WindowClassRegistered()
{
    // GetClassInfoExW needs the size of the structure filled in before the call. The lookup uses
    // this program's own module handle, so it finds a class that was registered under that same
    // handle.
    WNDCLASSEXW info{};
    info.cbSize = sizeof info;
    return GetClassInfoExW(GetModuleHandleW(nullptr), Win32Window::windowClassName, &info) != FALSE;
}

// Quit messages waiting in this thread's queue, with their codes.
std::vector<WPARAM> TakeQuitMessages()
{
    // Taking the messages also removes them. Callers use that in two ways: once to clear what
    // earlier sections left behind, and again to show that nothing new has been posted.
    std::vector<WPARAM> codes;
    MSG message;
    // PostQuitMessage sets a flag rather than queueing a message, so a second look finds none.
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        codes.push_back(message.wParam);
    }
    return codes;
}

// The sections run on this thread without a message loop and rely on messages that Windows sends
// directly during a call. Each block ends the life of its window objects before the next section
// starts. The first section depends on that order: it expects no window class at its beginning, so
// no other Win32Window may be alive then.
void WindowObjectLifetime(Checker &check)
{
    check.Section("window class follows the window objects");
    {
        auto first = std::make_unique<Win32Window>();
        auto second = std::make_unique<Win32Window>();
        // Both objects exist at this point, so this shows that OpenWindow registers the class and
        // construction alone does not.
        check.Check(!WindowClassRegistered(), "no window class before the first window is opened");
        check.Check(first->OpenWindow(L"first", {10, 10}, {300, 200}), "first window opens");
        check.Check(second->OpenWindow(L"second", {20, 20}, {300, 200}), "second window opens");
        check.Check(WindowClassRegistered(), "window class registered while windows exist");
        // Destroying the objects one by one separates two rules: the class must survive while the
        // second window still uses it, and it must go together with the last object.
        first.reset();
        check.Check(WindowClassRegistered(), "window class kept while one window object is alive");
        second.reset();
        check.Check(!WindowClassRegistered(), "window class unregistered with the last window object");
    }

    check.Section("opened hidden, revealed in the normal state");
    {
        Win32Window window;
        check.Check(window.OpenWindow(L"hidden", {10, 10}, {300, 200}), "window opens");
        check.Check(!IsWindowVisible(window.NativeWindow()), "window hidden after opening");
        // The result of Reveal tells whether the window was visible before the call, so the first
        // call on a freshly opened window gives false.
        check.Check(!window.Reveal(), "Reveal reports the window was hidden before");
        check.Check(IsWindowVisible(window.NativeWindow()) && !IsZoomed(window.NativeWindow()) &&
                        !IsIconic(window.NativeWindow()),
                    "window shown in the normal state");
    }

    check.Section("a window maximised while hidden is revealed in the normal state");
    {
        Win32Window window;
        window.OpenWindow(L"maximised", {10, 10}, {300, 200});
        // Hiding a maximised window leaves its maximised state in place, so simply making it
        // visible again would bring it back maximised. The check below shows that Reveal restores
        // the normal state as well.
        ShowWindow(window.NativeWindow(), SW_MAXIMIZE);
        ShowWindow(window.NativeWindow(), SW_HIDE);
        window.Reveal();
        check.Check(IsWindowVisible(window.NativeWindow()) && !IsZoomed(window.NativeWindow()), "shown, not maximised");
    }

    check.Section("opening again replaces the native window");
    {
        Win32Window window;
        window.OpenWindow(L"one", {10, 10}, {300, 200});
        // The handle has to be kept before the second open, because NativeWindow returns the new
        // window afterwards.
        HWND earlier = window.NativeWindow();
        check.Check(window.OpenWindow(L"two", {10, 10}, {300, 200}), "second open succeeds");
        check.Check(!IsWindow(earlier), "the earlier native window is destroyed");
        check.Check(IsWindow(window.NativeWindow()) && window.NativeWindow() != earlier, "a new native window exists");
    }

    // With exit-on-close set, destroying the native window must post exactly one quit message
    // carrying code 0; without it there must be none.
    struct QuitRow {
        const char *name;
        bool exitOnClose;
        std::vector<WPARAM> expected;
    };
    const std::vector<QuitRow> quitRows = {
        {"destroying the window posts one quit with code 0", true, {0}},
        {"no quit without exit-on-close", false, {}},
    };
    for (const QuitRow &row : quitRows) {
        check.Section(row.name);
        // Empties the queue of quit messages from earlier sections or rows, so that the counts
        // below belong to this window alone.
        TakeQuitMessages();
        {
            Win32Window window;
            window.OpenWindow(L"quit", {10, 10}, {300, 200});
            window.SetExitOnClose(row.exitOnClose);
            // DestroyWindow sends WM_DESTROY before it returns, so the cleared handle and the
            // posted quit can be checked at once without pumping messages. The exit-on-close flag
            // must therefore be set before this call.
            DestroyWindow(window.NativeWindow());
            check.Check(window.NativeWindow() == nullptr, "native window handle cleared by WM_DESTROY");
            check.Equal(TakeQuitMessages(), row.expected, "quit messages after the window was destroyed");
        }
        // The window object has now been destructed after its native window was already gone. Its
        // clean-up must not post a second quit message.
        check.Equal(TakeQuitMessages(), std::vector<WPARAM>{}, "quit messages after the window object went");
    }

    check.Section("the window's user-data slot is cleared with its last message");
    {
        // What the slot of a host window held when its WM_NCDESTROY had been handled.
        static std::vector<LONG_PTR> slotsAfterLastMessage;
        // A lambda that is passed as a HOOKPROC cannot capture, so it reaches the vector as a
        // static variable. A static outlives the block, hence the clearing before use.
        slotsAfterLastMessage.clear();
        const HOOKPROC afterMessage = [](int code, WPARAM wparam, LPARAM lparam) noexcept -> LRESULT {
            const auto *sent = reinterpret_cast<const CWPRETSTRUCT *>(lparam);
            // The hook sees messages for the other windows of this thread as well; the class name
            // limits the record to host windows.
            if (code == HC_ACTION && sent->message == WM_NCDESTROY && WindowClassOf(sent->hwnd) == hostClass) {
                slotsAfterLastMessage.push_back(GetWindowLongPtrW(sent->hwnd, GWLP_USERDATA));
            }
            return CallNextHookEx(nullptr, code, wparam, lparam);
        };
        // A WH_CALLWNDPROCRET hook runs after the window procedure has dealt with the message, so
        // it reads what the procedure left in the slot. A hook called before the procedure would
        // still find the object pointer there. Passing the current thread's id keeps the hook to
        // this thread.
        HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, afterMessage, nullptr, GetCurrentThreadId());
        {
            Win32Window window;
            window.OpenWindow(L"slot", {10, 10}, {300, 200});
            check.Check(GetWindowLongPtrW(window.NativeWindow(), GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(&window),
                        "the slot holds the object while the window lives");
        }
        // The hook is removed only after the inner block, because the window's last message is
        // sent when the object goes out of scope there. The expected list holds a single zero: one
        // window, one WM_NCDESTROY, an empty slot.
        UnhookWindowsHookEx(hook);
        check.Equal(slotsAfterLastMessage, std::vector<LONG_PTR>{0}, "slot after WM_NCDESTROY");
    }

    check.Section("content window attached and kept filling the client area");
    {
        Win32Window window;
        window.OpenWindow(L"content", {10, 10}, {400, 300});
        // A child window cannot be created without a parent, so the content starts under a
        // separate popup. That also makes AttachContent do real work: it has to move the child
        // from one parent to another.
        HWND holder = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
        HWND child =
            CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, holder, nullptr, nullptr, nullptr);
        window.AttachContent(child);
        // The size 0,0 is a marker for the state right after attaching, where no resize is sent.
        // The other two sizes first enlarge and then shrink the window, so the content has to
        // follow in both directions.
        for (const SIZE size : {SIZE{0, 0}, SIZE{640, 480}, SIZE{250, 180}}) {
            if (size.cx > 0) {
                SetWindowPos(window.NativeWindow(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
            }
            RECT client = window.ClientRect();
            RECT content{};
            GetWindowRect(child, &content);
            // With a count of 2 the rectangle is converted as two points, its top left and bottom
            // right corners, from screen to client coordinates. The client rectangle starts at
            // 0,0, so its right and bottom edges are its width and height.
            MapWindowPoints(HWND_DESKTOP, window.NativeWindow(), reinterpret_cast<POINT *>(&content), 2);
            check.Check(GetParent(child) == window.NativeWindow(), "content is a child of the window");
            check.Equal(RectText(content.left, content.top, content.right - content.left, content.bottom - content.top),
                        RectText(0, 0, client.right, client.bottom), "content fills the client area");
        }
        // The child has left the holder and now goes with the window, so only the holder needs to
        // be destroyed here.
        DestroyWindow(holder);
    }
}

// ---- the host process ----

void Arguments(Checker &check)
{
    // The command tail is the raw text after the program name; the expected values are the UTF-8
    // arguments that should reach the entry point after splitting and conversion.
    struct Row {
        const char *name;
        std::wstring commandTail;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"plain", L"one two", {"one", "two"}},
        {"quoted phrase", L"one \"two words\"", {"one", "two words"}},
        {"none", L"", {}},
        {"unpaired surrogate keeps the positions",
         std::wstring(L"alpha b") + wchar_t(0xD800) + L"c gamma",
         {"alpha", "", "gamma"}},
        {"non-ASCII", L"Z\u00e9lvano \U0001F337", {"Z\xc3\xa9lvano", "\xf0\x9f\x8c\xb7"}},
    };
    for (const Row &row : rows) {
        check.Section(row.name);
        const HostOutcome outcome = RunHost(Launch(row.commandTail, {{L"TAVRIN_STUB_ACTIONS", L"close"}}));
        ExpectEnded(check, outcome, 0);
        const auto engine = FieldsOf(outcome.log, "engine-create ");
        check.Equal(engine.count("argc") ? engine.at("argc") : "", std::to_string(row.expected.size()), "argc");
        // Without arguments the engine must receive a null vector together with argc 0, not a
        // pointer to an empty list.
        check.Equal(engine.count("argv") ? engine.at("argv") : "", row.expected.empty() ? "null" : "set",
                    "argument vector");
        // The expected lines carry index and quoted text, for example: argument 1 "two words".
        // Comparing whole lists also catches surplus lines, missing lines and a wrong order.
        std::vector<std::string> expectedLines;
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            expectedLines.push_back("argument " + std::to_string(i) + " " + Quote(row.expected[i]));
        }
        check.Equal(outcome.log.All("argument "), expectedLines, "entry-point arguments");
        // Quote is applied to the expected paths because the log writes them quoted, with their
        // backslashes escaped; FieldsOf hands such a value back as it stands in the log.
        check.Equal(engine.count("assets") ? engine.at("assets") : "", Quote("data\\tavrin_assets"), "asset folder");
        check.Equal(engine.count("icu") ? engine.at("icu") : "", Quote("data\\icudtl.dat"), "ICU data file");
        check.Equal(engine.count("app") ? engine.at("app") : "", Quote("data\\app.so"), "application library");
        check.Equal(engine.count("entry") ? engine.at("entry") : "", Quote(""), "entry-point name");
        check.Equal(engine.count("switches") ? engine.at("switches") : "", "0", "engine switches");
        // The expected size comes from the engine header this driver was compiled with, so host
        // and driver have to be built against the same definition of TavrinEngineProject.
        check.Equal(engine.count("struct-size") ? engine.at("struct-size") : "",
                    std::to_string(sizeof(TavrinEngineProject)), "project structure size");
    }
}

// Checks that the start position and size are scaled from 96 DPI, and that the view is created at
// the size of the client area instead of the larger outer frame.
void Geometry(Checker &check)
{
    struct Row {
        DWORD dpi;
        std::string window; // x,y,width,height of the outer frame
    };
    // The values follow from 10,10,1280,720 multiplied by dpi / 96. At 108 DPI the factor is
    // 1.125, giving 1440 x 810 with an origin of 11.25, which becomes 11. At 120 DPI the origin is
    // 12.5 and becomes 12, so the fraction is dropped, not rounded up.
    const std::vector<Row> rows = {
        {96, "10,10,1280,720"},
        {108, "11,11,1440,810"},
        {120, "12,12,1600,900"},
        {144, "15,15,1920,1080"},
    };
    for (const Row &row : rows) {
        check.Section("LogPixels " + std::to_string(row.dpi));
        // The variable is not read again, but it must stay: it holds the DPI setting for the
        // duration of this row's run.
        const RegistryOverride dpi = OverrideDpi(row.dpi);
        const HostOutcome outcome = RunHost(Launch(L"", {{L"TAVRIN_STUB_ACTIONS", L"geometry;close"}}));
        ExpectEnded(check, outcome, 0);
        // Only the first query is compared, since the start position is scaled from that answer;
        // the host may ask again later.
        check.Equal(outcome.log.All("dpi-for-monitor ").size() > 0 ? outcome.log.All("dpi-for-monitor ").front() : "",
                    "dpi-for-monitor " + std::to_string(row.dpi), "DPI asked for the origin's monitor");
        const auto geometry = FieldsOf(outcome.log, "geometry ");
        check.Equal(geometry.count("window") ? geometry.at("window") : "", row.window, "outer frame");
        const auto view = FieldsOf(outcome.log, "view-controller-create ");
        const std::vector<long> client = Numbers(geometry.count("client") ? geometry.at("client") : "0,0,0,0");
        // The size given to the view controller is compared with the client area logged later by
        // the geometry action, which holds because the script does not resize the window in
        // between.
        check.Equal(view.count("width") ? view.at("width") : "", std::to_string(client.at(2)),
                    "view width is the client width");
        check.Equal(view.count("height") ? view.at("height") : "", std::to_string(client.at(3)),
                    "view height is the client height");
        ExpectContentFillsClient(check, geometry);
        check.Equal(geometry.count("class") ? geometry.at("class") : "", hostClass, "window class");
        check.Equal(geometry.count("class-icon") ? geometry.at("class-icon") : "", "1", "class has the program's icon");
    }
}

// Follows one normal run from registering the plugins to the end of the process. Most checks
// compare positions in the log, so they test the order of events as well as their presence.
void RevealAndClose(Checker &check)
{
    struct Row {
        const char *name;
        std::optional<WORD> showCommand;
        bool renderThread;
    };
    // The maximised and minimised rows expect the same result as the default one: the show command
    // of the parent process has no effect on the window, which appears in the normal state. The
    // last row reports the frame from another thread while the UI thread waits for it, so a host
    // that waited on the UI thread inside the callback would hang.
    const std::vector<Row> rows = {
        {"default show command", std::nullopt, false},
        {"started maximised", WORD{SW_SHOWMAXIMIZED}, false},
        {"started minimised", WORD{SW_SHOWMINIMIZED}, false},
        {"frame reported from a render thread joined by the UI thread", std::nullopt, true},
    };
    // The order is part of the test. It must match the order in which the host registers its
    // plugins, and the release check further down reads the same list backwards.
    const std::vector<std::string> plugins = {"desktop_window_sizing", "window_effects", "screen_info",
                                              "system_theme",          "url_launcher",   "window_manager"};
    for (const Row &row : rows) {
        check.Section(row.name);
        HostLaunch launch = Launch(L"", {{L"TAVRIN_STUB_ACTIONS", L"geometry;close"}}, row.showCommand);
        if (row.renderThread) {
            launch.environment.emplace_back(L"TAVRIN_STUB_FRAME_THREAD", L"1");
        }
        const HostOutcome outcome = RunHost(launch);
        ExpectEnded(check, outcome, 0);
        const HostLog &log = outcome.log;

        // The two lines of a plugin must stand next to each other: its registrar is obtained and
        // its method handler set before the next plugin has its turn.
        std::vector<std::string> registrations;
        for (const std::string &plugin : plugins) {
            registrations.push_back("registrar " + plugin);
            registrations.push_back("method-handler " + plugin);
        }
        std::vector<std::string> logged;
        // The log is walked by hand because two kinds of line are wanted in their common order;
        // two separate queries by prefix would lose how they alternate.
        for (const std::string &line : log.Lines()) {
            if (line.rfind("registrar ", 0) == 0 || line.rfind("method-handler ", 0) == 0) {
                logged.push_back(line);
            }
        }
        check.Equal(logged, registrations, "plugins registered once each, in order");

        const auto callbackSet = log.Find("set-next-frame-callback");
        const auto lastRegistration = log.Find("method-handler window_manager");
        const auto callback = log.Find("next-frame-callback");
        const auto shown = log.Find("shown");
        // The handler of window_manager is the last registration, so a callback line after it
        // comes after the whole list. The results of Find are tested before they are dereferenced,
        // so a missing line fails the check and does not crash the driver.
        check.Check(lastRegistration && callbackSet && *lastRegistration < *callbackSet,
                    "next-frame callback set after the plugins are registered");
        // The second argument makes the search start at the callback line, so a redraw forced
        // earlier would not satisfy this check. If the callback line is missing, the search starts
        // at the beginning; the check above has failed by then.
        check.Check(log.Find("force-redraw", callbackSet.value_or(0)).has_value(), "redraw forced after that");
        check.Equal(log.All("frame ").empty() ? "" : log.All("frame ").front(), "frame 1 toplevel-visible=0",
                    "first frame drawn while the window is hidden");
        check.Check(callback && shown && *callback < *shown, "window shown only after the first frame");
        check.Equal(log.Count("shown"), std::size_t{1}, "window shown once");
        const auto geometry = FieldsOf(log, "geometry ");
        check.Equal(geometry.count("visible") ? geometry.at("visible") : "", "1", "visible");
        check.Equal(geometry.count("zoomed") ? geometry.at("zoomed") : "", "0", "not maximised");
        check.Equal(geometry.count("iconic") ? geometry.at("iconic") : "", "0", "not minimised");

        // The query matches by prefix, so it collects quit lines with whatever code they carry. A
        // second quit, or one with another code, would make the lists differ.
        check.Equal(log.All("quit"), std::vector<std::string>{"quit 0"}, "one quit message, code 0, no other left");
        const auto destroyed = log.Find("view-controller-destroy");
        const auto quit = log.Find("quit 0");
        check.Check(destroyed && quit && *destroyed < *quit, "engine stopped before the quit message is read");
        std::vector<std::string> released;
        // Plugins are expected to be released in reverse order of registration: window_manager
        // first and desktop_window_sizing last.
        for (auto plugin = plugins.rbegin(); plugin != plugins.rend(); ++plugin) {
            released.push_back("plugin-release " + *plugin);
        }
        check.Equal(log.All("plugin-release "), released, "every plugin released with the engine");
        check.Check(log.Find("process-exit").has_value(), "process ended normally");
    }
}

// Lets the test engine refuse at three stages of start-up. The host must then leave with code 1
// without showing a window, registering a plugin or entering its message loop, and must still take
// down what had already been made.
void EngineFailure(Checker &check)
{
    // The flag marks the one stage at which a view controller already exists. In the "view" row
    // the controller was created but has no view, so exactly one destroy line is expected; in the
    // other rows there is nothing to destroy.
    struct Row {
        const char *failure;
        bool viewControllerMade;
    };
    for (const Row &row : {Row{"engine", false}, Row{"view-controller", false}, Row{"view", true}}) {
        check.Section(std::string("no ") + row.failure);
        // Widens the name character by character, which is correct here because the three names
        // are plain ASCII.
        const std::wstring failure = std::wstring(row.failure, row.failure + std::strlen(row.failure));
        const HostOutcome outcome =
            RunHost(Launch(L"", {{L"TAVRIN_STUB_FAIL", failure}, {L"TAVRIN_STUB_ACTIONS", L"close"}}));
        ExpectEnded(check, outcome, 1);
        const HostLog &log = outcome.log;
        // The DPI query is made while the native window is being opened, so its line shows that
        // the host got that far before it gave up.
        check.Check(log.Find("dpi-for-monitor").has_value(), "the native window was being opened");
        check.Equal(log.Count("shown"), std::size_t{0}, "window never shown");
        check.Equal(log.Count("registrar "), std::size_t{0}, "no plugin registered");
        check.Equal(log.Count("set-next-frame-callback"), std::size_t{0}, "no next-frame callback");
        check.Equal(log.Count("quit"), std::size_t{0}, "no message loop, no quit message");
        check.Equal(log.Count("view-controller-destroy"), std::size_t{row.viewControllerMade ? 1u : 0u},
                    "a view controller that was made is destroyed");
        check.Check(log.Find("process-exit").has_value(), "process ended normally");
    }
}

// Follows the dark-mode value that reaches the title bar. The registry value says whether apps use
// the light theme, while the window attribute says whether the frame is dark, so the two are
// inverted: 0 in the registry becomes 1 for the title bar.
void TitleBarTheme(Checker &check)
{
    const std::wstring personalize = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    struct Row {
        const char *name;
        // The setting is a function so that the registry changes when its row runs, not while the
        // table is being built. If the table held the settings themselves, they would all be in
        // force together.
        std::function<std::unique_ptr<RegistryOverride>()> setting;
        std::wstring actions;
        std::vector<std::string> expected; // values handed to attribute 20 of the host window, in order
        bool startup = false;              // the application's start-up sequence runs (its effect asks for dark)
    };
    // Returns a function that will make the override. The value is captured by copy because the
    // parameter is gone by the time the function is called, while the key path is a local of the
    // enclosing function and may be captured by reference. An empty optional asks for the value to
    // be absent.
    auto dword = [&](std::optional<DWORD> value) {
        return [&personalize, value] {
            return std::make_unique<RegistryOverride>(HKEY_CURRENT_USER, personalize, L"AppsUseLightTheme", value);
        };
    };
    // The expected lists show each update in turn. Starting light and changing to dark gives "0"
    // and then "1". A removed or mistyped value adds no entry, and a broadcast about an unrelated
    // setting is ignored even though the registry has changed. In the start-up rows the
    // application asks for a dark effect, but the user's setting wins: light mode gives "0" twice,
    // and only without a setting does the request give "1".
    const std::vector<Row> rows = {
        {"apps use the dark theme (0)", dword(0), L"", {"1"}},
        {"apps use the light theme (1)", dword(1), L"", {"0"}},
        {"value missing", dword(std::nullopt), L"", {}},
        {"value stored as text",
         [&personalize] {
             return std::make_unique<RegistryOverride>(HKEY_CURRENT_USER, personalize, L"AppsUseLightTheme", L"0");
         },
         L"",
         {}},
        {"change to dark, then colourisation broadcast", dword(1), L"theme=0;", {"0", "1"}},
        {"value removed, then colourisation broadcast", dword(0), L"theme=none;", {"1"}},
        {"change to dark, then app mode broadcast", dword(1), L"setting=0,ImmersiveColorSet;", {"0", "1"}},
        {"change to light, then app mode broadcast", dword(0), L"setting=1,ImmersiveColorSet;", {"1", "0"}},
        {"change to dark, then another setting's broadcast", dword(1), L"setting=0,Environment;", {"0"}},
        {"light mode stays light through the start-up's dark effect", dword(1), L"", {"0", "0"}, true},
        {"dark mode with the start-up's dark effect", dword(0), L"", {"1", "1"}, true},
        {"value missing: the start-up's effect decides", dword(std::nullopt), L"", {"1"}, true},
        {"light mode, start-up, then change to dark", dword(1), L"setting=0,ImmersiveColorSet;", {"0", "0", "1"}, true},
    };
    for (const Row &row : rows) {
        check.Section(row.name);
        // Held until the end of the iteration, so the registry value is in place for the whole run
        // of the host.
        const auto setting = row.setting();
        // The actions of a row already end in a semicolon, so "close" can be appended directly; an
        // empty text leaves a script that only closes the window.
        HostLaunch launch = Launch(L"", {{L"TAVRIN_STUB_ACTIONS", row.actions + L"close"}});
        if (row.startup) {
            launch.environment.emplace_back(L"TAVRIN_STUB_STARTUP", L"1");
        }
        const HostOutcome outcome = RunHost(launch);
        ExpectEnded(check, outcome, 0);
        std::vector<std::string> values;
        for (const std::string &line : outcome.log.All("dwm-set-attribute ")) {
            const auto fields = HostLog::Fields(line);
            // Other windows and attributes may be set in the same run, for example by the
            // start-up's window effect, so both fields are needed to pick out the title bar's dark
            // mode.
            if (fields.at("window") == hostClass && fields.at("attribute") == "20") {
                check.Equal(fields.at("size"), "4", "attribute value is a 4-byte boolean");
                values.push_back(fields.count("value") ? fields.at("value") : "?");
            }
        }
        check.Equal(values, row.expected, "dark-mode values handed to the title bar");
        if (row.startup) {
            // Without this check, a start-up that broke off early could still produce the expected
            // values in some rows.
            check.Check(outcome.log.Find("startup-done").has_value(), "the start-up sequence ran to its end");
        }
    }
}

// Posts window messages through the test engine and checks what the host does with them. The
// second half repeats two of them with the engine claiming the message, in which case the host
// must leave it alone.
void WindowMessages(Checker &check)
{
    check.Section("messages handled by the host");
    {
        const HostOutcome outcome =
            RunHost(Launch(L"", {{L"TAVRIN_STUB_ACTIONS", L"geometry;dpichanged=100,50,900,650;resize=700,500;"
                                                          L"activate=active;activate=inactive;fontchange;close"}}));
        ExpectEnded(check, outcome, 0);
        const HostLog &log = outcome.log;
        // The geometry lines are counted from zero: 0 comes from the geometry action, 1 is written
        // after the DPI change and 2 after the resize.
        const auto moved = FieldsOf(log, "geometry ", 1);
        // The action gives the suggested rectangle as edges, left 100, top 50, right 900, bottom
        // 650. The log gives width and height, hence 800 x 600.
        check.Equal(moved.count("window") ? moved.at("window") : "", "100,50,800,600",
                    "WM_DPICHANGED applies the suggested rectangle");
        ExpectContentFillsClient(check, moved);
        const auto resized = FieldsOf(log, "geometry ", 2);
        check.Equal(resized.count("window") ? resized.at("window") : "", "100,50,700,500", "resized frame");
        ExpectContentFillsClient(check, resized);
        // The frame gets the focus before each activation message; otherwise the content could
        // still hold it from earlier, and the next check would prove nothing. Two lines are
        // expected because the script sends one active and one inactive message.
        check.Equal(log.All("focus-before "), std::vector<std::string>(2, "focus-before window"),
                    "focus moved to the frame before each WM_ACTIVATE");
        check.Equal(log.All("focus "), std::vector<std::string>(2, "focus content"),
                    "WM_ACTIVATE gives the content the focus, activation and deactivation alike");
        // The number 29 is WM_FONTCHANGE in decimal, the same message that is written as 0x1D in
        // the claim rows below.
        const auto offered = log.Find("engine-message 29");
        const auto reloaded = log.Find("reload-system-fonts");
        check.Check(offered && reloaded && *offered < *reloaded,
                    "WM_FONTCHANGE offered to the engine, then fonts reloaded");
        check.Equal(log.Count("reload-system-fonts"), std::size_t{1}, "fonts reloaded once");
    }

    struct ClaimRow {
        const char *name;
        const wchar_t *message;
        const wchar_t *actions;
    };
    // Each row names the message the engine claims and an action that causes it: 0x1D is
    // WM_FONTCHANGE and 0x0005 is WM_SIZE.
    for (const ClaimRow &row : {ClaimRow{"engine handles WM_FONTCHANGE", L"0x1D", L"fontchange;close"},
                                ClaimRow{"engine handles WM_SIZE", L"0x0005", L"resize=700,500;close"}}) {
        check.Section(row.name);
        const HostOutcome outcome =
            RunHost(Launch(L"", {{L"TAVRIN_STUB_CLAIM", row.message}, {L"TAVRIN_STUB_ACTIONS", row.actions}}));
        ExpectEnded(check, outcome, 0);
        check.Check(outcome.log.Find("engine-claimed").has_value(), "the engine handled the message");
        check.Equal(outcome.log.Count("reload-system-fonts"), std::size_t{0},
                    "the host does not reload fonts for a message the engine handled");
        // The font row has no geometry line in its log and skips this block. In the resize row the
        // frame has its new size, but the content must still have the old one, so here a
        // difference from the client area is the expected result.
        if (const auto geometry = FieldsOf(outcome.log, "geometry "); !geometry.empty()) {
            const std::vector<long> client = Numbers(geometry.at("client"));
            check.Check(geometry.at("content") != RectText(0, 0, client.at(2), client.at(3)),
                        "the host does not resize the content for a WM_SIZE the engine handled");
        }
    }
}

// The work area of the primary monitor, the only one under Xvfb.
RECT WorkArea()
{
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// Plays the application's start-up calls through the plugins, before the first frame and after it,
// at two DPI settings. Whichever comes first, the window has to appear once, after a frame has
// been drawn, centred and with the focus in the view.
void StartupSequence(Checker &check)
{
    // The calls are compared as whole lines, so the order of the JSON keys and the way numbers are
    // written are part of the expectation.
    const std::vector<std::string> expectedCalls = {
        "call window_effects.initialize {}",
        "call window_effects.setEffect {\"effect\":3,\"color\":0,\"dark\":true}",
        "call window_manager.ensureInitialized {}",
        "call window_manager.waitUntilReadyToShow {\"width\":1180,\"height\":760,\"center\":true,"
        "\"backgroundColor\":0,\"skipTaskbar\":false,\"titleBarStyle\":\"normal\",\"windowButtonVisibility\":true}",
        "call window_manager.show {}",
        "call window_manager.focus {}",
    };
    struct Row {
        DWORD dpi;
        const wchar_t *startup; // TAVRIN_STUB_STARTUP: before the first frame (1) or after it
    };
    for (const Row &row : {Row{96, L"1"}, Row{120, L"1"}, Row{96, L"after-frame"}}) {
        const DWORD dpi = row.dpi;
        const bool beforeFrame = std::wstring_view(row.startup) == L"1";
        check.Section("LogPixels " + std::to_string(dpi) +
                      (beforeFrame ? ", start-up before the first frame" : ", start-up after the first frame"));
        const RegistryOverride dpiSetting = OverrideDpi(dpi);
        const HostOutcome outcome =
            RunHost(Launch(L"", {{L"TAVRIN_STUB_STARTUP", row.startup}, {L"TAVRIN_STUB_ACTIONS", L"geometry;close"}}));
        ExpectEnded(check, outcome, 0);
        const HostLog &log = outcome.log;
        check.Equal(log.All("call "), expectedCalls, "start-up calls in order");

        // The trailing space keeps "frame 1 " from matching a later line such as "frame 10".
        const auto frame = log.Find("frame 1 ");
        const auto shown = log.Find("shown");
        const auto waitCall = log.Find("call window_manager.waitUntilReadyToShow");
        const auto ready = log.Find("reply window_manager.waitUntilReadyToShow");
        // The two modes need opposite orders. The frame and shown checks that follow are the same
        // for both, because the window may not become visible or ready without a frame.
        check.Check(frame && waitCall && (beforeFrame ? *waitCall < *frame : *frame < *waitCall),
                    beforeFrame ? "the window manager is asked before the first frame"
                                : "the window manager is asked after the first frame");
        check.Check(frame && shown && *frame < *shown, "the window is shown only after the first frame");
        check.Check(frame && ready && *frame < *ready, "the window is ready only after the first frame");
        check.Equal(log.Count("shown"), std::size_t{1}, "shown once");
        check.Equal(log.Count("hidden"), std::size_t{0}, "never hidden again");
        check.Equal(log.Count("reply "), expectedCalls.size(), "one answer per call");
        for (const std::string &reply : log.All("reply ")) {
            check.Check(reply.find(" ok ") != std::string::npos, "call succeeded: " + reply);
        }

        // At 120 DPI the scale is 1.25, so 1180 x 760 logical becomes 1475 x 950 physical pixels.
        // In a work area 1600 pixels wide that starts at 0, x would be (1600 - 1475) / 2 = 62, as
        // the division of whole numbers drops the half.
        const double scale = dpi / 96.0;
        const long width = std::lround(1180 * scale);
        const long height = std::lround(760 * scale);
        const RECT work = WorkArea();
        const long x = work.left + (work.right - work.left - width) / 2;
        const long y = work.top + (work.bottom - work.top - height) / 2;
        // The same state is checked twice, at the end of the start-up sequence and later through
        // the geometry action, so a window that was moved, hidden or lost the focus in between
        // would be noticed.
        for (const char *label : {"startup-geometry ", "geometry "}) {
            const auto geometry = FieldsOf(log, label);
            check.Equal(geometry.count("window") ? geometry.at("window") : "", RectText(x, y, width, height),
                        std::string(label) + "1180 x 760 logical, centred in the work area");
            check.Equal(geometry.count("visible") ? geometry.at("visible") : "", "1", std::string(label) + "shown");
            check.Equal(geometry.count("foreground") ? geometry.at("foreground") : "", "1",
                        std::string(label) + "in the foreground");
            check.Equal(geometry.count("focus") ? geometry.at("focus") : "", "content",
                        std::string(label) + "keyboard focus in the view");
            ExpectContentFillsClient(check, geometry);
        }

        // The effect request reaches the desktop window manager for the host window: acrylic, dark.
        const std::size_t effectCall = log.Find("call window_effects.setEffect").value_or(log.Lines().size());
        std::vector<std::string> effectLines;
        // Collects the desktop window manager calls between the effect request and the next reply,
        // so calls made for the title bar at other times stay out. If the request is missing, the
        // start index equals the number of lines and the list remains empty.
        for (std::size_t i = effectCall; i < log.Lines().size() && !log.Lines()[i].starts_with("reply "); ++i) {
            if (log.Lines()[i].starts_with("dwm-")) {
                effectLines.push_back(log.Lines()[i]);
            }
        }
        const std::string window = std::string("window=") + hostClass;
        check.Equal(effectLines,
                    std::vector<std::string>{
                        "dwm-set-attribute " + window + " attribute=20 size=4 value=1",
                        "dwm-extend-frame " + window + " margins=-1,-1,-1,-1",
                        "dwm-set-attribute " + window + " attribute=38 size=4 value=3",
                        "dwm-set-attribute " + window + " attribute=35 size=4 value=4294967295",
                    },
                    "window effect applied to the host window");
    }
}

// Registers `scheme` as a URL protocol handled by this program's record-url mode, so a successful launch can be
// seen without starting a browser.
void RegisterRecordingHandler(const std::wstring &scheme)
{
    // ProgramFolder already ends with a separator. Both the program path and the %1 placeholder
    // are quoted, so a path or an address with spaces still arrives as one argument.
    const std::wstring command = L"\"" + ProgramFolder() + L"host_tests.exe\" record-url \"%1\"";
    // The presence of this value marks the scheme as a URL protocol; its text is empty, and the
    // size covers the terminating null. For the command below the size is likewise counted in
    // bytes and includes the null.
    RegSetKeyValueW(HKEY_CLASSES_ROOT, scheme.c_str(), L"URL Protocol", REG_SZ, L"", sizeof(wchar_t));
    RegSetKeyValueW(HKEY_CLASSES_ROOT, (scheme + L"\\shell\\open\\command").c_str(), nullptr, REG_SZ, command.c_str(),
                    static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
}

// What the recording handler was given, then the file is removed. The handler runs as its own process: its file
// is waited for (at most 30 s).
std::string TakeRecordedUrl(const std::wstring &recordFile)
{
    std::string recorded;
    // RecordUrl renames a finished file into place, so the first non-empty read holds the complete
    // address. After 300 waits of 100 ms the text is still empty, and the comparison at the caller
    // fails.
    for (int attempt = 0; attempt < 300 && recorded.empty(); ++attempt) {
        recorded = ReadFileText(recordFile);
        if (recorded.empty()) {
            Sleep(100);
        }
    }
    // Removing the file lets the next launch use the same name without its result being mistaken
    // for this one.
    DeleteFileW(recordFile.c_str());
    return recorded;
}

// Sends many plugin calls through a single run, then compares the replies one by one and looks at
// side effects in the log. The positions of calls, geometry lines and minmax lines in the script
// are used as indexes further down, so an added or moved action means adjusting those as well.
void PluginCalls(Checker &check)
{
    check.Section("plugin calls at 144 DPI");
    const RegistryOverride dpi = OverrideDpi(144);
    const std::wstring recordFile = TemporaryFile(L"recorded-url");
    const std::wstring handlerKey = L"zelvano-test";
    RegisterRecordingHandler(handlerKey);
    // A scheme that names itself a URL protocol but has nothing to open it with.
    const std::wstring emptyKey = L"zelvano-nocommand";
    // The key gets the protocol marker but no open command, so a host that looks at the marker
    // alone would wrongly take the scheme as launchable.
    RegSetKeyValueW(HKEY_CLASSES_ROOT, emptyKey.c_str(), L"URL Protocol", REG_SZ, L"", sizeof(wchar_t));
    const std::wstring actions = LR"(call=screen_info.screens {};
call=screen_info.cursorScreen {};
call=system_theme.accentColor {};
call=system_theme.colorScheme {};
call=system_theme.colorSchemeChange {"dark":true};
geometry;
call=window_manager.getBounds {};
call=url_launcher.launch {"url":"zelvano-nohandler:abc"};
call=url_launcher.launch {"url":"tel:+31612345678"};
call=url_launcher.launch {"url":"zelvano-nocommand:abc"};
call=url_launcher.launch {"url":"C:\\windows\\notepad.exe"};
call=url_launcher.launch {"newWindow":true};
call=url_launcher.launch {"url":"zelvano-test:hello%20world","newWindow":false};
send=window_effects.setEffect {"effect":4,"color":4278190335,"dark":false};
call=window_effects.initialize {};
call=window_effects.setEffect {"effect":6};
call=window_effects.setEffect {"effect":1,"color":"red","dark":"yes"};
call=desktop_window_sizing.setMinimumSize {"width":600,"height":400};
minmax;
resize=300,200;
call=desktop_window_sizing.setMaximumSize {"width":700,"height":500};
minmax;
resize=1500,1000;
call=desktop_window_sizing.setMinimumSize {"width":0,"height":0};
minmax;
call=desktop_window_sizing.setMinimumSize {"width":-5,"height":10};
call=window_manager.noSuchMethod {};
call=screen_info.screens [1];
geometry;
call=window_manager.waitUntilReadyToShow {"width":"800","center":"yes"};
call=window_manager.waitUntilReadyToShow {"center":true,"backgroundColor":"0"};
geometry;
call=window_manager.waitUntilReadyToShow {"backgroundColor":4278190335};
close)";
    // The script is written one action per line for reading; line breaks become spaces because it
    // is handed over in an environment variable as a single line.
    std::wstring oneLine = actions;
    std::replace(oneLine.begin(), oneLine.end(), L'\n', L' ');
    const HostOutcome outcome =
        RunHost(Launch(L"", {{L"TAVRIN_STUB_ACTIONS", oneLine}, {L"ZELVANO_RECORD_URL_FILE", recordFile}}));
    // The test schemes are removed as soon as the host has ended, before the checks, so that
    // nothing which goes wrong below leaves them in the registry.
    RegDeleteTreeW(HKEY_CLASSES_ROOT, handlerKey.c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, emptyKey.c_str());
    ExpectEnded(check, outcome, 0);
    const HostLog &log = outcome.log;
    const std::vector<std::string> replies = log.All("reply ");

    const RECT work = WorkArea();
    const double scale = 1.5;
    // The expected text is made with the same JSON writer and divides physical pixels by the scale
    // 1.5. The keys must be added in the order the host writes them, because the whole reply line
    // is compared.
    const std::string screen = ObjectWriter()
                                   .Add("x", 0.0)
                                   .Add("y", 0.0)
                                   .Add("width", GetSystemMetrics(SM_CXSCREEN) / scale)
                                   .Add("height", GetSystemMetrics(SM_CYSCREEN) / scale)
                                   .Add("workX", work.left / scale)
                                   .Add("workY", work.top / scale)
                                   .Add("workWidth", (work.right - work.left) / scale)
                                   .Add("workHeight", (work.bottom - work.top) / scale)
                                   .Add("scale", scale)
                                   .Add("primary", true)
                                   .Finish();
    // The first geometry line stands directly before the getBounds call in the script, so the
    // window has not moved between the two and the frame can serve as the expected bounds.
    const auto geometry = FieldsOf(log, "geometry ");
    const std::vector<long> frame = Numbers(geometry.count("window") ? geometry.at("window") : "0,0,0,0");
    const std::string bounds = ObjectWriter()
                                   .Add("x", frame.at(0) / scale)
                                   .Add("y", frame.at(1) / scale)
                                   .Add("width", frame.at(2) / scale)
                                   .Add("height", frame.at(3) / scale)
                                   .Finish();
    // Some rows compare the whole line and others just its beginning. The prefix form is for
    // replies whose remaining wording is not part of the test.
    struct Expected {
        const char *what;
        std::string reply; // whole line, or its start when `prefixOnly`
        bool prefixOnly;
    };
    // The rows stand in the order in which the answers arrive. The effect sent before
    // initialisation is held back, and its answer comes just ahead of the answer to the initialize
    // call that releases it. In the two rows with several options, one bad option is enough to
    // refuse the whole call, and the error names it.
    const std::vector<Expected> expected = {
        {"screens in logical pixels", "reply screen_info.screens ok {\"screens\":[" + screen + "]}", false},
        {"pointer on the only screen", "reply screen_info.cursorScreen ok {\"index\":0}", false},
        {"accent colour, opaque", "reply system_theme.accentColor ok {\"color\":" + std::to_string(0xFF0078D7u) + "}",
         false},
        {"app mode light where the registry has no value", "reply system_theme.colorScheme ok {\"dark\":false}", false},
        {"changes not reported", "reply system_theme.colorSchemeChange failed \"changes of the colour scheme", true},
        {"bounds in logical pixels", "reply window_manager.getBounds ok " + bounds, false},
        {"no handler for the scheme",
         "reply url_launcher.launch failed \"no application is registered for "
         "zelvano-nohandler addresses\"",
         false},
        {"no handler for tel", "reply url_launcher.launch failed \"no application is registered for tel addresses\"",
         false},
        {"a URL protocol without a command",
         "reply url_launcher.launch failed \"no application is registered for zelvano-nocommand addresses\"", false},
        {"a path is no address", "reply url_launcher.launch failed \"the address has no scheme", true},
        {"url missing", "reply url_launcher.launch failed \"url must be", true},
        {"registered handler started", "reply url_launcher.launch ok", true},
        {"held effect answered once initialised", "reply window_effects.setEffect ok {}", false},
        {"initialised", "reply window_effects.initialize ok {}", false},
        {"unknown effect", "reply window_effects.setEffect failed \"effect must be", true},
        {"mistyped effect arguments", "reply window_effects.setEffect failed \"color must be a whole number\"", false},
        {"minimum set", "reply desktop_window_sizing.setMinimumSize ok {}", false},
        {"maximum set", "reply desktop_window_sizing.setMaximumSize ok {}", false},
        {"minimum removed", "reply desktop_window_sizing.setMinimumSize ok {}", false},
        {"negative size", "reply desktop_window_sizing.setMinimumSize failed", true},
        {"unknown method", "reply window_manager.noSuchMethod failed \"unknown method\"", false},
        {"arguments not an object", "reply screen_info.screens failed \"the arguments are not", true},
        {"mistyped window options", "reply window_manager.waitUntilReadyToShow failed \"width must be a number\"",
         false},
        {"mistyped colour, though the other option is right",
         "reply window_manager.waitUntilReadyToShow failed \"backgroundColor must be a whole number\"", false},
        {"opaque background colour", "reply window_manager.waitUntilReadyToShow ok {}", false},
    };
    check.Equal(replies.size(), expected.size(), "one answer per call");
    // Stops at the shorter list, so a missing or surplus reply is reported by the count above and
    // does not lead to reading past the end.
    for (std::size_t i = 0; i < std::min(replies.size(), expected.size()); ++i) {
        const bool matches =
            expected[i].prefixOnly ? replies[i].starts_with(expected[i].reply) : replies[i] == expected[i].reply;
        check.Check(matches, std::string(expected[i].what) + ": " + replies[i]);
    }

    // A refused call changes nothing: no window effect, no geometry.
    const auto mistypedEffect = log.Find("call window_effects.setEffect {\"effect\":1,");
    const auto mistypedReply = log.Find("reply window_effects.setEffect failed \"color");
    // The next desktop window manager line after the bad call must come after its refusal. If
    // there is none, the number of log lines is used, which is larger than the index of the reply,
    // so the check passes.
    check.Check(mistypedEffect && mistypedReply &&
                    log.Find("dwm-", *mistypedEffect).value_or(log.Lines().size()) > *mistypedReply,
                "a mistyped effect request reaches the desktop window manager in no part");
    const auto beforeMistyped = FieldsOf(log, "geometry ", 3);
    const auto afterMistyped = FieldsOf(log, "geometry ", 4);
    check.Check(!beforeMistyped.empty() && beforeMistyped == afterMistyped,
                "mistyped window options leave the window as it was");
    check.Equal(log.All("class-background "), std::vector<std::string>{"class-background none"},
                "the background brush is taken back from the class and freed once");

    // The registered handler starts from another thread: the call returns before its answer comes.
    const auto launch = log.Find("call url_launcher.launch {\"url\":\"zelvano-test:");
    // Several launch calls come earlier in the script and also log that they returned, so the
    // search has to begin at this particular call.
    const auto returned = log.Find("call-returned url_launcher.launch", launch.value_or(0));
    const auto launched = log.Find("reply url_launcher.launch ok", launch.value_or(0));
    check.Check(launch && returned && launched && *returned < *launched,
                "the launch answers after the call has returned to the window's thread");

    const auto held = log.Find("call window_effects.setEffect {\"effect\":4");
    const auto initialize = log.Find("call window_effects.initialize");
    const auto mica = log.Find("dwm-set-attribute window=TAVRIN_RUNNER_WIN32_WINDOW attribute=38 size=4 value=2");
    // Find gives the first matching line, so this also shows that the effect was not applied while
    // the request was still waiting for initialisation.
    check.Check(held && initialize && mica && *held < *initialize && *initialize < *mica,
                "an effect requested before initialisation is applied (mica) once initialisation comes");
    check.Check(log.Find("dwm-set-attribute window=TAVRIN_RUNNER_WIN32_WINDOW attribute=35 size=4 value=4294967295")
                    .has_value(),
                "mica leaves the caption colour to the system");

    // Limits are set in logical pixels and scaled by 1.5: 600 x 400 becomes 900 x 600 and 700 x
    // 500 becomes 1050 x 750. Before a maximum is set, 100000 is expected each way. Removing the
    // minimum with 0 x 0 gives 1 x 1 and leaves the maximum as it was.
    check.Equal(log.All("minmax "),
                std::vector<std::string>{"minmax min=900,600 max=100000,100000", "minmax min=900,600 max=1050,750",
                                         "minmax min=1,1 max=1050,750"},
                "tracking sizes in physical pixels");
    // The script asks for 300 x 200 and later for 1500 x 1000 physical pixels. Both lie outside
    // the limits in force at that point, so the frame must stop at 900 x 600 and at 1050 x 750.
    const auto small = FieldsOf(log, "geometry ", 1);
    const auto large = FieldsOf(log, "geometry ", 2);
    check.Equal(Numbers(small.count("window") ? small.at("window") : "0,0,0,0").at(2), 900L,
                "width held at the minimum");
    check.Equal(Numbers(small.count("window") ? small.at("window") : "0,0,0,0").at(3), 600L,
                "height held at the minimum");
    check.Equal(Numbers(large.count("window") ? large.at("window") : "0,0,0,0").at(2), 1050L,
                "width held at the maximum");
    check.Equal(Numbers(large.count("window") ? large.at("window") : "0,0,0,0").at(3), 750L,
                "height held at the maximum");

    check.Equal(TakeRecordedUrl(recordFile), std::string("zelvano-test:hello%20world"),
                "address handed to the registered handler");

    check.Section("tel: with a handler registered");
    // Registered only now because the first run expects tel: to have no handler. The recorded
    // address of that run has been taken and its file deleted, so the same file name can be used
    // again.
    RegisterRecordingHandler(L"tel");
    const HostOutcome telOutcome =
        RunHost(Launch(L"", {{L"TAVRIN_STUB_ACTIONS", LR"(call=url_launcher.launch {"url":"tel:+31612345678"};close)"},
                             {L"ZELVANO_RECORD_URL_FILE", recordFile}}));
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"tel");
    ExpectEnded(check, telOutcome, 0);
    const auto telReturned = telOutcome.log.Find("call-returned url_launcher.launch");
    const auto telLaunched = telOutcome.log.Find("reply url_launcher.launch ok");
    check.Check(telReturned && telLaunched && *telReturned < *telLaunched,
                "launched, answering after the call has returned to the window's thread");
    check.Equal(TakeRecordedUrl(recordFile), std::string("tel:+31612345678"), "address handed to the tel: handler");
}

// Checks when the host opens a console of its own: under a debugger it does so whether or not it
// was given standard handles, and without one it leaves the streams alone.
void DebugConsole(Checker &check)
{
    struct Row {
        const char *name;
        bool underDebugger;
        bool standardHandles;
    };
    const std::vector<Row> rows = {
        {"debugger, standard handles given", true, true},
        {"debugger, no standard handles", true, false},
        {"no debugger", false, true},
    };
    for (const Row &row : rows) {
        check.Section(row.name);
        HostLaunch launch = Launch(L"", {{L"TAVRIN_STUB_ACTIONS", L"close"}});
        launch.underDebugger = row.underDebugger;
        launch.standardHandles = row.standardHandles;
        const HostOutcome outcome = RunHost(launch);
        ExpectEnded(check, outcome, 0);
        if (row.underDebugger) {
            // In these lines "char" means that the stream is connected to a console device and
            // "disk" that it is a file. Under a debugger both streams must be on the console at
            // the moment the engine is told to resynchronise, hence the comparison of the complete
            // line.
            check.Equal(outcome.log.All("resync-output-streams"),
                        std::vector<std::string>{"resync-output-streams console-window=1 stdout=char stderr=char"},
                        "a new console, standard output and error on it, engine streams resynchronised");
            // A second look from a later log line: the output must not have gone back to the
            // handles the process was started with.
            const auto console = FieldsOf(outcome.log, "console ");
            check.Equal(console.count("stdout") ? console.at("stdout") : "", "char", "still on the console later");
        } else {
            check.Equal(outcome.log.Count("resync-output-streams"), std::size_t{0}, "no console opened");
            check.Equal(outcome.log.All("console "),
                        std::vector<std::string>{"console window=0 stdout=disk stderr=disk"},
                        "standard streams left as given");
        }
    }
}

// ---- the engine's view container: the rules that need no Qt ----

void EngineContainer(Checker &check)
{
    using tavrin::windows::IsBroadcastForView;
    using tavrin::windows::TopLevelWindowOf;
    using tavrin::windows::ViewSizeFor;

    struct SizeRow {
        int width;
        int height;
        double ratio;
        std::string expected; // width,height of the Qt window
    };
    // Sizes that do not divide evenly go up. 1921 / 1.5 is about 1280.67 and becomes 1281; with
    // 1280 the window would cover 1920 pixels and leave one column bare. A ratio that is zero,
    // negative, not a number or infinite counts as 1, so the size comes back unchanged.
    const std::vector<SizeRow> sizeRows = {
        {1280, 720, 1.0, "1280,720"},
        {1600, 900, 1.25, "1280,720"},
        {1921, 1081, 1.5, "1281,721"},
        {1001, 501, 2.0, "501,251"},
        {0, 0, 2.0, "0,0"},
        {1000, 500, 0.0, "1000,500"},
        {1000, 500, -1.0, "1000,500"},
        {1000, 500, std::nan(""), "1000,500"},
        {1000, 500, HUGE_VAL, "1000,500"},
    };
    for (const SizeRow &row : sizeRows) {
        check.Section("view size for " + std::to_string(row.width) + " x " + std::to_string(row.height) + " at " +
                      std::to_string(row.ratio));
        const auto size = ViewSizeFor(row.width, row.height, row.ratio);
        check.Equal(std::to_string(size.width) + "," + std::to_string(size.height), row.expected,
                    "logical size that fills the client area");
    }

    check.Section("the top-level window of the view's container");
    {
        // Uses the system's STATIC class, so the window tree can be built without registering a
        // class for it.
        auto make = [](DWORD style, HWND parent) {
            return CreateWindowExW(0, L"STATIC", L"", style, 0, 0, 100, 100, parent, nullptr, nullptr, nullptr);
        };
        HWND host = make(WS_OVERLAPPEDWINDOW, nullptr);
        HWND parking = make(WS_POPUP, nullptr);
        HWND container = make(WS_CHILD | WS_VISIBLE, parking);
        HWND qtWindow = make(WS_CHILD | WS_VISIBLE, container);
        HWND ownedPopup = make(WS_POPUP, host); // owned by the host, not its child
        check.Check(TopLevelWindowOf(container) == parking, "a parked container belongs to the parking window");
        // Moving the container takes the Qt window inside it along, so both must now lead to the
        // host window.
        SetParent(container, host);
        check.Check(TopLevelWindowOf(container) == host, "an adopted container belongs to the host window");
        check.Check(TopLevelWindowOf(qtWindow) == host, "the Qt window inside it too");
        check.Check(TopLevelWindowOf(host) == host, "a top-level window is its own");
        // GetParent returns the owner for an owned popup, so a search that climbs with it would
        // end at the host. This case requires owner and parent to be kept apart.
        check.Check(TopLevelWindowOf(ownedPopup) == ownedPopup, "an owner is not a parent");
        check.Check(TopLevelWindowOf(nullptr) == nullptr, "no window, no top-level window");
        // The popup goes first because destroying the host also destroys the windows it owns. The
        // container and the Qt window are children of the host by now and disappear with it, which
        // the next check depends on.
        for (HWND window : {ownedPopup, parking, host}) {
            DestroyWindow(window);
        }
        check.Check(TopLevelWindowOf(container) == nullptr, "a destroyed container has none");
    }

    check.Section("broadcasts handed to the Qt window");
    // Windows broadcasts such messages to top-level windows only, so a Qt window living as a child
    // would not hear of them unless they are passed on.
    for (const UINT message : {UINT{WM_SETTINGCHANGE}, UINT{WM_SYSCOLORCHANGE}, UINT{WM_DISPLAYCHANGE},
                               UINT{WM_THEMECHANGED}, UINT{WM_DWMCOLORIZATIONCOLORCHANGED}}) {
        check.Check(IsBroadcastForView(message), "forwarded: " + std::to_string(message));
    }
    // These messages concern the host window itself or have their own handling there, so they must
    // not be passed on as broadcasts.
    for (const UINT message : {UINT{WM_SIZE}, UINT{WM_PAINT}, UINT{WM_FONTCHANGE}, UINT{WM_DPICHANGED},
                               UINT{WM_ACTIVATE}, UINT{WM_DESTROY}}) {
        check.Check(!IsBroadcastForView(message), "not forwarded: " + std::to_string(message));
    }
}

// ---- resources of the program file ----

struct Library {
    // Frees the module when the scope ends, including the early return after a failed load, where
    // the handle is null and nothing is freed. It must not be copied, because both copies would
    // release the same handle.
    HMODULE module;
    ~Library()
    {
        if (module) {
            FreeLibrary(module);
        }
    }
};

// Returns the bytes of a resource as a string that stays valid after the module is freed. A
// failure at one of the steps gives an empty string. The length comes from the resource itself, so
// binary data containing zero bytes, such as the icon group, is kept whole.
std::string ResourceText(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    HRSRC resource = FindResourceW(module, name, type);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void *data = loaded ? LockResource(loaded) : nullptr;
    return data ? std::string(static_cast<const char *>(data), SizeofResource(module, resource)) : std::string();
}

// The start tag and the text of the first element `name` of `xml`.
std::pair<std::string, std::string> Element(const std::string &xml, const std::string &name)
{
    // Group 1 holds the attributes and group 3 the text. A tag closed with "/>" gives an empty
    // text. The word boundary after the name keeps a search for "dpiAware" from stopping at
    // "dpiAwareness". An element that contains other elements is not matched, since the text may
    // hold no "<".
    const std::regex element("<" + name + "\\b([^>]*?)(/>|>([^<]*)</" + name + ">)");
    std::smatch match;
    if (!std::regex_search(xml, match, element)) {
        return {};
    }
    return {match[1].str(), match[3].str()};
}

std::string Attribute(const std::string &tag, const std::string &name)
{
    // Accepts spaces around the equals sign and a value in double quotes. The text "(missing)"
    // tells an absent attribute from one that is present but empty, and makes the failed
    // comparison readable.
    const std::regex attribute("\\b" + name + "\\s*=\\s*\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(tag, match, attribute) ? match[1].str() : std::string("(missing)");
}

std::string VersionString(const std::vector<BYTE> &block, const std::wstring &key)
{
    void *value = nullptr;
    UINT length = 0;
    // The block name joins language 0409 and code page 04e4, the same pair that ProgramResources
    // expects in the translation table. Strings stored under another pair are reported as missing.
    std::wstring path = L"\\StringFileInfo\\040904e4\\" + key;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) {
        return "(missing)";
    }
    // The length is taken from the text up to its terminating null, so a null counted in the
    // stored length does not end up in the result.
    return ToUtf8(
        std::wstring_view(static_cast<const wchar_t *>(value), std::wcslen(static_cast<const wchar_t *>(value))));
}

// The DLL names in the import table of a PE file.
std::set<std::string> ImportedLibraries(const std::string &image)
{
    std::set<std::string> names;
    // Turns a file offset into a pointer, or into null when the requested bytes would reach past
    // the end. A damaged or shortened file therefore ends the search early with the names found so
    // far.
    auto at = [&image](std::size_t offset, std::size_t size) {
        return offset + size <= image.size() ? image.data() + offset : nullptr;
    };
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(at(0, sizeof(IMAGE_DOS_HEADER)));
    if (!dos) {
        return names;
    }
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS64 *>(at(dos->e_lfanew, sizeof(IMAGE_NT_HEADERS64)));
    if (!nt) {
        return names;
    }
    const auto *sections = IMAGE_FIRST_SECTION(nt);
    // Converts an address in the loaded image into an offset in the file by finding the section
    // that contains it. With a section loaded at 0x3000 and stored at 0x1400, address 0x3010
    // becomes 0x1410. An address outside the sections gives the file size, which the helper above
    // turns into null.
    auto fileOffset = [&](DWORD rva) -> std::size_t {
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
            const IMAGE_SECTION_HEADER &section = sections[i];
            if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.SizeOfRawData) {
                return rva - section.VirtualAddress + section.PointerToRawData;
            }
        }
        return image.size();
    };
    const IMAGE_DATA_DIRECTORY &imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // The import table has no count; it ends with a descriptor whose fields are zero, so an empty
    // name marks the end.
    for (std::size_t offset = fileOffset(imports.VirtualAddress);; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto *descriptor =
            reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(at(offset, sizeof(IMAGE_IMPORT_DESCRIPTOR)));
        if (!descriptor || descriptor->Name == 0) {
            break;
        }
        if (const char *name = at(fileOffset(descriptor->Name), 1)) {
            std::string lower(name);
            // The spelling of DLL names varies in case between import libraries, so names are
            // stored in lower case and must be looked up that way. The parameter is an unsigned
            // char because tolower is not defined for negative values.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            names.insert(lower);
        }
    }
    return names;
}

// Reads the built Zelvano.exe without running it: manifest, version block and icon as resources,
// and then the headers and import table from the raw bytes of the file.
void ProgramResources(Checker &check)
{
    const std::wstring program = ProgramFolder() + L"Zelvano.exe";
    // Loaded as a data file, the program runs no code and its imported DLLs are not loaded, so
    // this case does not need the engine.
    const Library library{
        LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)};
    if (!check.Check(library.module != nullptr, "Zelvano.exe loads as a resource file")) {
        return;
    }

    check.Section("manifest");
    // Type 24 is the manifest resource, and id 1 is where Windows looks for the manifest of a
    // program. Type 14, used for the icon below, is an icon group.
    const std::string manifest = ResourceText(library.module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    check.AttachContext(manifest + "\n");
    const auto [level, levelText] = Element(manifest, "requestedExecutionLevel");
    check.Equal(Attribute(level, "level"), std::string("asInvoker"), "execution level");
    check.Equal(Attribute(level, "uiAccess"), std::string("false"), "uiAccess");
    const auto [awareness, awarenessText] = Element(manifest, "dpiAwareness");
    check.Equal(Attribute(awareness, "xmlns"), std::string("http://schemas.microsoft.com/SMI/2016/WindowsSettings"),
                "DPI awareness namespace");
    check.Equal(awarenessText, std::string("PerMonitorV2"), "DPI awareness");
    // Collected into a set, so the order of the entries in the manifest does not matter, while a
    // missing or additional system makes the comparison fail.
    std::set<std::string> systems;
    const std::regex supportedOs("<supportedOS\\s+Id\\s*=\\s*\"([^\"]*)\"");
    for (auto match = std::sregex_iterator(manifest.begin(), manifest.end(), supportedOs);
         match != std::sregex_iterator(); ++match) {
        systems.insert((*match)[1].str());
    }
    check.Check(systems == std::set<std::string>{"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
                                                 "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                                                 "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                                                 "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
                "supported systems: Windows 10/11, 8.1, 8 and 7");
    // Takes the manifest text off the checker again, as it would be of no use beside failures in
    // the sections that follow.
    check.AttachContext("");

    check.Section("version block");
    DWORD ignored = 0;
    // The size query returns 0 when the file has no version block. The vector is then empty, and
    // the check below stops before an attempt to read it.
    std::vector<BYTE> block(GetFileVersionInfoSizeW(program.c_str(), &ignored));
    if (check.Check(!block.empty() &&
                        GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(block.size()), block.data()),
                    "version block readable")) {
        VS_FIXEDFILEINFO *fixed = nullptr;
        UINT length = 0;
        if (check.Check(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length) && fixed,
                        "fixed part present")) {
            // The upper word holds the major and the lower word the minor number, so 0x00020000 is
            // 2.0. The LS member holds the last two parts in the same way.
            check.Equal(fixed->dwFileVersionMS, DWORD{0x00020000}, "file version 2.0");
            check.Equal(fixed->dwFileVersionLS, DWORD{0}, "file version .0.0");
            check.Equal(fixed->dwProductVersionMS, DWORD{0x00020000}, "product version 2.0");
            check.Equal(fixed->dwProductVersionLS, DWORD{0}, "product version .0.0");
            check.Equal(fixed->dwFileType, DWORD{VFT_APP}, "file type application");
            check.Equal(fixed->dwFileOS, DWORD{VOS__WINDOWS32}, "operating system 32-bit Windows");
            // Only flags whose bit is set in the mask are valid, so the others are masked out
            // before comparing with zero.
            check.Equal(fixed->dwFileFlags & fixed->dwFileFlagsMask, DWORD{0}, "no flags");
        }
        WORD *translation = nullptr;
        // One translation entry is two 16-bit words, language and code page, so at least 4 bytes
        // must be there before both are read.
        if (check.Check(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                                       reinterpret_cast<void **>(&translation), &length) &&
                            length >= 4,
                        "translation present")) {
            check.Equal(translation[0], WORD{0x0409}, "language U.S. English");
            check.Equal(translation[1], WORD{0x04E4}, "code page 1252");
        }
        const std::vector<std::pair<std::wstring, std::string>> strings = {
            {L"CompanyName", "Zelvano"},
            {L"FileDescription", "Zelvano"},
            {L"FileVersion", "2.0.0"},
            {L"InternalName", "Zelvano"},
            {L"OriginalFilename", "Zelvano.exe"},
            {L"ProductName", "Zelvano"},
            {L"ProductVersion", "2.0.0"},
            {L"LegalCopyright", "\xc2\xa9 2024 Stichting Zelvano. Alle rechten voorbehouden."},
        };
        for (const auto &[key, value] : strings) {
            check.Equal(VersionString(block, key), value, ToUtf8(key));
        }
    }

    check.Section("icon 101");
    const std::string group = ResourceText(library.module, MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(14));
    // GRPICONDIR: reserved, type, count; then 14-byte entries: width, height, colours, reserved, planes,
    // bit count, bytes, id.
    if (check.Check(group.size() >= 6, "group icon present")) {
        // Reads a 16-bit number with the low byte first: the bytes 0x20 0x00 give 32. The casts to
        // unsigned char keep bytes from 0x80 upwards from being extended with a sign.
        const auto word = [&group](std::size_t offset) {
            return static_cast<unsigned>(static_cast<unsigned char>(group[offset]) |
                                         static_cast<unsigned char>(group[offset + 1]) << 8);
        };
        check.Equal(word(4), 2u, "two images");
        std::vector<std::string> images;
        // The loop is limited by the stated count and by the bytes present; two entries need 6 +
        // 14 * 2 = 34 bytes. Width and height are the first two bytes of an entry, and the bit
        // count is the word at offset 6 within it.
        for (std::size_t i = 0; i < word(4) && 6 + 14 * (i + 1) <= group.size(); ++i) {
            const std::size_t entry = 6 + 14 * i;
            images.push_back(std::to_string(static_cast<unsigned char>(group[entry])) + "x" +
                             std::to_string(static_cast<unsigned char>(group[entry + 1])) + "@" +
                             std::to_string(word(entry + 6)));
        }
        check.Equal(images, std::vector<std::string>{"16x16@32", "32x32@32"}, "image sizes and depth");
    }

    check.Section("program file");
    const std::string image = ReadFileText(program);
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(image.data());
    // The size is tested first, and the header field is read only if that holds, so a file shorter
    // than the DOS header is not read past its end.
    if (check.Check(image.size() > sizeof(IMAGE_DOS_HEADER) &&
                        static_cast<std::size_t>(dos->e_lfanew) + sizeof(IMAGE_NT_HEADERS64) <= image.size(),
                    "PE headers present")) {
        const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS64 *>(image.data() + dos->e_lfanew);
        check.Equal(nt->FileHeader.Machine, WORD{IMAGE_FILE_MACHINE_AMD64}, "64-bit program");
        check.Equal(nt->OptionalHeader.Subsystem, WORD{IMAGE_SUBSYSTEM_WINDOWS_GUI}, "GUI subsystem");
    }
    const std::set<std::string> imports = ImportedLibraries(image);
    // Each name must appear in the import table, so a library that is loaded at run time would not
    // count. Further imports are allowed. The names are in lower case to match what
    // ImportedLibraries stores.
    for (const char *name :
         {"tavrin_engine.dll", "desktop_window_sizing_plugin.dll", "window_effects_plugin.dll",
          "screen_info_plugin.dll", "system_theme_plugin.dll", "url_launcher_plugin.dll", "window_manager_plugin.dll",
          "user32.dll", "kernel32.dll", "shell32.dll", "ole32.dll", "advapi32.dll", "dwmapi.dll"}) {
        check.Check(imports.count(name) == 1, std::string("linked by import: ") + name);
    }
}

// ---- the case table ----

struct Case {
    const char *name;
    void (*run)(Checker &check);
};

// The names here serve as the command-line argument, the output of --list and the set that
// --check-list compares with. A new case therefore needs a row here and the same name in the ctest
// list.
constexpr Case cases[] = {
    {"wide_to_utf8", WideToUtf8Conversion},
    {"window_object", WindowObjectLifetime},
    {"arguments", Arguments},
    {"geometry", Geometry},
    {"reveal_and_close", RevealAndClose},
    {"engine_failure", EngineFailure},
    {"title_bar_theme", TitleBarTheme},
    {"window_messages", WindowMessages},
    {"startup_sequence", StartupSequence},
    {"plugin_calls", PluginCalls},
    {"debug_console", DebugConsole},
    {"engine_container", EngineContainer},
    {"resources", ProgramResources},
};

int RecordUrl(const wchar_t *url)
{
    // The variable is set for the host by PluginCalls and reaches this process because a started
    // program inherits the environment of the one that starts it. Without it there is no place to
    // write, and the code is 2; failures while writing or renaming give 3.
    const std::wstring path = EnvironmentValue(L"ZELVANO_RECORD_URL_FILE");
    if (path.empty()) {
        return 2;
    }
    // Written under another name and renamed, so the test never reads half a file.
    const std::wstring partial = path + L".partial";
    // Opened in binary mode so that the C library does not translate line endings and the test
    // reads back the exact bytes.
    if (FILE *file = _wfopen(partial.c_str(), L"wb")) {
        const std::string text = ToUtf8(url);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        return MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 3;
    }
    return 3;
}

} // namespace
} // namespace zelvano::testing

// The modes are tried before the case names. Without an argument, or with record-url but no
// address, nothing matches and the program prints its usage and returns 2, which differs from the
// 1 of a failed case.
int wmain(int argc, wchar_t **argv)
{
    using namespace zelvano::testing;
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"record-url" && argc > 2) {
        return RecordUrl(argv[2]);
    }
    if (mode == L"--list") {
        for (const Case &entry : cases) {
            std::printf("%s\n", entry.name);
        }
        return 0;
    }
    if (mode == L"--check-list") {
        // Both sides are sets, so order and repeated names do not matter; a name present on just
        // one side makes them differ.
        std::set<std::string> registered;
        for (int i = 2; i < argc; ++i) {
            registered.insert(ToUtf8(argv[i]));
        }
        std::set<std::string> known;
        for (const Case &entry : cases) {
            known.insert(entry.name);
        }
        if (registered != known) {
            std::fprintf(stderr, "the ctest list and the driver's cases differ\n");
            return 1;
        }
        return 0;
    }
    for (const Case &entry : cases) {
        if (ToUtf8(mode) == entry.name) {
            Checker check;
            entry.run(check);
            std::printf("%s: %s (%d failed checks)\n", entry.name, check.Failures() ? "FAILED" : "passed",
                        check.Failures());
            // The exit code is reduced to 0 or 1, and the number of failed checks appears in the
            // printed line instead.
            return check.Failures() ? 1 : 0;
        }
    }
    std::fprintf(stderr, "usage: host_tests.exe CASE | --list | --check-list NAMES... | record-url URL\n");
    return 2;
}
