/*
 * Parses the program's arguments into options and turns those into switches for the engine.
 * parseCommandLine tests the values with the small parsers and predicates of this file, stores
 * those that pass and stops at the first error, whose text goes into the result. engineSwitches
 * then writes the stored options as name=value strings and leaves out what was not set. The time
 * for --now is checked twice, first for its form and then against the shop's time zone.
 */
#include "command_line.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <tavrin/capture_file.h>
#include <tavrin/printable.h>

namespace zelvano {

using tavrin::isUtf8;
using tavrin::printable;

namespace {

// The --look error text and usage() repeat these names by hand, so a change here needs one there.
constexpr std::array looks{"android", "ios", "macos", "windows", "linux", "web", "other"};
// The error texts for --size and --at repeat these two limits as digits.
constexpr int maxWindowSide = 16384;
constexpr long maxCaptureMs = 600000;

// Takes plain decimal digits only, so a sign, a space or an empty text gives nullopt. Leading
// zeros pass: "007" is 7. Both bounds are included in the range.
template<typename T> std::optional<T> parseNumber(std::string_view text, T lowest, T highest)
{
    // Nine digits reach 999999999 at most, which fits a 32-bit int, so the conversion cannot
    // overflow.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Unlike std::isalpha this does not depend on the C locale, and it takes negative char values too,
// which the bytes of non-ASCII text can have.
bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A locale name as the device gives it: language (2 or 3 letters), optionally "_" or "-" and a region
// (2 letters or 3 digits).
bool isLocaleName(std::string_view text)
{
    const auto separator = text.find_first_of("_-");
    // Without a separator the position is npos, and substr then takes the whole text as the
    // language.
    const std::string_view language = text.substr(0, separator);
    if (language.size() < 2 || language.size() > 3 || !std::all_of(language.begin(), language.end(), isAsciiLetter))
        return false;
    if (separator == std::string_view::npos)
        return true;
    const std::string_view region = text.substr(separator + 1);
    // "NL" passes as letters and "419" as digits. A second separator stays in the region and fails
    // both tests, so "sr_Latn_RS" is refused, as is "nl_" with its empty region.
    const bool letters = region.size() == 2 && std::all_of(region.begin(), region.end(), isAsciiLetter);
    const bool digits =
        region.size() == 3 && std::all_of(region.begin(), region.end(), [](char c) { return c >= '0' && c <= '9'; });
    return letters || digits;
}

} // namespace

namespace {

// The value comes from the user and goes through printable() before it is shown; the option and
// the expectation are the program's own words.
std::string invalid(std::string_view option, std::string_view value, std::string_view expected)
{
    std::string message = "invalid value '";
    message.append(printable(value)).append("' for ").append(option).append(" (expected ").append(expected).append(")");
    return message;
}

} // namespace

std::optional<WindowSize> parseWindowSize(const std::string &text)
{
    // "1180x760" splits into 1180 and 760. A second "x" would land in the height and fail the
    // digit test there.
    const auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const auto width = parseNumber<int>(std::string_view(text).substr(0, x), 1, maxWindowSide);
    const auto height = parseNumber<int>(std::string_view(text).substr(x + 1), 1, maxWindowSide);
    if (!width || !height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

// An empty result means that no problem was found. An empty path or one that ends in a slash skips
// the UTF-8 test and is left to the engine's own check.
std::string captureTargetProblem(const std::string &path)
{
    // The engine takes paths as UTF-8; another name would be written under a different one.
    if (!path.empty() && path.back() != '/' && !isUtf8(path))
        return "the name is not UTF-8";
    return tavrin::captureTargetProblem(path);
}

bool isWritableFilePath(const std::string &path)
{
    return captureTargetProblem(path).empty();
}

bool isSameFile(const std::string &first, const std::string &second)
{
    return first == second || tavrin::isSameCaptureTarget(first, second);
}

// The first element is already read as an option, so the caller must leave out the program's name.
// When error is set, options holds only what was read before it. A repeated option keeps its last
// value.
ParseResult parseCommandLine(const std::vector<std::string> &arguments)
{
    ParseResult result;
    CommandLine &options = result.options;
    for (size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Only a name that begins with "--" is split, at its first "=", so "--theme=dark" equals
        // "--theme dark" and further equals signs stay in the value.
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        // Without an inline value this moves i on and takes the next argument, even one that looks
        // like an option: "--look --help" tests "--help" as a look. A branch must therefore call
        // it only once. An empty inline value, as in "--look=", still counts as given.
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
                // The list holds C strings, but *v is a std::string, so this compares the text and
                // not the pointers.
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
                // The form comes first, because shopClockProblem cuts the text at fixed places. A
                // value that passes holds only digits and separators, so the second message can
                // show it as it is.
                if (!isShopTime(*v))
                    result.error = invalid(name, *v, "a date and time such as 2026-12-16T10:00");
                else if (const std::string problem = shopClockProblem(*v); !problem.empty())
                    result.error = "the time '" + *v + "' for --now " + problem;
                else
                    options.now = *v;
            }
        } else if (name == "--at") {
            if (const auto v = value()) {
                options.atMs = parseNumber<long>(*v, 0, maxCaptureMs);
                if (!options.atMs)
                    result.error = invalid(name, *v, "milliseconds from 0 to 600000");
            }
        } else if (name == "--notices" || name == "--check-notices") {
            if (const auto v = value()) {
                // Only the name is tested here, not whether the document exists or can be read.
                if (v->empty() || !isUtf8(*v))
                    result.error = invalid(name, *v, "the name of a document of the shop's notices, in UTF-8");
                else
                    (name == "--notices" ? options.noticesPath : options.checkNoticesPath) = *v;
            }
        } else if (name == "--screenshot" || name == "--dump-scene") {
            if (const auto v = value()) {
                // substr(2) drops the dashes, so the message reads "cannot write screenshot to
                // ...".
                if (const std::string problem = captureTargetProblem(*v); !problem.empty())
                    result.error = "cannot write " + name.substr(2) + " to '" + printable(*v) + "': " + problem;
                else
                    (name == "--screenshot" ? options.screenshotPath : options.sceneDumpPath) = *v;
            }
        } else {
            // Shows the argument as typed, with any "=value" that was cut from name; i has not
            // moved, since value() was not called.
            result.error = "unknown option '" + printable(arguments[i]) + "'";
        }
    }
    // Compared after the loop, because the two options may come in either order.
    if (result.error.empty() && !options.screenshotPath.empty() && !options.sceneDumpPath.empty() &&
        isSameFile(options.screenshotPath, options.sceneDumpPath)) {
        // One would overwrite the other.
        result.error = "--screenshot and --dump-scene name the same file '" + printable(options.screenshotPath) + "'";
    }
    return result;
}

bool isShopTime(const std::string &text)
{
    // The length is tested first, so that the fixed positions read after it exist.
    // "2026-12-16T10:00" has 16 characters.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return false;
    const std::string_view view(text);
    const auto year = parseNumber<int>(view.substr(0, 4), 1, 9999);
    const auto month = parseNumber<int>(view.substr(5, 2), 1, 12);
    const auto day = parseNumber<int>(view.substr(8, 2), 1, 31);
    const auto hour = parseNumber<int>(view.substr(11, 2), 0, 23);
    const auto minute = parseNumber<int>(view.substr(14, 2), 0, 59);
    // Must come before the day test, which uses the month as an index into daysIn.
    if (!year || !month || !day || !hour || !minute)
        return false;
    // 2028 and 2000 are leap years, 2100 is not.
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    constexpr std::array daysIn{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The table's 28 for February gives way to 29 in a leap year: 2028-02-29 passes and 2026-02-29
    // does not.
    return *day <= (*month == 2 && leap ? 29 : daysIn[*month - 1]);
}

// Expects a text that isShopTime accepts. Returns an empty string when the time exists, or else
// the end of a sentence that the caller begins.
std::string shopClockProblem(const std::string &shopTime)
{
    // The application's opening status reads the time in this zone too (ShopClock::timeZone).
    const QTimeZone zone(shopTimeZone);
    if (!zone.isValid())
        return "cannot be read: the shop's time zone, Europe/Amsterdam, is not known on this system";
    const QString text = QString::fromStdString(shopTime);
    // The first 10 characters are the date; the time starts at 11, after the "T".
    const QDate date = QDate::fromString(text.left(10), u"yyyy-MM-dd");
    const QTime time = QTime::fromString(text.mid(11), u"HH:mm");
    // Qt takes a time that the clocks skip for no time at all (or moves it on by the hour skipped).
    const QDateTime local(date, time, zone);
    // Comparing the date and time with what went in also catches a time that was moved on. On
    // 2026-03-29 the clocks go from 02:00 to 03:00, so 02:30 is refused.
    if (!local.isValid() || local.date() != date || local.time() != time)
        return "does not exist in the shop's time zone, Europe/Amsterdam: the clocks skip it when they are put "
               "forward";
    return {};
}

// Names go out without dashes. Help, version and the path of --check-notices are not passed on.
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
    add("notices", noticesPath);
    add("screenshot", screenshotPath);
    add("dump-scene", sceneDumpPath);
    // The time goes along only when captures() holds, so --at alone sends nothing. usage() states
    // the same default of 4000.
    if (captures())
        add("capture-at", std::to_string(atMs.value_or(4000)));
    // add() drops empty values, so the flag needs some text to be sent.
    if (selfTest)
        add("self-test", "1");
    return switches;
}

// Returns a string literal, which lasts for the whole run and must not be freed. The options are
// listed by hand and have to follow parseCommandLine.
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
           "  --notices FILE          show this document of the shop's special days and notices\n"
           "                          instead of the one the shop publishes (previews)\n"
           "  --check-notices FILE    check a document of the shop's special days and notices:\n"
           "                          print each problem with its place and quit (exit 0 when it\n"
           "                          is good, 2 when it is not)\n"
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
