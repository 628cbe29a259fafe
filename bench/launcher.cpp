// Starts a program and reports the time from the start to its first frame, which the program prints as
// "first-frame-ns N" (CLOCK_MONOTONIC), and its peak resident memory: "MS KIB". When the program also prints
// "since-ns N" (the moment the frame was counted from), a third figure follows: the time from then to the frame.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program that shows no frame in this time is stopped and reported, so that one stuck start (an X server that
// does not answer) does not stall the whole benchmark.
constexpr unsigned timeoutSeconds = 60;
volatile pid_t g_child = 0;

void stopChild(int)
{
    if (g_child > 0)
        kill(g_child, SIGKILL);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_launcher PROGRAM [ARGS...]\n");
        return 2;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return 2;
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    close(pipeFds[1]);
    g_child = child;
    std::signal(SIGALRM, stopChild);
    alarm(timeoutSeconds);
    std::string output;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0)
            output.append(buffer, static_cast<size_t>(n));
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto at = output.find("first-frame-ns ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "bench_launcher: %s did not report a first frame\n", argv[1]);
        return 1;
    }
    const long long frame = std::stoll(output.substr(at + std::strlen("first-frame-ns ")));
    const long long begin = static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec;
    std::printf("%.3f %ld", (frame - begin) / 1e6, usage.ru_maxrss);
    if (const auto since = output.find("since-ns "); since != std::string::npos)
        std::printf(" %.3f", (frame - std::stoll(output.substr(since + std::strlen("since-ns ")))) / 1e6);
    std::printf("\n");
    return 0;
}
