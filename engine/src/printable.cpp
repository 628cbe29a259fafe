#include "tavrin/printable.h"

#include <QByteArray>

namespace tavrin {

namespace {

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

} // namespace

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

QString printable(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    return QString::fromStdString(printable(std::string_view(utf8.constData(), std::size_t(utf8.size()))));
}

} // namespace tavrin
