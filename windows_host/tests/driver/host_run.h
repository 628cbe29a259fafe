// Starting Zelvano.exe for a test and reading what the test engine logged about the run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <windows.h>

namespace zelvano::testing {

// How to start the host.
struct HostLaunch {
    std::wstring arguments;                                         // command line after the program path
    std::vector<std::pair<std::wstring, std::wstring>> environment; // TAVRIN_STUB_* settings of the test engine
    std::optional<WORD> showCommand;                                // STARTUPINFO's show command, if any
    bool underDebugger = false;                                     // start it as a debuggee of this process
    bool standardHandles = true;                                    // give it files as standard streams
};

// The lines the test engine logged, with lookups by line start.
class HostLog {
public:
    explicit HostLog(std::vector<std::string> lines)
        : m_lines(std::move(lines))
    {}

    [[nodiscard]] const std::vector<std::string> &Lines() const { return m_lines; }
    // Index of the first line starting with `prefix` at or after `from`.
    [[nodiscard]] std::optional<std::size_t> Find(std::string_view prefix, std::size_t from = 0) const;
    [[nodiscard]] std::vector<std::string> All(std::string_view prefix) const;
    [[nodiscard]] std::size_t Count(std::string_view prefix) const { return All(prefix).size(); }
    [[nodiscard]] std::string Text() const;

    // The key=value words of a line.
    [[nodiscard]] static std::map<std::string, std::string> Fields(const std::string &line);

private:
    std::vector<std::string> m_lines;
};

struct HostOutcome {
    bool ended = false; // false: the host was still running after the bound and was terminated
    DWORD exitCode = 0;
    HostLog log{{}};
    std::string standardError;
};

// Runs Zelvano.exe (beside this program) to its end, at most one minute.
[[nodiscard]] HostOutcome RunHost(const HostLaunch &launch);

// The folder of this program, with a trailing backslash.
[[nodiscard]] std::wstring ProgramFolder();
// A fresh file name in the temporary folder.
[[nodiscard]] std::wstring TemporaryFile(std::wstring_view stem);
[[nodiscard]] std::string ReadFileText(const std::wstring &path);

// Sets a registry value for the life of the object and puts the earlier state back afterwards.
class RegistryOverride {
public:
    // No value: the value is deleted for the life of the object.
    RegistryOverride(HKEY root, std::wstring key, std::wstring name, std::optional<DWORD> value);
    RegistryOverride(HKEY root, std::wstring key, std::wstring name, const std::wstring &text);
    RegistryOverride(const RegistryOverride &) = delete;
    RegistryOverride &operator=(const RegistryOverride &) = delete;
    ~RegistryOverride();

private:
    void Remember();

    HKEY m_root;
    std::wstring m_key;
    std::wstring m_name;
    bool m_existed = false;
    DWORD m_type = 0;
    std::vector<BYTE> m_data;
};

// The LogPixels setting (the DPI every DPI call reports under Wine) for processes started from now on.
[[nodiscard]] RegistryOverride OverrideDpi(DWORD dpi);

// Sets environment variables for the life of the object; started processes inherit them.
class EnvironmentOverride {
public:
    explicit EnvironmentOverride(const std::vector<std::pair<std::wstring, std::wstring>> &variables);
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;
    ~EnvironmentOverride();

private:
    std::vector<std::pair<std::wstring, std::optional<std::wstring>>> m_earlier;
};

} // namespace zelvano::testing
