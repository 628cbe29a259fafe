/*
 * Carries the groundwork of a plugin call: one answer per Reply, argument parsing that reports its
 * own failure, strict UTF-8 conversion and pixel scaling. Success and Failure both end in Send,
 * which gives up the callback, so a non-null callback marks a call that is still open. WindowScale
 * picks the monitor, MonitorScale turns its DPI into a factor, and ToPhysical applies such a
 * factor.
 */
#include "plugin_support.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zelvano::plugins {

Reply::Reply(Reply &&other) noexcept
    : m_callback(std::exchange(other.m_callback, nullptr))
    , m_replyData(std::exchange(other.m_replyData, nullptr))
{}

Reply &Reply::operator=(Reply &&other) noexcept
{
    if (this != &other) {
        // The call held here would lose its callback in the overwrite below, so it is failed
        // first.
        if (m_callback) {
            Failure("the call was dropped");
        }
        m_callback = std::exchange(other.m_callback, nullptr);
        m_replyData = std::exchange(other.m_replyData, nullptr);
    }
    return *this;
}

Reply::~Reply()
{
    if (m_callback) {
        Failure("the plugin gave no answer");
    }
}

void Reply::Success(std::string_view resultJson)
{
    Send(true, std::string(resultJson));
}

void Reply::Failure(std::string_view reason)
{
    Send(false, json::Quote(reason));
}

void Reply::Send(bool success, const std::string &resultJson)
{
    // Cleared before the call: the application may start the next call from inside the answer.
    const TavrinReplyCallback callback = std::exchange(m_callback, nullptr);
    if (callback) {
        callback(std::exchange(m_replyData, nullptr), success, resultJson.c_str());
    }
}

std::optional<json::FlatObject> ParseArguments(const char *argumentsJson, Reply &reply)
{
    std::optional<json::FlatObject> arguments = json::FlatObject::Parse(argumentsJson ? argumentsJson : "{}");
    if (!arguments) {
        reply.Failure("the arguments are not a flat JSON object");
    }
    return arguments;
}

std::optional<std::wstring> Utf8ToWide(std::string_view text)
{
    // MultiByteToWideChar treats a length of 0 as an error, so empty text, which is valid, is
    // answered here.
    if (text.empty()) {
        return std::wstring();
    }
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    const int inputLength = static_cast<int>(text.size());
    // This first call only measures. With an explicit length no terminator is counted, and the
    // flag makes invalid bytes fail instead of turning into replacement characters.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), inputLength, nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), inputLength, wide.data(), length) != length) {
        return std::nullopt;
    }
    return wide;
}

double MonitorScale(HMONITOR monitor)
{
    const UINT dpi = monitor ? TavrinGetDpiForMonitor(monitor) : 0;
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

double WindowScale(HWND window)
{
    return MonitorScale(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

int ToPhysical(double logical, double scale)
{
    const double physical = std::round(logical * scale);
    // NaN and infinity have no int value and become 0; finite results are clamped below before the
    // cast. 801 at scale 1.25 is 1001.25 and gives 1001.
    if (!std::isfinite(physical)) {
        return 0;
    }
    constexpr double largest = std::numeric_limits<int>::max();
    constexpr double smallest = std::numeric_limits<int>::min();
    return static_cast<int>(std::clamp(physical, smallest, largest));
}

} // namespace zelvano::plugins
