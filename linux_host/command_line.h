// The zelvano command line: previews and tests choose the look, language, theme, size and screen and the shop's
// notices, and ask for a capture of the window; the shop checks a document of its notices. Plain C++, so the parser
// can be tested and fuzzed on its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvano {

/// The time zone of the shop's clock, whatever the device's zone is.
inline constexpr char shopTimeZone[] = "Europe/Amsterdam";

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct CommandLine {
    std::string look;   // android|ios|macos|windows|linux|web|other, empty: the platform it runs on
    std::string locale; // e.g. nl_NL, empty: the device's
    std::string theme;  // light|dark, empty: the system's
    std::optional<WindowSize> size;
    std::optional<int> screen;    // 0..3
    std::string now;              // YYYY-MM-DDTHH:MM, the shop's local time; empty: the clock's
    std::string noticesPath;      // a document of the shop's notices shown instead of the published one
    std::string checkNoticesPath; // a document of the shop's notices to check, instead of starting the app
    std::string screenshotPath;
    std::string sceneDumpPath;
    std::optional<long> atMs;
    bool selfTest = false;
    bool help = false;
    bool version = false;

    /// Whether the program captures its window and quits instead of running for a person.
    [[nodiscard]] bool captures() const { return selfTest || !screenshotPath.empty() || !sceneDumpPath.empty(); }
    /// The engine switches ("name=value") that carry these options.
    [[nodiscard]] std::vector<std::string> engineSwitches() const;
};

struct ParseResult {
    CommandLine options;
    std::string error; // one line; empty when the command line is good
};

/// Parses arguments (without the program name). Options take their value as the next argument or after '='.
[[nodiscard]] ParseResult parseCommandLine(const std::vector<std::string> &arguments);
/// Whether `text` is a time "YYYY-MM-DDTHH:MM" (year 1..9999) that names a real date and time of day.
[[nodiscard]] bool isShopTime(const std::string &text);
/// Why the shop's clock never shows `shopTime` (a shop time, see isShopTime), or an empty string when it does: a time
/// that the clocks skip in spring in the shop's zone does not exist, and would show another hour than the one asked.
[[nodiscard]] std::string shopClockProblem(const std::string &shopTime);
/// Parses "WxH" with both sides 1..16384.
[[nodiscard]] std::optional<WindowSize> parseWindowSize(const std::string &text);
/// Why a capture cannot be written to `path`, or an empty string when it can: the name is UTF-8 and the engine may
/// write there (tavrin::captureTargetProblem: a regular file the caller may write, a link to one, or a name not yet
/// taken in a folder that can be written).
[[nodiscard]] std::string captureTargetProblem(const std::string &path);
/// Whether a capture can be written to `path` (no `captureTargetProblem`).
[[nodiscard]] bool isWritableFilePath(const std::string &path);
/// Whether two paths name the same capture file, through links and folder names such as "." and "..".
[[nodiscard]] bool isSameFile(const std::string &first, const std::string &second);

[[nodiscard]] const char *usage();

} // namespace zelvano
