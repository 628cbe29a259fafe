#include "command_line.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvano {

namespace {

constexpr std::array looks{"android", "ios", "macos", "windows", "linux", "web", "other"};
constexpr int maxWindowSide = 16384;
constexpr long maxCaptureMs = 600000;

template<typename T> std::optional<T> parseNumber(std::string_view text, T lowest, T highest)
{
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A locale name as the device gives it: language (2 or 3 letters), optionally "_" or "-" and a region
// (2 letters or 3 digits).
bool isLocaleName(std::string_view text)
{
    const auto separator = text.find_first_of("_-");
    const std::string_view language = text.substr(0, separator);
    if (language.size() < 2 || language.size() > 3 || !std::all_of(language.begin(), language.end(), isAsciiLetter))
        return false;
    if (separator == std::string_view::npos)
        return true;
    const std::string_view region = text.substr(separator + 1);
    const bool letters = region.size() == 2 && std::all_of(region.begin(), region.end(), isAsciiLetter);
    const bool digits =
        region.size() == 3 && std::all_of(region.begin(), region.end(), [](char c) { return c >= '0' && c <= '9'; });
    return letters || digits;
}

struct DecodedCharacter {
    char32_t codePoint = 0;
    std::size_t length = 0; // 0: the text does not start with a UTF-8 sequence
};

// The character at the start of `text`, read as UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
DecodedCharacter decodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char secondLowest = 0x80;
    unsigned char secondHighest = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0fu;
        secondLowest = lead == 0xe0 ? 0xa0 : 0x80;
        secondHighest = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07u;
        secondLowest = lead == 0xf0 ? 0x90 : 0x80;
        secondHighest = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return {};
    }
    if (text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if (next < (i == 1 ? secondLowest : 0x80) || next > (i == 1 ? secondHighest : 0xbf))
            return {};
        codePoint = (codePoint << 6) | (next & 0x3fu);
    }
    return {codePoint, length};
}

bool breaksTheLine(char32_t c)
{
    // C0 and C1 controls and DEL (line breaks, terminal escapes), and Unicode's line and paragraph separators.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

bool reordersTheLine(char32_t c)
{
    // Bidirectional controls (the Arabic letter mark, the marks, embeddings, overrides and isolates): a terminal
    // would show the rest of the line in another order than it is written.
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

void appendEscaped(std::string &text, char c)
{
    constexpr std::string_view hexDigits = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    text.append("\\x").push_back(hexDigits[byte >> 4]);
    text.push_back(hexDigits[byte & 0x0fu]);
}

bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        const DecodedCharacter character = decodeUtf8(text);
        if (character.length == 0)
            return false;
        text.remove_prefix(character.length);
    }
    return true;
}

} // namespace

std::string printable(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const DecodedCharacter character = decodeUtf8(text);
        if (character.length == 0) {
            appendEscaped(result, text.front());
            text.remove_prefix(1);
            continue;
        }
        const std::string_view sequence = text.substr(0, character.length);
        if (breaksTheLine(character.codePoint) || reordersTheLine(character.codePoint)) {
            for (const char c : sequence)
                appendEscaped(result, c);
        } else {
            result.append(sequence);
        }
        text.remove_prefix(character.length);
    }
    return result;
}

namespace {

std::string invalid(std::string_view option, std::string_view value, std::string_view expected)
{
    std::string message = "invalid value '";
    message.append(printable(value)).append("' for ").append(option).append(" (expected ").append(expected).append(")");
    return message;
}

} // namespace

