/*
 * Reads and writes small JSON texts without a general tree: a parsed object may hold strings,
 * numbers, booleans and null, and a nested object or array makes parsing fail. FlatObject::Parse
 * runs a Reader once over the text and keeps the members in a map, where the typed getters look
 * them up. OptionalMembers puts a type check in front of those getters and keeps the first
 * mismatch as an error. In the other direction, ObjectWriter escapes strings through Quote, and
 * both writers take ready-made JSON through AddRaw.
 */
#include "flat_json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zelvano::json {
namespace {

// Reads one flat object from the text; every step answers false on malformed input.
class Reader {
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    {}

    // On failure members may hold what was read so far, which is why Parse throws the whole object
    // away. A trailing comma fails, since a key must come after each comma.
    bool ReadObject(std::map<std::string, Value, std::less<>> &members)
    {
        SkipSpace();
        if (!Take('{')) {
            return false;
        }
        SkipSpace();
        if (Take('}')) {
            return AtEnd();
        }
        for (;;) {
            SkipSpace();
            std::string key;
            if (!ReadString(key)) {
                return false;
            }
            SkipSpace();
            if (!Take(':')) {
                return false;
            }
            SkipSpace();
            Value value;
            if (!ReadValue(value)) {
                return false;
            }
            // A repeated key keeps its last value: {"a":1,"a":2} gives 2.
            members.insert_or_assign(std::move(key), std::move(value));
            SkipSpace();
            if (Take('}')) {
                return AtEnd();
            }
            if (!Take(',')) {
                return false;
            }
        }
    }

private:
    bool AtEnd()
    {
        SkipSpace();
        return m_position == m_text.size();
    }

    void SkipSpace()
    {
        while (m_position < m_text.size() && (m_text[m_position] == ' ' || m_text[m_position] == '\t' ||
                                              m_text[m_position] == '\n' || m_text[m_position] == '\r')) {
            ++m_position;
        }
    }

    bool Take(char expected)
    {
        if (m_position < m_text.size() && m_text[m_position] == expected) {
            ++m_position;
            return true;
        }
        return false;
    }

    // Does not look at what follows the word: in "trueish" it takes "true", and ReadObject then
    // fails on the "i" where it needs a comma or brace.
    bool TakeWord(std::string_view word)
    {
        if (m_text.substr(m_position, word.size()) == word) {
            m_position += word.size();
            return true;
        }
        return false;
    }

    bool ReadValue(Value &value)
    {
        if (m_position >= m_text.size()) {
            return false;
        }
        const char first = m_text[m_position];
        if (first == '"') {
            value.type = Value::Type::String;
            return ReadString(value.text);
        }
        if (TakeWord("true")) {
            value.type = Value::Type::Bool;
            value.boolean = true;
            return true;
        }
        if (TakeWord("false")) {
            value.type = Value::Type::Bool;
            value.boolean = false;
            return true;
        }
        if (TakeWord("null")) {
            value.type = Value::Type::Null;
            return true;
        }
        // Whatever is left must be a number; this is where { and [ fail.
        value.type = Value::Type::Number;
        return ReadNumber(value.number);
    }

