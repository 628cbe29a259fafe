// The flat JSON reader and writer shared by the Windows plugins and the test engine.

#include "check.h"
#include "flat_json.h"

#include <cmath>
#include <cstdio>
#include <limits>

using zelvano::json::ArrayWriter;
using zelvano::json::FlatObject;
using zelvano::json::ObjectWriter;
using zelvano::json::OptionalMembers;
using zelvano::json::Quote;
using zelvano::testing::Checker;

namespace {

// Each text must make Parse return an empty optional. A fault near the end, such as text after the
// closing brace, refuses the whole object, so a caller never gets the members read before it.
void Malformed(Checker &check)
{
    // The texts are plain C strings, so a zero byte would end an input early. The control
    // character row uses 0x01 for that reason.
    const char *inputs[] = {
        "",                           // nothing
        "[]",                         // not an object
        "{",                          // unfinished
        "{\"a\":1,}",                 // trailing comma
        "{\"a\" 1}",                  // no colon
        "{a:1}",                      // unquoted key
        "{\"a\":{}}",                 // nested object
        "{\"a\":[1]}",                // nested array
        "{\"a\":1} x",                // text after the object
        "{\"a\":01}",                 // leading zero
        "{\"a\":+1}",                 // plus sign
        "{\"a\":.5}",                 // no integer part
        "{\"a\":1.}",                 // no fraction digits
        "{\"a\":1e}",                 // no exponent digits
        "{\"a\":1e999}",              // overflows to infinity
        "{\"a\":tru}",                // broken literal
        "{\"a\":\"x}",                // unterminated string
        "{\"a\":\"\x01\"}",           // raw control character
        "{\"a\":\"\\x\"}",            // unknown escape
        "{\"a\":\"\\u12\"}",          // short \u escape
        "{\"a\":\"\\ud800\"}",        // high surrogate alone
        "{\"a\":\"\\udc00\"}",        // low surrogate alone
        "{\"a\":\"\\ud800\\u0041\"}", // high surrogate with no low one
    };
    for (const char *input : inputs) {
        // Quote escapes the quotes and the control byte, which keeps the section name printable
        // for every row.
        check.Section(std::string("malformed ") + Quote(input));
        check.Check(!FlatObject::Parse(input).has_value(), "rejected");
    }
}

// The typed getters return optionals. Each value_or fallback differs from the expected value, for
// example -1 against 1180 and true against false, so a missing or mistyped member fails its check
// instead of passing by luck.
void Members(Checker &check)
{
    check.Section("members of each type");
    // The input also puts spaces before the object and around a colon and a newline after the
    // brace, so white space must be accepted wherever it stands between tokens.
    const auto object = FlatObject::Parse(
        " {\"width\" : 1180, \"scale\":1.25e0, \"center\":true, \"skip\":false, \"title\":\"a\\\"b\\\\c\\n\\/\","
        "\"none\":null, \"negative\":-0.5, \"flower\":\"\\ud83c\\udf37\", \"e\":\"\\u00e9\"}\n");
    // The lines below dereference the optional, so the function has to stop here when parsing
    // failed.
    if (!check.Check(object.has_value(), "parsed")) {
        return;
    }
    // The null member counts too: eight members with a value and "none" make nine.
    check.Equal(object->Size(), std::size_t{9}, "member count");
    check.Equal(object->Number("width").value_or(-1), 1180.0, "number");
    check.Equal(object->Number("scale").value_or(-1), 1.25, "number with exponent");
    check.Equal(object->Number("negative").value_or(0), -0.5, "negative number");
    check.Equal(object->Bool("center").value_or(false), true, "true");
    check.Equal(object->Bool("skip").value_or(true), false, "false");
    check.Equal(object->String("title").value_or(""), std::string("a\"b\\c\n/"), "escapes");
    // The two escapes are halves of one character: 0x10000 + (0x3C << 10) + 0x337 gives U+1F337,
    // which takes four bytes in UTF-8. Converting each half alone would give invalid text.
    check.Equal(object->String("flower").value_or(""), std::string("\xf0\x9f\x8c\xb7"), "surrogate pair as UTF-8");
    check.Equal(object->String("e").value_or(""), std::string("\xc3\xa9"), "two-byte UTF-8");
    check.Check(object->Has("none"), "null member present");
    // Has tells a null member from a missing one, while the typed getters answer both with an
    // empty optional.
    check.Check(!object->Number("none") && !object->String("none") && !object->Bool("none"), "null has no value");
    check.Check(!object->Bool("width") && !object->String("width"), "a number is no boolean or text");
    check.Check(!object->Number("center"), "a boolean is no number");
    check.Check(!object->Has("missing") && !object->Number("missing"), "missing member");

    check.Section("empty object and repeated keys");
    check.Equal(FlatObject::Parse("{}").value_or(FlatObject()).Size(), std::size_t{0}, "empty object");
    check.Equal(FlatObject::Parse("{\"a\":1,\"a\":2}")->Number("a").value_or(0), 2.0, "the last of a repeated key");
}

// Integer accepts a number by its value and not by its spelling: "3.0" and "1e3" are whole, "3.5"
// is not. The limits differ by one: -2^63 fits a signed 64-bit integer and 2^63 does not, so a
// range check must leave out the upper bound and include the lower one.
void Integers(Checker &check)
{
    struct Row {
        const char *json;
        // An empty value means that Integer must refuse the member. The text around it must still
        // parse, since only the conversion fails.
        std::optional<std::int64_t> expected;
    };
    const Row rows[] = {
        {"4294967295", 4294967295}, // an ARGB colour
        {"0", 0},
        {"-3", -3},
        {"3.0", 3},            // whole, though written with a fraction
        {"3.5", std::nullopt}, // not whole
        {"1e3", 1000},
        {"9223372036854775808", std::nullopt}, // 2^63, beyond the range
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"true", std::nullopt},
    };
    for (const Row &row : rows) {
        check.Section(std::string("integer ") + row.json);
        const auto object = FlatObject::Parse(std::string("{\"n\":") + row.json + "}");
        check.Check(object.has_value(), "parsed");
        // Two empty optionals compare equal, which is how the refused rows pass. The test of
        // object comes first so that a failed parse is counted as a failure and not dereferenced.
        check.Check(object && object->Integer("n") == row.expected, "integer value");
    }
}

