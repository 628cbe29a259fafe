// Fuzzes the zelvano command line: the input split at NUL bytes is the argument vector, as the system hands it
// over. A command line is either refused with one printable line or gives options that are all in range and
// read back the same.
#include "command_line.h"
#include "fuzz_check.h"
#include "locale/translation_lookup.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using fuzz::require;
using zelvano::CommandLine;
using zelvano::parseCommandLine;
using zelvano::WindowSize;

namespace {

// The only values checkOptions lets through for a look that is set, compared exactly, case
// included. A platform the parser starts to accept has to be added here too, or the first input
// naming it stops the run.
constexpr std::array looks{"android", "ios", "macos", "windows", "linux", "web", "other"};

// A NUL separates arguments rather than ending them, so empty arguments are kept: "a\0\0b" gives
// "a", "" and "b", and "a\0" gives "a" and "". Empty input is the one special case and gives no
// arguments at all, not a single empty one.
std::vector<std::string> splitAtNul(std::string_view input)
{
    std::vector<std::string> arguments;
    if (input.empty()) {
        return arguments;
    }
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find('\0', start);
        // Without a further NUL the count stays npos, which takes the rest of the input. After a
        // trailing NUL, start equals the input's size; find and substr both accept that position,
        // and the last argument is empty.
        arguments.emplace_back(input.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return arguments;
        }
        start = end + 1;
    }
}

// Used for the report only: every argument is followed by a NUL, the last one too, so require
// prints each boundary as \x00. Splitting the result again would therefore give one empty argument
// more.
std::string joined(const std::vector<std::string> &arguments)
{
    std::string text;
    for (const std::string &argument : arguments) {
        text.append(argument).push_back('\0');
    }
    return text;
}

// Two missing sizes are equal, a missing and a present one are not. Once has_value agrees, testing
// a alone is enough before both are dereferenced.
bool sameSize(const std::optional<WindowSize> &a, const std::optional<WindowSize> &b)
{
    return a.has_value() == b.has_value() && (!a || (a->width == b->width && a->height == b->height));
}

// The round trip in checkOptions sees only the fields compared here. A field added to CommandLine
// needs a line here and one in writtenOut, or its loss goes unnoticed.
bool sameOptions(const CommandLine &a, const CommandLine &b)
{
    return a.look == b.look && a.locale == b.locale && a.theme == b.theme && sameSize(a.size, b.size) &&
           a.screen == b.screen && a.now == b.now && a.screenshotPath == b.screenshotPath &&
           a.sceneDumpPath == b.sceneDumpPath && a.atMs == b.atMs && a.selfTest == b.selfTest && a.help == b.help &&
           a.version == b.version;
}

