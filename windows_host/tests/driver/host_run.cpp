/*
 * Runs the host as a child process and gathers what it leaves behind. RunHost redirects the log
 * through the environment, starts the program, waits for it directly or through a debug loop, and
 * then reads the log and the error file into a HostOutcome. The override classes change state
 * outside the run, the registry or this process's environment, and restore it when they are
 * destroyed, so they must live until the host has started, and longer if it reads the setting
 * later.
 */
#include "host_run.h"

#include "test_log.h"

#include <fstream>
#include <sstream>

namespace zelvano::testing {
namespace {

// The longest a host run may take before it counts as hung.
constexpr ULONGLONG runBoundMilliseconds = 60000;

// Owns one kernel handle. CreateFileW reports failure as INVALID_HANDLE_VALUE, which the
// constructor turns into null, so the destructor needs a single test. Copying is deleted because
// two owners would close the same handle twice.
class Handle {
public:
    explicit Handle(HANDLE handle = nullptr)
        : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle)
    {}
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle()
    {
        if (m_handle) {
            CloseHandle(m_handle);
        }
    }
    [[nodiscard]] HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// TRUE in the security attributes lets a child inherit the handle. The sharing flags let
// ReadFileText open the file while RunHost still holds it for writing.
Handle InheritableFile(const std::wstring &path, DWORD access, DWORD disposition)
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return Handle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Runs the debug loop of a debuggee until it ends; false when it outlives the bound.
bool DebugUntilExit(DWORD processId)
{
    const ULONGLONG deadline = GetTickCount64() + runBoundMilliseconds;
    while (GetTickCount64() < deadline) {
        DEBUG_EVENT event{};
        // The wait is short so that the deadline is checked about twice a second even when the
        // debuggee raises no events.
        if (!WaitForDebugEvent(&event, 500)) {
            continue;
        }
        DWORD status = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT:
            // The debugger owns the file handles that arrive with process and library events and
            // has to close them itself.
            if (event.u.CreateProcessInfo.hFile) {
                CloseHandle(event.u.CreateProcessInfo.hFile);
            }
            break;
        case LOAD_DLL_DEBUG_EVENT:
            if (event.u.LoadDll.hFile) {
                CloseHandle(event.u.LoadDll.hFile);
            }
            break;
        case EXCEPTION_DEBUG_EVENT:
            // Breakpoints are the loader's greeting to a debugger; anything else is the debuggee's own.
            if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) {
                // Passes the exception on to the debuggee's own handlers; DBG_CONTINUE would mark
                // it as dealt with.
                status = DBG_EXCEPTION_NOT_HANDLED;
            }
            break;
        default:
            break;
        }
        const bool exited = event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT && event.dwProcessId == processId;
        // The exit event has to be continued as well, otherwise the process stays suspended and
        // the caller's wait for its handle runs out.
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
        if (exited) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ReadLines(const std::wstring &path)
{
    std::vector<std::string> lines;
    std::istringstream text(ReadFileText(path));
    std::string line;
    while (std::getline(text, line)) {
        // The stream reads binary text, so a CRLF ending leaves its carriage return on the line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

std::optional<std::size_t> HostLog::Find(std::string_view prefix, std::size_t from) const
{
    for (std::size_t i = from; i < m_lines.size(); ++i) {
        // substr stops at the end of the line, so a line shorter than the prefix simply compares
        // unequal. An empty prefix matches the first line looked at.
        if (std::string_view(m_lines[i]).substr(0, prefix.size()) == prefix) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<std::string> HostLog::All(std::string_view prefix) const
{
    std::vector<std::string> found;
    for (const std::string &line : m_lines) {
        if (std::string_view(line).substr(0, prefix.size()) == prefix) {
            found.push_back(line);
        }
    }
    return found;
}

std::string HostLog::Text() const
{
    std::string text;
    for (const std::string &line : m_lines) {
        text += "  " + line + "\n";
    }
    return text;
}

// Splits at white space and then at the first equals sign: "show a=1 b=x=y" gives a → 1 and b →
// x=y, while "show" is dropped. A repeated key keeps its last value, and a value cannot contain
// spaces.
std::map<std::string, std::string> HostLog::Fields(const std::string &line)
{
    std::map<std::string, std::string> fields;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos) {
            fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }
    return fields;
}

std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    // Adding 1 keeps the backslash. Without any backslash npos + 1 wraps to 0 and the result is
    // empty.
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

// Only picks a name and does not create the file. Process id and counter keep names apart: stem
// "host-log" in process 420 gives zelvano-host-log-420-1.txt on the first call.
std::wstring TemporaryFile(std::wstring_view stem)
{
    static unsigned counter = 0;
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, folder);
    std::wstring path = std::wstring(folder) + L"zelvano-" + std::wstring(stem) + L"-" +
                        std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) + L".txt";
    // An earlier process may have had the same id and left a file here, whose lines would mix with
    // the new ones.
    DeleteFileW(path.c_str());
    return path;
}

// A file that cannot be opened reads as empty text, so a host that logged nothing yields an empty
// log.
std::string ReadFileText(const std::wstring &path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

HostOutcome RunHost(const HostLaunch &launch)
{
    const std::wstring logPath = TemporaryFile(L"host-log");
    const std::wstring outputPath = TemporaryFile(L"host-out");
    const std::wstring errorPath = TemporaryFile(L"host-err");
    std::vector<std::pair<std::wstring, std::wstring>> environment = launch.environment;
    // Added last, so this path wins over a TAVRIN_STUB_LOG among the caller's settings.
    environment.emplace_back(L"TAVRIN_STUB_LOG", logPath);
    const EnvironmentOverride variables(environment);

    std::wstring commandLine = L"\"" + ProgramFolder() + L"Zelvano.exe\"";
    if (!launch.arguments.empty()) {
        commandLine += L" " + launch.arguments;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const Handle input = InheritableFile(L"NUL", GENERIC_READ, OPEN_EXISTING);
    const Handle output = InheritableFile(outputPath, GENERIC_WRITE, CREATE_ALWAYS);
    const Handle error = InheritableFile(errorPath, GENERIC_WRITE, CREATE_ALWAYS);
    // Without this block the files exist but the host receives no handles, and standardError comes
    // back empty.
    if (launch.standardHandles) {
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdInput = input.Get();
        startup.hStdOutput = output.Get();
        startup.hStdError = error.Get();
    }
    if (launch.showCommand) {
        startup.dwFlags |= STARTF_USESHOWWINDOW;
        startup.wShowWindow = *launch.showCommand;
    }
    // Detached: the host must not inherit this program's console, as it would not from Explorer.
    DWORD flags = DETACHED_PROCESS;
    if (launch.underDebugger) {
        flags |= DEBUG_ONLY_THIS_PROCESS;
    }
    PROCESS_INFORMATION process{};
    HostOutcome outcome;
    // The null environment makes the child copy this process's variables, including the overrides
    // above. The command line is passed as a writable buffer because CreateProcessW may modify it.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, launch.standardHandles ? TRUE : FALSE, flags,
                        nullptr, ProgramFolder().c_str(), &startup, &process)) {
        // ended stays false as after a timeout; this message tells the two cases apart.
        outcome.standardError = "CreateProcessW failed with " + std::to_string(GetLastError());
        return outcome;
    }
    const Handle processHandle(process.hProcess);
    const Handle threadHandle(process.hThread);
    if (launch.underDebugger) {
        // The exit event comes before the process handle is signalled, hence the second wait
        // before the exit code is read.
        outcome.ended =
            DebugUntilExit(process.dwProcessId) && WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0;
    } else {
        outcome.ended =
            WaitForSingleObject(process.hProcess, static_cast<DWORD>(runBoundMilliseconds)) == WAIT_OBJECT_0;
    }
    if (!outcome.ended) {
        TerminateProcess(process.hProcess, 99);
        // Termination completes asynchronously; waiting lets the exit code and log be read after
        // the process is gone.
        WaitForSingleObject(process.hProcess, 10000);
    }
    GetExitCodeProcess(process.hProcess, &outcome.exitCode);
    outcome.log = HostLog(ReadLines(logPath));
    outcome.standardError = ReadFileText(errorPath);
    DeleteFileW(logPath.c_str());
    return outcome;
}

RegistryOverride::RegistryOverride(HKEY root, std::wstring key, std::wstring name, std::optional<DWORD> value)
    : m_root(root)
    , m_key(std::move(key))
    , m_name(std::move(name))
{
    // Has to come before the write, or the new value would be remembered as the earlier one.
    Remember();
    if (value) {
        RegSetKeyValueW(m_root, m_key.c_str(), m_name.c_str(), REG_DWORD, &*value, sizeof *value);
    } else {
        RegDeleteKeyValueW(m_root, m_key.c_str(), m_name.c_str());
    }
}

RegistryOverride::RegistryOverride(HKEY root, std::wstring key, std::wstring name, const std::wstring &text)
    : m_root(root)
    , m_key(std::move(key))
    , m_name(std::move(name))
{
    Remember();
    // The size is in bytes and includes the terminator: "ab" takes (2 + 1) * 2 = 6.
    RegSetKeyValueW(m_root, m_key.c_str(), m_name.c_str(), REG_SZ, text.c_str(),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

// Asks for the size first, then for the data. RRF_NOEXPAND keeps variable references in the text
// as they are, so the value can go back with its original type. If the value is missing, m_existed
// stays false and the destructor deletes whatever was set.
void RegistryOverride::Remember()
{
    DWORD size = 0;
    if (RegGetValueW(m_root, m_key.c_str(), m_name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &m_type, nullptr, &size) !=
        ERROR_SUCCESS) {
        return;
    }
    m_data.resize(size);
    m_existed = RegGetValueW(m_root, m_key.c_str(), m_name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &m_type, m_data.data(),
                             &size) == ERROR_SUCCESS;
    // The second call stores the number of bytes actually delivered, which may be below the first
    // estimate.
    m_data.resize(size);
}

RegistryOverride::~RegistryOverride()
{
    if (m_existed) {
        RegSetKeyValueW(m_root, m_key.c_str(), m_name.c_str(), m_type, m_data.data(),
                        static_cast<DWORD>(m_data.size()));
    } else {
        RegDeleteKeyValueW(m_root, m_key.c_str(), m_name.c_str());
    }
}

RegistryOverride OverrideDpi(DWORD dpi)
{
    // The object is built directly in the caller's variable, so no temporary restores the setting
    // early.
    return RegistryOverride(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", dpi);
}

EnvironmentOverride::EnvironmentOverride(const std::vector<std::pair<std::wstring, std::wstring>> &variables)
{
    for (const auto &[name, value] : variables) {
        const std::wstring earlier = EnvironmentValue(name.c_str());
        // A variable set to nothing also reads as empty. The size query tells it apart: 1 for the
        // terminator, 0 when the variable does not exist.
        const bool existed = !earlier.empty() || GetEnvironmentVariableW(name.c_str(), nullptr, 0) > 0;
        m_earlier.emplace_back(name, existed ? std::optional<std::wstring>(earlier) : std::nullopt);
        SetEnvironmentVariableW(name.c_str(), value.c_str());
    }
}

EnvironmentOverride::~EnvironmentOverride()
{
    // Backwards, so that a name listed twice ends at its original value: with X=old set to a and
    // then b, the saved values are old and a, and undoing restores a, then old.
    for (auto entry = m_earlier.rbegin(); entry != m_earlier.rend(); ++entry) {
        // A null value removes the variable, which is the earlier state of one that did not exist.
        SetEnvironmentVariableW(entry->first.c_str(), entry->second ? entry->second->c_str() : nullptr);
    }
}

} // namespace zelvano::testing