// A missing or null member is no error, but one of the wrong type is. Only the first error is
// kept, and first means the order of the reads: in the last row width stands first in the text,
// yet the message names dark because dark is read first.
void OptionalMemberTypes(Checker &check)
{
    struct Row {
        const char *json;
        const char *error; // nullptr: every member usable
    };
    // Members read in the order below: dark (bool), width (number), effect (whole number), style (text).
    const Row rows[] = {
        {"{}", nullptr},
        {"{\"dark\":null,\"width\":null,\"effect\":null,\"style\":null}", nullptr},
        {"{\"dark\":true,\"width\":800.5,\"effect\":3,\"style\":\"normal\"}", nullptr},
        {"{\"dark\":\"yes\"}", "dark must be true or false"},
        {"{\"dark\":1}", "dark must be true or false"},
        {"{\"width\":\"800\"}", "width must be a number"},
        {"{\"effect\":\"3\"}", "effect must be a whole number"},
        {"{\"effect\":3.5}", "effect must be a whole number"},
        {"{\"effect\":1e30}", "effect must be a whole number"},
        {"{\"style\":false}", "style must be a text"},
        {"{\"width\":\"800\",\"dark\":\"yes\"}", "dark must be true or false"}, // the first one read
    };
    for (const Row &row : rows) {
        check.Section(std::string("optional members ") + row.json);
        const auto object = FlatObject::Parse(row.json);
        if (!check.Check(object.has_value(), "parsed")) {
            continue;
        }
        OptionalMembers members(*object);
        // The order of these four reads is part of the test, because the last row's expected
        // message depends on it.
        const auto dark = members.Bool("dark");
        const auto width = members.Number("width");
        const auto effect = members.Integer("effect");
        const auto style = members.String("style");
        // A std::string must not be built from a null pointer, so both sides turn "no error" into
        // the same placeholder before they are compared.
        check.Equal(members.Error().value_or("(none)"), std::string(row.error ? row.error : "(none)"), "error");
        // The reader must agree with the plain getters even when it reports an error: for an
        // effect of 3.5 both give no value, and only the message is extra.
        check.Equal(dark.has_value(), object->Bool("dark").has_value(), "a boolean is read as one");
        check.Equal(width.has_value(), object->Number("width").has_value(), "a number is read as one");
        check.Equal(effect.has_value(), object->Integer("effect").has_value(), "a whole number is read as one");
        check.Equal(style.has_value(), object->String("style").has_value(), "a text is read as one");
    }
}