    // JSON's number grammar exactly: from_chars alone would also take "+1", "01", ".5" or "1.".
    bool ReadNumber(double &number)
    {
        // Walks the grammar first, then converts exactly the part it walked: "-12.5e3" gives
        // -12500. For "01" it stops after the 0, and ReadObject fails on the 1.
        const std::size_t start = m_position;
        Take('-');
        if (Take('0')) {
            // a leading zero stands alone
        } else if (!TakeDigits()) {
            return false;
        }
        if (Take('.') && !TakeDigits()) {
            return false;
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) {
                Take('-');
            }
            if (!TakeDigits()) {
                return false;
            }
        }
        const std::string_view literal = m_text.substr(start, m_position - start);
        const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), number);
        return error == std::errc() && end == literal.data() + literal.size() && std::isfinite(number);
    }

    bool TakeDigits()
    {
        const std::size_t start = m_position;
        while (m_position < m_text.size() && m_text[m_position] >= '0' && m_text[m_position] <= '9') {
            ++m_position;
        }
        return m_position > start;
    }

    // Each digit shifts the earlier ones up by four bits, so "20AC" gives 0x20AC. The length is
    // checked beforehand, so the loop needs no bounds test.
    bool ReadHex4(std::uint32_t &unit)
    {
        if (m_position + 4 > m_text.size()) {
            return false;
        }
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_position++];
            unit <<= 4;
            if (c >= '0' && c <= '9') {
                unit |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                unit |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                unit |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }

    // Splits the code point into groups of six bits from the low end, with the lead byte telling
    // the length: 0x20AC becomes E2 82 AC. Expects no surrogate and nothing above 0x10FFFF, which
    // ReadUnicodeEscape sees to.
    static void AppendUtf8(std::string &out, std::uint32_t codePoint)
    {
        if (codePoint < 0x80) {
            out += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            out += static_cast<char>(0xC0 | (codePoint >> 6));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            out += static_cast<char>(0xE0 | (codePoint >> 12));
            out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (codePoint >> 18));
            out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }

    // A \u escape; a surrogate must come as a complete pair, since UTF-8 cannot carry half of one.
    bool ReadUnicodeEscape(std::string &out)
    {
        std::uint32_t unit = 0;
        if (!ReadHex4(unit)) {
            return false;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!TakeWord("\\u") || !ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, unit);
        return true;
    }

    // Appends to out, so callers pass an empty string. Bytes from 0x80 up are copied as they are,
    // without a check that they form UTF-8. Text that ends before the closing quote fails.
    bool ReadString(std::string &out)
    {
        if (!Take('"')) {
            return false;
        }
        while (m_position < m_text.size()) {
            const char c = m_text[m_position++];
            if (c == '"') {
                return true;
            }
            // The cast matters where char is signed: bytes of non-ASCII characters would be
            // negative and pass for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_position >= m_text.size()) {
                return false;
            }
            switch (m_text[m_position++]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
                if (!ReadUnicodeEscape(out)) {
                    return false;
                }
                break;
            default:
                return false;
            }
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_position = 0;
};

} // namespace

std::optional<FlatObject> FlatObject::Parse(std::string_view text)
{
    FlatObject object;
    Reader reader(text);
    if (!reader.ReadObject(object.m_members)) {
        return std::nullopt;
    }
    return object;
}

// A member of another type is treated like a missing one; TypeOf tells them apart. The pointer
// leads into m_members, so it is good only as long as this object is.
const Value *FlatObject::Find(std::string_view key, Value::Type type) const
{
    const auto found = m_members.find(key);
    if (found == m_members.end() || found->second.type != type) {
        return nullptr;
    }
    return &found->second;
}

bool FlatObject::Has(std::string_view key) const
{
    return m_members.find(key) != m_members.end();
}

std::optional<bool> FlatObject::Bool(std::string_view key) const
{
    if (const Value *value = Find(key, Value::Type::Bool)) {
        return value->boolean;
    }
    return std::nullopt;
}

std::optional<double> FlatObject::Number(std::string_view key) const
{
    if (const Value *value = Find(key, Value::Type::Number)) {
        return value->number;
    }
    return std::nullopt;
}

// Takes 3.0 and 1e3 but not 3.5. The range is tested before the cast because converting a double
// that does not fit is undefined. Numbers pass through a double, so beyond 2^53 neighbours merge:
// 9007199254740993 comes back as 9007199254740992.
std::optional<std::int64_t> FlatObject::Integer(std::string_view key) const
{
    const std::optional<double> number = Number(key);
    // 2^63 is the first double outside the signed range; the lower bound -2^63 is exact.
    constexpr double upperBound = 9223372036854775808.0;
    if (!number || std::trunc(*number) != *number || *number >= upperBound || *number < -upperBound) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*number);
}

