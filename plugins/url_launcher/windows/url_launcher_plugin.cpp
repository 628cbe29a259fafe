#include "url_launcher_plugin.h"

#include "plugin_channel.h"
#include "plugin_support.h"

#include <cstdint>
#include <map>
#include <shellapi.h>
#include <shlwapi.h>
#include <string>
#include <system_error>
#include <thread>

namespace {

using zelvano::json::FlatObject;
using zelvano::plugins::Reply;

// Posted by a launch thread to the plugin's message window: wParam is the call's number, lParam the launch's
// Windows error code (0 on success).
constexpr UINT launchedMessage = WM_APP + 1;
constexpr const wchar_t *replyWindowClass = L"ZelvanoUrlLauncherReplies";

// The reason a launch failed with `error`.
std::string LaunchFailure(DWORD error)
{
    switch (error) {
    case ERROR_NO_ASSOCIATION:
        return "no application is registered for the address";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return "the address names nothing that exists";
    case ERROR_ACCESS_DENIED:
        return "access to the handler was denied";
    case ERROR_CANCELLED:
        return "the launch was cancelled";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return "the system ran out of resources";
    default:
        return "the handler could not be started (error " + std::to_string(error) + ")";
    }
}

// Whether the system has a handler for `scheme`: a program to start (its open command) or a handler object that
// it activates instead (store apps and the system's own handlers). ASSOCF_IS_PROTOCOL makes the lookup follow the
// user's choice for the scheme, as the launch itself does. Without either, Windows 10 and 11 would open their
// app picker and report success, so the check comes first.
bool HasHandler(const std::wstring &scheme)
{
    for (const ASSOCSTR what : {ASSOCSTR_COMMAND, ASSOCSTR_DELEGATEEXECUTE}) {
        DWORD length = 0;
        const HRESULT result =
            AssocQueryStringW(ASSOCF_IS_PROTOCOL | ASSOCF_NOTRUNCATE, what, scheme.c_str(), L"open", nullptr, &length);
        if ((result == S_OK || result == S_FALSE) && length > 1) {
            return true;
        }
    }
    return false;
}

// Hands `url` to the handler of its scheme, on the calling thread; the Windows error code, 0 on success. Shell
// handlers may be COM objects, hence the apartment; no message box is shown, the caller reports the failure.
DWORD Launch(const std::wstring &url)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW launch{};
    launch.cbSize = sizeof launch;
    launch.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    launch.lpVerb = L"open";
    launch.lpFile = url.c_str();
    launch.nShow = SW_SHOWNORMAL;
    const DWORD error = ShellExecuteExW(&launch) ? ERROR_SUCCESS : GetLastError();
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return error;
}

HINSTANCE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

// The scheme of an address ("https" of "https://…"), lower-cased; empty when the text has none. A single letter
// before the colon is a drive ("C:\\…"), not a scheme.
std::string SchemeOf(std::string_view address)
{
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon < 2) {
        return {};
    }
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = address[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other)) {
            return {};
        }
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return scheme;
}

// Hands an address to the handler that the system has registered for its scheme. The launch runs on a thread
// of its own, since the handler may take its time to start and the window's thread must go on; its answer comes
// back to the UI thread through a message window.
class UrlLauncher {
public:
    explicit UrlLauncher(TavrinPluginRegistrarRef)
    {
        static const bool registered = [] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = &UrlLauncher::ReplyProc;
            windowClass.hInstance = ThisModule();
            windowClass.lpszClassName = replyWindowClass;
            return RegisterClassW(&windowClass) != 0;
        }();
        static_cast<void>(registered);
        m_replies = CreateWindowExW(0, replyWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), this);
    }
    UrlLauncher(const UrlLauncher &) = delete;
    UrlLauncher &operator=(const UrlLauncher &) = delete;
    // Calls still running are answered as failures by their Reply; a launch that ends later posts to no window.
    ~UrlLauncher()
    {
        if (m_replies) {
            DestroyWindow(m_replies);
        }
    }

    // "newWindow" has no meaning here: the handler decides where the address opens.
    void Handle(std::string_view method, const FlatObject &arguments, Reply &reply)
    {
        if (method != plugin_channel::url_launcher::launch) {
            reply.Failure("unknown method");
            return;
        }
        const std::optional<std::string> url = arguments.String("url");
        if (!url || url->empty()) {
            reply.Failure("url must be a non-empty text");
            return;
        }
        // A shell launch would also start a program or open a local file given its path; this service only
        // hands addresses to the handler of their scheme.
        const std::string scheme = SchemeOf(*url);
        if (scheme.empty() || scheme == "file") {
            reply.Failure("the address has no scheme that a handler could open");
            return;
        }
        const std::optional<std::wstring> wideUrl = zelvano::plugins::Utf8ToWide(*url);
        if (!wideUrl) {
            reply.Failure("the address is not valid UTF-8");
            return;
        }
        if (!HasHandler(std::wstring(scheme.begin(), scheme.end()))) {
            reply.Failure("no application is registered for " + scheme + " addresses");
            return;
        }
        if (!m_replies) {
            reply.Failure("the launcher has no message window");
            return;
        }
        const std::uintptr_t call = m_nextCall++;
        const auto running = m_running.emplace(call, std::move(reply)).first;
        try {
            std::thread([replies = m_replies, call, address = *wideUrl] {
                PostMessageW(replies, launchedMessage, call, static_cast<LPARAM>(Launch(address)));
            }).detach();
        } catch (const std::system_error &) {
            Reply failed = std::move(running->second);
            m_running.erase(running);
            failed.Failure("no thread could be started for the launch");
        }
    }

private:
    static LRESULT CALLBACK ReplyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
    {
        if (message == WM_NCCREATE) {
            const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lparam);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        } else if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        } else if (message == launchedMessage) {
            if (auto *self = reinterpret_cast<UrlLauncher *>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
                self->Finish(wparam, static_cast<DWORD>(lparam));
            }
            return 0;
        }
        return DefWindowProcW(window, message, wparam, lparam);
    }

    void Finish(std::uintptr_t call, DWORD error)
    {
        const auto found = m_running.find(call);
        if (found == m_running.end()) {
            return;
        }
        Reply reply = std::move(found->second);
        m_running.erase(found);
        if (error == ERROR_SUCCESS) {
            reply.Success();
        } else {
            reply.Failure(LaunchFailure(error));
        }
    }

    HWND m_replies = nullptr;
    std::uintptr_t m_nextCall = 1;
    std::map<std::uintptr_t, Reply> m_running;
};

} // namespace

extern "C" void UrlLauncherPluginRegister(TavrinPluginRegistrarRef registrar)
{
    zelvano::plugins::Registration<UrlLauncher>::Register(registrar);
}