std::optional<WindowSize> parseWindowSize(const std::string &text)
{
    const auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const auto width = parseNumber<int>(std::string_view(text).substr(0, x), 1, maxWindowSide);
    const auto height = parseNumber<int>(std::string_view(text).substr(x + 1), 1, maxWindowSide);
    if (!width || !height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

namespace {

std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// The file a path names once its links and its folder's links are followed; a name not there yet keeps its last
// part.
std::string resolvedPath(const std::string &path)
{
    auto real = [](const std::string &name) -> std::optional<std::string> {
        char *resolved = ::realpath(name.c_str(), nullptr);
        if (!resolved)
            return std::nullopt;
        std::string result(resolved);
        std::free(resolved);
        return result;
    };
    if (const auto whole = real(path))
        return *whole;
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return real(folderOf(path)).value_or(folderOf(path)) + "/" + name;
}

const char *fileKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISFIFO(mode))
        return "it is a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a regular file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a regular file";
    return "it is not a regular file";
}

} // namespace

std::string captureTargetProblem(const std::string &path)
{
    if (path.empty() || path.back() == '/')
        return "it names no file";
    // The engine takes paths as UTF-8; another name would be written under a different one.
    if (!isUtf8(path))
        return "the name is not UTF-8";
    struct stat info {};
    std::string folder = folderOf(path);
    if (::lstat(path.c_str(), &info) == 0) {
        // A link to a regular file is written through: the file is replaced in its own folder.
        if (S_ISLNK(info.st_mode)) {
            if (::stat(path.c_str(), &info) != 0)
                return "it is a symbolic link to a file that does not exist";
            folder = folderOf(resolvedPath(path));
        }
        // The capture replaces the target by renaming a new file over it: a pipe, a device or a socket would be
        // replaced instead of written to.
        if (!S_ISREG(info.st_mode))
            return fileKind(info.st_mode);
    } else if (errno != ENOENT) {
        return errno == ENOTDIR ? "its folder does not exist" : "it cannot be looked up";
    }
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return "its folder does not exist";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "its folder cannot be written";
    return {};
}

bool isWritableFilePath(const std::string &path)
{
    return captureTargetProblem(path).empty();
}

bool isSameFile(const std::string &first, const std::string &second)
{
    return first == second || resolvedPath(first) == resolvedPath(second);
}

ParseResult parseCommandLine(const std::vector<std::string> &arguments)
{
    ParseResult result;
    CommandLine &options = result.options;
    for (size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 < arguments.size())
                return arguments[++i];
            result.error = "missing value for " + name;
            return std::nullopt;
        };
        auto flag = [&](bool &target) {
            if (inlineValue)
                result.error = name + " takes no value";
            else
                target = true;
        };

        if (name == "--help" || name == "-h") {
            flag(options.help);
        } else if (name == "--version") {
            flag(options.version);
        } else if (name == "--self-test") {
            flag(options.selfTest);
        } else if (name == "--look") {
            if (const auto v = value()) {
                if (std::find(looks.begin(), looks.end(), *v) == looks.end())
                    result.error = invalid(name, *v, "android|ios|macos|windows|linux|web|other");
                else
                    options.look = *v;
            }
        } else if (name == "--locale") {
            if (const auto v = value()) {
                if (!isLocaleName(*v))
                    result.error = invalid(name, *v, "a locale such as nl_NL or en_GB");
                else
                    options.locale = *v;
            }
        } else if (name == "--theme") {
            if (const auto v = value()) {
                if (*v != "light" && *v != "dark")
                    result.error = invalid(name, *v, "light|dark");
                else
                    options.theme = *v;
            }
        } else if (name == "--size") {
            if (const auto v = value()) {
                options.size = parseWindowSize(*v);
                if (!options.size)
                    result.error = invalid(name, *v, "WIDTHxHEIGHT, each 1 to 16384");
            }
        } else if (name == "--screen") {
            if (const auto v = value()) {
                options.screen = parseNumber<int>(*v, 0, 3);
                if (!options.screen)
                    result.error = invalid(name, *v, "0, 1, 2 or 3");
            }
        } else if (name == "--now") {
            if (const auto v = value()) {
                if (!isShopTime(*v))
                    result.error = invalid(name, *v, "a date and time such as 2026-12-16T10:00");
                else
                    options.now = *v;
            }
        } else if (name == "--at") {
            if (const auto v = value()) {
                options.atMs = parseNumber<long>(*v, 0, maxCaptureMs);
                if (!options.atMs)
                    result.error = invalid(name, *v, "milliseconds from 0 to 600000");
            }
        } else if (name == "--screenshot" || name == "--dump-scene") {
            if (const auto v = value()) {
                if (const std::string problem = captureTargetProblem(*v); !problem.empty())
                    result.error = "cannot write " + name.substr(2) + " to '" + printable(*v) + "': " + problem;
                else
                    (name == "--screenshot" ? options.screenshotPath : options.sceneDumpPath) = *v;
            }
        } else {
            result.error = "unknown option '" + printable(arguments[i]) + "'";
        }
    }
    if (result.error.empty() && !options.screenshotPath.empty() && !options.sceneDumpPath.empty() &&
        isSameFile(options.screenshotPath, options.sceneDumpPath)) {
        // One would overwrite the other.
        result.error = "--screenshot and --dump-scene name the same file '" + printable(options.screenshotPath) + "'";
    }
    return result;
}

