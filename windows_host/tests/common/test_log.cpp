/*
 * Gives the tests their log file and a few descriptions of system state. The environment is read
 * again for each line and the file opened and closed around it, so no state is kept between calls.
 */
#include "test_log.h"

#include <io.h>

namespace zelvano::testing {

std::wstring EnvironmentValue(const wchar_t *name)
{
    // With no buffer the call returns the size including the terminator, with a buffer the length
    // without it: "abc" gives 4, then 3. Zero here means the variable is not set.
    const DWORD length = GetEnvironmentVariableW(name, nullptr, 0);
    if (length == 0) {
        return {};
    }
    std::wstring value(length, L'\0');
    const DWORD written = GetEnvironmentVariableW(name, value.data(), length);
    // A result not below length means the value grew between the two calls; it then counts as
    // empty.
    value.resize(written < length ? written : 0);
    return value;
}

bool TestLogEnabled()
{
    return !EnvironmentValue(L"TAVRIN_STUB_LOG").empty();
}

void AppendTestLog(std::string_view line)
{
    const std::wstring path = EnvironmentValue(L"TAVRIN_STUB_LOG");
    if (path.empty()) {
        return;
    }
    // Append access puts each write at the file's current end, and the sharing flags let several
    // processes hold the log open at once.
    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    // Line and break go out in a single write, so another writer cannot come between them.
    const std::string text = std::string(line) + "\n";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

std::string ToUtf8(std::wstring_view text)
{
    if (text.empty()) {
        return {};
    }
    const int wideLength = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::string WindowClassOf(HWND window)
{
    wchar_t name[256] = {};
    const int length = window ? GetClassNameW(window, name, 256) : 0;
    return length > 0 ? ToUtf8(std::wstring_view(name, static_cast<std::size_t>(length))) : "none";
}

std::string DescriptorKind(int descriptor)
{
    // -1 stands for an invalid descriptor, -2 for a standard one without a stream.
    const intptr_t handle = _get_osfhandle(descriptor);
    if (handle == -1 || handle == -2) {
        return "none";
    }
    switch (GetFileType(reinterpret_cast<HANDLE>(handle))) {
    case FILE_TYPE_CHAR:
        return "char";
    case FILE_TYPE_DISK:
        return "disk";
    case FILE_TYPE_PIPE:
        return "pipe";
    default:
        return "unknown";
    }
}

} // namespace zelvano::testing