// A message the program prints on one line: valid UTF-8 without control characters (line breaks, escapes).
bool isPrintableLine(const std::string &text)
{
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (decoded.toUtf8().toStdString() != text) {
        return false; // not UTF-8: decoding replaced something
    }
    // The control category covers line feed, carriage return and escape. U+2028 and U+2029 have
    // categories of their own in Unicode, so they are named separately.
    return std::none_of(decoded.begin(), decoded.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

bool isNumberText(std::string_view text)
{
    // all_of is true for an empty range, so emptiness is tested first; otherwise "x600" would
    // count as having a number before the 'x'.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The options written out again as a command line, each value in its own argument or after '='.
std::vector<std::string> writtenOut(const CommandLine &options, bool inlineValues)
{
    std::vector<std::string> arguments;
    // A look of "web" becomes the single argument "--look=web" when inlineValues is set, else the
    // two arguments "--look" and "web". Switches without a value are the same in both forms.
    const auto add = [&](const std::string &name, const std::string &value) {
        if (inlineValues) {
            arguments.push_back(name + "=" + value);
        } else {
            arguments.push_back(name);
            arguments.push_back(value);
        }
    };
    if (options.help)
        arguments.emplace_back("--help");
    if (options.version)
        arguments.emplace_back("--version");
    if (options.selfTest)
        arguments.emplace_back("--self-test");
    // For the text options an empty string means the option was not given, so nothing is written
    // for it.
    if (!options.look.empty())
        add("--look", options.look);
    if (!options.locale.empty())
        add("--locale", options.locale);
    if (!options.theme.empty())
        add("--theme", options.theme);
    if (options.size)
        add("--size", std::to_string(options.size->width) + "x" + std::to_string(options.size->height));
    // The test is for presence, not for the number: screen 0 is still written out, as is a time of
    // 0 below.
    if (options.screen)
        add("--screen", std::to_string(*options.screen));
    if (!options.now.empty())
        add("--now", options.now);
    if (options.atMs)
        add("--at", std::to_string(*options.atMs));
    if (!options.screenshotPath.empty())
        add("--screenshot", options.screenshotPath);
    if (!options.sceneDumpPath.empty())
        add("--dump-scene", options.sceneDumpPath);
    return arguments;
}

// Called for every raw argument, whether or not it follows --size. A refusal is fine here; only
// text that was accepted has to meet the properties.
void checkWindowSize(const std::string &argument)
{
    const auto size = zelvano::parseWindowSize(argument);
    if (!size) {
        return;
    }
    require(size->width >= 1 && size->width <= 16384 && size->height >= 1 && size->height <= 16384,
            "a window size has both sides from 1 to 16384", argument);
    // The split is at the first 'x', so a second one lands in the right-hand part and fails the
    // digit test: "8x6x4" leaves "6x4". The npos test must come first, since npos + 1 wraps to 0.
    const auto x = argument.find('x');
    require(x != std::string::npos && isNumberText(std::string_view(argument).substr(0, x)) &&
                isNumberText(std::string_view(argument).substr(x + 1)),
            "a window size is digits, 'x' and digits", argument);
    // The numbers are compared, not the spelling.
    const auto again = zelvano::parseWindowSize(std::to_string(size->width) + "x" + std::to_string(size->height));
    require(sameSize(again, size), "a window size written out reads back the same", argument);
}

void checkOptions(const CommandLine &options, const std::string &input)
{
    require(options.look.empty() || std::find(looks.begin(), looks.end(), options.look) != looks.end(),
            "the look is one of the platforms", input);
    require(options.theme.empty() || options.theme == "light" || options.theme == "dark", "the theme is light or dark",
            input);
    if (!options.locale.empty()) {
        // The app reads the locale the same way as a device's: it must be a locale there too.
        const QString locale = QString::fromStdString(options.locale);
        require(LocaleId::parse(locale).has_value(), "an accepted --locale is a locale to the app", input);
        require(options.locale.size() <= 7 && locale.toStdString() == options.locale,
                "an accepted --locale is a short ASCII name", input);
    }
    if (options.size) {
        require(options.size->width >= 1 && options.size->width <= 16384 && options.size->height >= 1 &&
                    options.size->height <= 16384,
                "the size has both sides from 1 to 16384", input);
    }
    require(!options.screen || (*options.screen >= 0 && *options.screen <= 3), "the screen is 0 to 3", input);
    require(options.now.empty() || zelvano::isShopTime(options.now), "an accepted --now is a shop time", input);
    require(options.now.empty() || zelvano::shopClockProblem(options.now).empty(),
            "an accepted --now is a time the shop's clock shows", input);
    require(!options.atMs || (*options.atMs >= 0 && *options.atMs <= 600000), "--at is 0 to 600000 ms", input);
    // An empty path means that capture was not asked for. The empty test also has to precede
    // back(), which needs at least one character.
    for (const std::string *path : {&options.screenshotPath, &options.sceneDumpPath}) {
        require(path->empty() || (path->back() != '/' && zelvano::isWritableFilePath(*path)),
                "a capture path names a file in a writable folder", input);
    }

    // The engine switches carry exactly these options.
    const std::vector<std::string> switches = options.engineSwitches();
    bool hasCaptureTime = false;
    for (const std::string &entry : switches) {
        // Only the first '=' divides name from value, so a value may contain more of them. Neither
        // side may be empty.
        const auto equals = entry.find('=');
        require(equals != std::string::npos && equals > 0 && equals + 1 < entry.size(),
                "an engine switch is a name, '=' and a value", input);
        const std::string name = entry.substr(0, equals);
        // rfind from position 0 is a prefix test, and the '=' belongs to the prefix, so "capture"
        // would not match "capture-at=5". The entry counts itself, hence exactly 1.
        require(std::count_if(switches.begin(), switches.end(),
                              [&](const std::string &other) { return other.rfind(name + "=", 0) == 0; }) == 1,
                "each engine switch is given once", input);
        hasCaptureTime = hasCaptureTime || name == "capture-at";
    }
    require(hasCaptureTime == options.captures(), "the capture time is passed on exactly for a capture", input);

    // Written out again, in either form, the options read back the same.
    for (const bool inlineValues : {false, true}) {
        const auto again = parseCommandLine(writtenOut(options, inlineValues));
        require(again.error.empty() && sameOptions(again.options, options), "the options read back the same", input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Built with an explicit length, so NUL bytes inside the data survive for splitAtNul.
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string> arguments = splitAtNul(input);
    const zelvano::ParseResult result = parseCommandLine(arguments);

    for (const std::string &argument : arguments) {
        checkWindowSize(argument);
    }

    // An empty error is what marks success; the options are checked only then.
    if (result.error.empty()) {
        checkOptions(result.options, input);
        return 0;
    }
    require(isPrintableLine(result.error), "an error is one printable line", result.error);
    // Parsing stops at the first bad argument: what follows cannot change the answer, unless it is the value
    // that was missing.
    if (result.error.rfind("missing value for ", 0) != 0) {
        // The exception matters for a line ending in an option that wants a value: the added
        // "--help" could be taken as that value.
        std::vector<std::string> longer = arguments;
        longer.emplace_back("--help");
        require(parseCommandLine(longer).error == result.error, "later arguments do not change the error",
                joined(longer));
    }
    // Reached only when every property held, since require aborts the process instead of returning
    // a failure.
    return 0;
}
