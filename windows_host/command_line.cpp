/*
 * Converts the process's wide command line to UTF-8. CollectArguments lets the system split the
 * line and passes each piece to WideToUtf8, which measures first and then converts into a string
 * of exactly that size.
 */
#include "command_line.h"

// windows.h must come before the other Windows headers.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cwchar>
#include <limits>
#include <memory>

namespace zelvano::host {
namespace {

// CommandLineToArgvW returns one block holding both the pointers and the strings, so a single
// LocalFree releases everything.
struct LocalMemoryRelease {
    void operator()(wchar_t **memory) const { LocalFree(memory); }
};
using ArgumentVector = std::unique_ptr<wchar_t *[], LocalMemoryRelease>;

} // namespace

std::string WideToUtf8(const wchar_t *text)
{
    if (!text) {
        return {};
    }
    // WC_ERR_INVALID_CHARS makes invalid UTF-16 fail instead of turning into U+FFFD.
    const int lengthWithTerminator =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    // The measured size counts the terminator: "ab" measures 3, so length is 2. A failed call
    // measures 0 and gives -1, which the next test catches together with empty text.
    const int length = lengthWithTerminator - 1;
    if (length <= 0 || static_cast<std::size_t>(length) > std::string().max_size()) {
        return {};
    }
    const std::size_t inputLength = std::wcslen(text);
    if (inputLength > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(length), '\0');
    // An explicit input length keeps the terminator out of the output; passing -1 again would need
    // one byte more than utf8 holds.
    const int converted = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(inputLength),
                                              utf8.data(), length, nullptr, nullptr);
    if (converted == 0) {
        return {};
    }
    return utf8;
}

std::vector<std::string> CollectArguments()
{
    int count = 0;
    const ArgumentVector argumentVector(CommandLineToArgvW(GetCommandLineW(), &count));
    if (!argumentVector) {
        return {};
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(WideToUtf8(argumentVector[i]));
    }
    return arguments;
}

} // namespace zelvano::host