// The output is compared as exact text, so member order, the lack of spaces and the number format
// are all fixed by these checks.
void Writing(Checker &check)
{
    check.Section("quoting");
    check.Equal(Quote("plain"), std::string("\"plain\""), "plain text");
    check.Equal(Quote("a\"b\\c"), std::string("\"a\\\"b\\\\c\""), "quote and backslash");
    check.Equal(Quote("\n\r\t\x01\x1f"), std::string("\"\\n\\r\\t\\u0001\\u001f\""), "control characters");
    check.Equal(Quote("\xc3\xa9"), std::string("\"\xc3\xa9\""), "UTF-8 kept as it is");

    check.Section("objects and arrays");
    // Members come out in the order they were added. 0xFF0078D7 must appear as 4278221015, since
    // passing it through a signed 32-bit integer would make it negative. JSON has no form for NaN
    // or infinity, so both become null.
    const std::string screen = ObjectWriter()
                                   .Add("width", 1280.0)
                                   .Add("scale", 1.5)
                                   .Add("index", 2)
                                   .Add("color", std::uint32_t{0xFF0078D7})
                                   .Add("primary", true)
                                   .Add("name", "a\"b")
                                   .Add("nan", std::nan(""))
                                   .Add("inf", std::numeric_limits<double>::infinity())
                                   .Finish();
    check.Equal(screen,
                std::string("{\"width\":1280,\"scale\":1.5,\"index\":2,\"color\":4278221015,\"primary\":true,"
                            "\"name\":\"a\\\"b\",\"nan\":null,\"inf\":null}"),
                "object text");
    check.Equal(ObjectWriter().Finish(), std::string("{}"), "empty object");
    check.Equal(ArrayWriter().Finish(), std::string("[]"), "empty array");
    // AddRaw puts its text in without quotes or escapes, so the caller must hand it finished JSON.
    // The result is compared as text because FlatObject refuses nested values.
    check.Equal(ObjectWriter().AddRaw("screens", ArrayWriter().AddRaw("{}").AddRaw("1").Finish()).Finish(),
                std::string("{\"screens\":[{},1]}"), "nested by embedding");

    check.Section("round trip");
    // The text mixes what the writer must escape (newline, quotes, backslash, control byte) with a
    // four-byte character it must leave alone.
    const std::string tricky = "line\nbreak \"quoted\" \\ \xf0\x9f\x8c\xb7 \x02";
    const auto back = FlatObject::Parse(ObjectWriter().Add("t", tricky).Add("d", 0.1).Finish());
    check.Check(back.has_value(), "written object parses");
    check.Equal(back ? back->String("t").value_or("") : "", tricky, "text survives");
    check.Equal(back ? back->Number("d").value_or(0) : 0, 0.1, "shortest form of 0.1 reads back exactly");
}

} // namespace

// All groups share one Checker, so a failure in one does not stop the next, and the exit code is 1
// if the total is above zero.
int main()
{
    Checker check;
    Malformed(check);
    Members(check);
    Integers(check);
    OptionalMemberTypes(check);
    Writing(check);
    std::printf("flat_json: %d failed checks\n", check.Failures());
    return check.Failures() ? 1 : 0;
}