std::optional<std::string> FlatObject::String(std::string_view key) const
{
    if (const Value *value = Find(key, Value::Type::String)) {
        return value->text;
    }
    return std::nullopt;
}

std::optional<Value::Type> FlatObject::TypeOf(std::string_view key) const
{
    const auto found = m_members.find(key);
    if (found == m_members.end()) {
        return std::nullopt;
    }
    return found->second.type;
}

// A missing or null member is not an error, since these members are optional; the getter then
// returns nothing. Only the first error is kept, and later ones do not replace it.
bool OptionalMembers::Mistyped(std::string_view key, Value::Type type, std::string_view expected)
{
    const std::optional<Value::Type> given = m_object.TypeOf(key);
    if (!given || *given == Value::Type::Null || *given == type) {
        return false;
    }
    if (!m_error) {
        m_error = std::string(key) + " must be " + std::string(expected);
    }
    return true;
}

std::optional<bool> OptionalMembers::Bool(std::string_view key)
{
    return Mistyped(key, Value::Type::Bool, "true or false") ? std::nullopt : m_object.Bool(key);
}

std::optional<double> OptionalMembers::Number(std::string_view key)
{
    return Mistyped(key, Value::Type::Number, "a number") ? std::nullopt : m_object.Number(key);
}

std::optional<std::int64_t> OptionalMembers::Integer(std::string_view key)
{
    if (Mistyped(key, Value::Type::Number, "a whole number")) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> whole = m_object.Integer(key);
    // At this point the member is missing, null or a number, and only a number that Integer cannot
    // take is an error. With 2.5 under "size" the message is "size must be a whole number".
    if (!whole && m_object.Number(key) && !m_error) {
        m_error = std::string(key) + " must be a whole number";
    }
    return whole;
}

std::optional<std::string> OptionalMembers::String(std::string_view key)
{
    return Mistyped(key, Value::Type::String, "a text") ? std::nullopt : m_object.String(key);
}

std::string Quote(std::string_view text)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hexDigits[byte >> 4];
                out += hexDigits[byte & 0x0F];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

// A text of one character holds no member yet, so the first one gets no comma. Each Add must call
// this before it writes its value.
void ObjectWriter::Key(std::string_view key)
{
    if (m_text.size() > 1) {
        m_text += ',';
    }
    m_text += Quote(key);
    m_text += ':';
}

ObjectWriter &ObjectWriter::Add(std::string_view key, std::int64_t value)
{
    Key(key);
    m_text += std::to_string(value);
    return *this;
}

ObjectWriter &ObjectWriter::Add(std::string_view key, double value)
{
    Key(key);
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) {
        m_text += "null";
        return *this;
    }
    char buffer[32];
    // Writes the shortest digits that read back as the same double, whatever the locale: 0.1 stays
    // 0.1, and 2.0 becomes 2.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_text.append(buffer, error == std::errc() ? end : buffer);
    return *this;
}

ObjectWriter &ObjectWriter::Add(std::string_view key, bool value)
{
    Key(key);
    m_text += value ? "true" : "false";
    return *this;
}

ObjectWriter &ObjectWriter::Add(std::string_view key, std::string_view value)
{
    Key(key);
    m_text += Quote(value);
    return *this;
}

// Nothing is escaped or checked: json must be one complete JSON value, such as the result of
// Quote.
ObjectWriter &ObjectWriter::AddRaw(std::string_view key, std::string_view json)
{
    Key(key);
    m_text += json;
    return *this;
}

// Follows the comma rule of ObjectWriter::Key. Strings must go through Quote first.
ArrayWriter &ArrayWriter::AddRaw(std::string_view json)
{
    if (m_text.size() > 1) {
        m_text += ',';
    }
    m_text += json;
    return *this;
}

} // namespace zelvano::json
