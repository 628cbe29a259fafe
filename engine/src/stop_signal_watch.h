// The stop signals a capture holds (tavrin/stop_signals.h), read on the event loop.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace tavrin {

/// The exit code of a program that a signal stopped, by the shell's convention.
[[nodiscard]] constexpr int stopExitCode(int signal)
{
    return 128 + signal;
}

/// Holds the stop signals and hears them on the event loop of the thread that makes it.
class StopSignalWatch {
public:
    /// `arrived` runs on the event loop with the signal's number, once, for the first stop signal.
    explicit StopSignalWatch(std::function<void(int signal)> arrived);
    ~StopSignalWatch();
    StopSignalWatch(const StopSignalWatch &) = delete;
    StopSignalWatch &operator=(const StopSignalWatch &) = delete;

    /// The first stop signal that arrived, or 0. Reads one that is waiting, so that work done without the event
    /// loop (writing a file) can ask just before it commits to what it did.
    [[nodiscard]] int received();

private:
    int m_fd = -1;
    int m_received = 0;
    std::function<void(int)> m_arrived;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace tavrin
