#include "url_launcher_plugin.h"

#include "plugin_support.h"

#include <cstdint>
#include <shellapi.h>

namespace {

using zelvano::json::FlatObject;
using zelvano::plugins::Reply;

// The reason ShellExecuteW gives with a result of 32 or less.
std::string LaunchFailure(std::intptr_t code)
{
    switch (code) {
    case SE_ERR_NOASSOC:
        return "no application is registered for the address";
    case SE_ERR_FNF:
    case SE_ERR_PNF:
        return "the address names nothing that exists";
    case SE_ERR_ACCESSDENIED:
        return "access to the handler was denied";
    case SE_ERR_OOM:
    case 0:
        return "the system ran out of resources";
    default:
        return "the handler could not be started (code " + std::to_string(code) + ")";
    }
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

// Hands an address to the handler that the system has registered for its scheme.
class UrlLauncher {
public:
    explicit UrlLauncher(TavrinPluginRegistrarRef) {}

    // "newWindow" has no meaning here: the handler decides where the address opens.
    void Handle(std::string_view method, const FlatObject &arguments, Reply &reply)
    {
        if (method != "launch") {
            reply.Failure("unknown method");
            return;
        }
        const std::optional<std::string> url = arguments.String("url");
        if (!url || url->empty()) {
            reply.Failure("url must be a non-empty text");
            return;
        }
        // ShellExecuteW would also start a program or open a local file given its path; this service only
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
        const HINSTANCE result = ShellExecuteW(nullptr, L"open", wideUrl->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        // ShellExecuteW answers an HINSTANCE only for old programs' sake; values above 32 mean success.
        const auto code = reinterpret_cast<std::intptr_t>(result);
        if (code <= 32) {
            reply.Failure(LaunchFailure(code));
            return;
        }
        reply.Success();
    }
};

} // namespace

extern "C" void UrlLauncherPluginRegister(TavrinPluginRegistrarRef registrar)
{
    zelvano::plugins::Registration<UrlLauncher>::Register(registrar);
}