bool isShopTime(const std::string &text)
{
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return false;
    const std::string_view view(text);
    const auto year = parseNumber<int>(view.substr(0, 4), 1, 9999);
    const auto month = parseNumber<int>(view.substr(5, 2), 1, 12);
    const auto day = parseNumber<int>(view.substr(8, 2), 1, 31);
    const auto hour = parseNumber<int>(view.substr(11, 2), 0, 23);
    const auto minute = parseNumber<int>(view.substr(14, 2), 0, 59);
    if (!year || !month || !day || !hour || !minute)
        return false;
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    constexpr std::array daysIn{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return *day <= (*month == 2 && leap ? 29 : daysIn[*month - 1]);
}

std::vector<std::string> CommandLine::engineSwitches() const
{
    std::vector<std::string> switches;
    auto add = [&switches](const char *name, const std::string &value) {
        if (!value.empty())
            switches.push_back(std::string(name) + "=" + value);
    };
    add("look", look);
    add("locale", locale);
    add("theme", theme);
    if (size)
        add("size", std::to_string(size->width) + "x" + std::to_string(size->height));
    if (screen)
        add("screen", std::to_string(*screen));
    add("now", now);
    add("screenshot", screenshotPath);
    add("dump-scene", sceneDumpPath);
    if (captures())
        add("capture-at", std::to_string(atMs.value_or(4000)));
    if (selfTest)
        add("self-test", "1");
    return switches;
}

const char *usage()
{
    // Every description stands after a gap of at least two spaces (on the option's own line or, for a long one,
    // indented on the next), which is how help2man tells an option from its description.
    return "Usage: zelvano [options]\n"
           "\n"
           "Options:\n"
           "  --look android|ios|macos|windows|linux|web|other\n"
           "                          draw the app as on that platform (default: this one)\n"
           "  --locale NAME           stand in for the device language, e.g. nl_NL or en_GB\n"
           "  --theme light|dark      stand in for the system's light or dark setting\n"
           "  --size WxH              logical window size, e.g. 1180x760\n"
           "  --screen 0..3           open Home, Showroom, Work or Company\n"
           "  --now YYYY-MM-DDTHH:MM  stand in for the shop's local time (opening status)\n"
           "  --screenshot FILE.png   write a screenshot at --at and quit\n"
           "  --dump-scene FILE.json  write the visible item tree at --at and quit\n"
           "  --at MS                 time of the capture after start (default 4000)\n"
           "  --self-test             load everything, show the first frames and quit\n"
           "  -h, --help              show this help and quit\n"
           "  --version               show the version of zelvano and of Qt, and quit\n"
           "\n"
           "Keys:\n"
           "  Alt+1 ... Alt+4         choose Home, Showroom, Work or Company\n"
           "  F11                     switch full screen on and off\n"
           "  Escape                  leave full screen\n"
           "  Ctrl+Q, Ctrl+W          close the window and end the program\n";
}

} // namespace zelvano
