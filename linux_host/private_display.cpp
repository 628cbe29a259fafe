#include "private_display.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zelvano {

namespace {

// How long a server may take to start, and to end when asked.
constexpr int startLimitMs = 10000;
constexpr int endLimitMs = 5000;

void closeBoth(const std::array<int, 2> &pipe)
{
    for (const int fd : pipe) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool writeAll(int fd, const std::string &data)
{
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// One entry of the X authority file format: it names no host and no display number ("wild"), so it serves whatever
// display the server picks; the server reads only the cookie from it.
std::string authorityEntry(const std::array<unsigned char, 16> &cookie)
{
    auto field = [](std::string_view bytes) {
        std::string out;
        out.push_back(static_cast<char>((bytes.size() >> 8) & 0xFF));
        out.push_back(static_cast<char>(bytes.size() & 0xFF));
        out.append(bytes);
        return out;
    };
    constexpr unsigned familyWild = 0xFFFF;
    std::string entry{static_cast<char>(familyWild >> 8), static_cast<char>(familyWild & 0xFF)};
    entry += field({});
    entry += field({});
    entry += field("MIT-MAGIC-COOKIE-1");
    entry += field(std::string_view(reinterpret_cast<const char *>(cookie.data()), cookie.size()));
    return entry;
}

std::string writeAuthorityFile(std::string &problem)
{
    std::array<unsigned char, 16> cookie{};
    if (getrandom(cookie.data(), cookie.size(), 0) != static_cast<ssize_t>(cookie.size())) {
        problem = "no random cookie for a private display";
        return {};
    }
    const char *tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/zelvano-display-XXXXXX";
    const int fd = ::mkostemp(path.data(), O_CLOEXEC); // readable by this user alone
    if (fd < 0) {
        problem = "cannot write a private display's cookie: " + std::string(std::strerror(errno));
        return {};
    }
    const bool written = writeAll(fd, authorityEntry(cookie));
    ::close(fd);
    if (!written) {
        ::unlink(path.c_str());
        problem = "cannot write a private display's cookie";
        return {};
    }
    return path;
}

// Waits at most `ms` for the process behind `pidfd` to end.
bool waitForEnd(int pidfd, int ms)
{
    pollfd entry{pidfd, POLLIN, 0};
    int result = 0;
    do
        result = ::poll(&entry, 1, ms);
    while (result < 0 && errno == EINTR);
    return result > 0;
}

void endServer(pid_t pid)
{
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    ::kill(pid, SIGTERM);
    if (pidfd < 0 || !waitForEnd(pidfd, endLimitMs))
        ::kill(pid, SIGKILL);
    if (pidfd >= 0)
        ::close(pidfd);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Reads the display number the server writes once it listens, at most `ms`; empty when it ends or stays silent.
std::string readDisplayNumber(int fd, int ms)
{
    std::string text;
    pollfd entry{fd, POLLIN, 0};
    int left = ms;
    while (text.find('\n') == std::string::npos && left > 0) {
        const int result = ::poll(&entry, 1, std::min(left, 100));
        left -= 100;
        if (result < 0 && errno != EINTR)
            return {};
        if (result <= 0)
            continue;
        char buffer[32];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        text.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t end = text.find('\n');
    if (end == std::string::npos || end == 0 ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return text.substr(0, end);
}

} // namespace

std::unique_ptr<PrivateDisplay> PrivateDisplay::start(int width, int height, std::string &problem)
{
    std::string authority = writeAuthorityFile(problem);
    if (authority.empty())
        return nullptr;
    auto forget = [&authority] { ::unlink(authority.c_str()); };

    // `ready` carries the display number, `failed` the errno of an exec that did not happen.
    std::array<int, 2> ready{-1, -1};
    std::array<int, 2> failed{-1, -1};
    if (::pipe2(ready.data(), O_CLOEXEC) != 0 || ::pipe2(failed.data(), O_CLOEXEC) != 0) {
        closeBoth(ready);
        forget();
        problem = "cannot start Xvfb: " + std::string(std::strerror(errno));
        return nullptr;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string readyFd = std::to_string(ready[1]);
    // Local connections only, with the cookie; no reset when the last client leaves, since nothing would read the
    // cookie's file again.
    std::vector<std::string> arguments{"Xvfb", "-displayfd", readyFd,   "-screen",   "0",   screen,    "-dpi",
                                       "96",   "-auth",      authority, "-nolisten", "tcp", "-noreset"};
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        closeBoth(ready);
        closeBoth(failed);
        forget();
        problem = "cannot start Xvfb: " + std::string(std::strerror(errno));
        return nullptr;
    }
    if (pid == 0) {
        // The server ends with this process however it ends, killed included.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        // The parent may hold its stop signals and ignore others for itself; the server starts with none of that.
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ})
            ::signal(signal, SIG_DFL);
        // A group of its own: Ctrl+C in the terminal stops the program, which then ends the server, rather than
        // the server first and the program with it, half way through a capture.
        ::setpgid(0, 0);
        const int quiet = ::open("/dev/null", O_RDWR);
        if (quiet >= 0) {
            ::dup2(quiet, STDIN_FILENO);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        // Only the display-number pipe goes to the server; the other descriptors are the parent's business.
        ::fcntl(ready[1], F_SETFD, 0);
        const int first = std::min(ready[1], failed[1]);
        const int second = std::max(ready[1], failed[1]);
        if (first > STDERR_FILENO + 1)
            ::close_range(STDERR_FILENO + 1, static_cast<unsigned>(first - 1), 0);
        if (second > first + 1)
            ::close_range(static_cast<unsigned>(first + 1), static_cast<unsigned>(second - 1), 0);
        ::close_range(static_cast<unsigned>(second + 1), ~0U, 0);
        ::execvp(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t sent = ::write(failed[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(ready[1]);
    ::close(failed[1]);
    ready[1] = failed[1] = -1;

    int execError = 0;
    ssize_t n = 0;
    do
        n = ::read(failed[0], &execError, sizeof execError);
    while (n < 0 && errno == EINTR);
    ::close(failed[0]);
    std::string number;
    if (n == static_cast<ssize_t>(sizeof execError)) {
        problem =
            execError == ENOENT ? "Xvfb is not installed" : "cannot run Xvfb: " + std::string(std::strerror(execError));
    } else {
        number = readDisplayNumber(ready[0], startLimitMs);
        if (number.empty())
            problem = "Xvfb did not start";
    }
    ::close(ready[0]);
    if (number.empty()) {
        endServer(pid);
        forget();
        return nullptr;
    }
    std::unique_ptr<PrivateDisplay> display(new PrivateDisplay);
    display->m_pid = pid;
    display->m_name = ":" + number;
    display->m_authorityFile = std::move(authority);
    return display;
}

PrivateDisplay::~PrivateDisplay()
{
    forgetAuthorityFile();
    if (m_pid > 0)
        endServer(m_pid);
}

void PrivateDisplay::useInEnvironment() const
{
    ::setenv("DISPLAY", m_name.c_str(), 1);
    if (!m_authorityFile.empty())
        ::setenv("XAUTHORITY", m_authorityFile.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
}

void PrivateDisplay::forgetAuthorityFile()
{
    if (!m_authorityFile.empty())
        ::unlink(m_authorityFile.c_str());
    m_authorityFile.clear();
}

} // namespace zelvano
