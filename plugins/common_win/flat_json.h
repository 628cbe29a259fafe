// Flat JSON: the argument objects of plugin method calls and the results the plugins give back.
//
// Plain C++17 without platform headers, so the Windows plugins, the test engine and native unit tests share it.
// The reader takes one object whose members are null, booleans, numbers or strings; the writer builds objects
// and arrays and embeds already written values.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zelvano::json {

// One member value of a flat object.
struct Value {
    enum class Type { Null, Bool, Number, String };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
};

// A parsed flat JSON object; lookups answer nothing when a member is missing or of another type.
class FlatObject {
public:
    // The object of `text`, or nothing when it is not one flat JSON object (nested values count as malformed).
    [[nodiscard]] static std::optional<FlatObject> Parse(std::string_view text);

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] std::optional<bool> Bool(std::string_view key) const;
    [[nodiscard]] std::optional<double> Number(std::string_view key) const;
    // A number that is whole and lies in the 64-bit signed range.
    [[nodiscard]] std::optional<std::int64_t> Integer(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> String(std::string_view key) const;
    [[nodiscard]] std::size_t Size() const { return m_members.size(); }
    // The type of a member, or nothing when it is missing.
    [[nodiscard]] std::optional<Value::Type> TypeOf(std::string_view key) const;

private:
    [[nodiscard]] const Value *Find(std::string_view key, Value::Type type) const;

    std::map<std::string, Value, std::less<>> m_members;
};

// Reads the members of a call's arguments that may be left out (missing or null). A member given with another type
// is a mistake of the caller: the first one is kept as a one-line reason, so the call can be refused before any
// of it is applied.
class OptionalMembers {
public:
    explicit OptionalMembers(const FlatObject &object)
        : m_object(object)
    {}

    [[nodiscard]] std::optional<bool> Bool(std::string_view key);
    [[nodiscard]] std::optional<double> Number(std::string_view key);
    // A whole number in the 64-bit signed range.
    [[nodiscard]] std::optional<std::int64_t> Integer(std::string_view key);
    [[nodiscard]] std::optional<std::string> String(std::string_view key);
    // Why the arguments cannot be used, or nothing while every member read so far had its type.
    [[nodiscard]] const std::optional<std::string> &Error() const { return m_error; }

private:
    // True when `key` is given but is not of `type`; the reason is then kept unless one already is.
    bool Mistyped(std::string_view key, Value::Type type, std::string_view expected);

    const FlatObject &m_object;
    std::optional<std::string> m_error;
};

// The JSON string literal of UTF-8 `text`, quotes included.
[[nodiscard]] std::string Quote(std::string_view text);

// Builds one JSON object, member by member.
class ObjectWriter {
public:
    ObjectWriter &Add(std::string_view key, std::int64_t value);
    ObjectWriter &Add(std::string_view key, int value) { return Add(key, static_cast<std::int64_t>(value)); }
    ObjectWriter &Add(std::string_view key, std::uint32_t value) { return Add(key, static_cast<std::int64_t>(value)); }
    // Non-finite numbers are written as null, which JSON has in their place.
    ObjectWriter &Add(std::string_view key, double value);
    ObjectWriter &Add(std::string_view key, bool value);
    ObjectWriter &Add(std::string_view key, std::string_view value);
    ObjectWriter &Add(std::string_view key, const char *value) { return Add(key, std::string_view(value)); }
    // `json` must already be a JSON value (an array or object built by these writers).
    ObjectWriter &AddRaw(std::string_view key, std::string_view json);
    [[nodiscard]] std::string Finish() const { return m_text + "}"; }

private:
    void Key(std::string_view key);

    std::string m_text = "{";
};

// Builds one JSON array of already written values.
class ArrayWriter {
public:
    ArrayWriter &AddRaw(std::string_view json);
    [[nodiscard]] std::string Finish() const { return m_text + "]"; }

private:
    std::string m_text = "[";
};

} // namespace zelvano::json
