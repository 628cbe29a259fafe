// Helpers shared by the Windows platform plugins: answering a method call once, reading its arguments,
// text conversion and the scale between logical and physical pixels.
#pragma once

#include "flat_json.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tavrin/tavrin_plugin.h>

namespace zelvano::plugins {

// Answers one method call exactly once. A call left unanswered when its Reply goes is answered with a failure,
// so an early return can never leave the application waiting.
class Reply {
public:
    Reply(TavrinReplyCallback callback, void *replyData)
        : m_callback(callback)
        , m_replyData(replyData)
    {}
    Reply(Reply &&other) noexcept;
    Reply &operator=(Reply &&other) noexcept;
    Reply(const Reply &) = delete;
    Reply &operator=(const Reply &) = delete;
    ~Reply();

    void Success(std::string_view resultJson = "{}");
    // `reason` is one line of plain text; it is sent as a JSON string.
    void Failure(std::string_view reason);

private:
    void Send(bool success, const std::string &resultJson);

    TavrinReplyCallback m_callback = nullptr;
    void *m_replyData = nullptr;
};

// The arguments of a call, or nothing after answering the call with a failure when they are not a flat object.
[[nodiscard]] std::optional<json::FlatObject> ParseArguments(const char *argumentsJson, Reply &reply);

// UTF-16 of UTF-8 `text`; nothing when the text is not valid UTF-8.
[[nodiscard]] std::optional<std::wstring> Utf8ToWide(std::string_view text);

// Physical pixels per logical pixel on a monitor (1.0 at 96 DPI), as the engine reports its DPI.
[[nodiscard]] double MonitorScale(HMONITOR monitor);
// The same for the monitor that holds most of `window`.
[[nodiscard]] double WindowScale(HWND window);
// `logical` × `scale`, rounded to the nearest whole pixel.
[[nodiscard]] int ToPhysical(double logical, double scale);

// The engine's entry points into a plugin of type `Plugin`, which is constructed from its registrar and has
// `void Handle(std::string_view method, const json::FlatObject &arguments, Reply &reply)`.
template<class Plugin> class Registration {
public:
    static void Register(TavrinPluginRegistrarRef registrar)
    {
        if (!registrar) {
            return;
        }
        auto plugin = std::make_unique<Plugin>(registrar);
        TavrinRegistrarSetMethodHandler(registrar, &Registration::HandleCall, plugin.release(), &Registration::Release);
    }

private:
    // Called from C: nothing may escape, and every call gets its answer.
    static void HandleCall(void *pluginData, const char *method, const char *argumentsJson,
                           TavrinReplyCallback callback, void *replyData) noexcept
    {
        Reply reply(callback, replyData);
        try {
            const std::optional<json::FlatObject> arguments = ParseArguments(argumentsJson, reply);
            if (arguments) {
                static_cast<Plugin *>(pluginData)->Handle(method ? method : "", *arguments, reply);
            }
        } catch (const std::exception &error) {
            reply.Failure(error.what());
        }
    }

    static void Release(void *pluginData) noexcept { delete static_cast<Plugin *>(pluginData); }
};

} // namespace zelvano::plugins
