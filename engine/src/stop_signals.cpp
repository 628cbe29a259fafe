/*
 * Blocks the stop signals and reads them from a descriptor, so that they arrive as event loop
 * work. The notifier and direct callers both go through received(), which keeps the first signal's
 * number. Outside Linux nothing is held and received() stays 0.
 */
#include "tavrin/stop_signals.h"

#include "stop_signal_watch.h"

#if defined(Q_OS_LINUX)
#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>
#endif

namespace tavrin {

#if defined(Q_OS_LINUX)

namespace {

sigset_t stopSignals()
{
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaddset(&set, signal);
    return set;
}

} // namespace

void holdStopSignals()
{
    // The mask belongs to the calling thread and is inherited by threads it starts later, so this
    // must run before those start.
    const sigset_t set = stopSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignalWatch::StopSignalWatch(std::function<void(int signal)> arrived)
    : m_arrived(std::move(arrived))
{
    holdStopSignals();
    const sigset_t set = stopSignals();
    m_fd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] {
        // Read before received() changes it, so that a second signal does not run the callback
        // again.
        const bool first = m_received == 0;
        if (received() != 0 && first && m_arrived)
            m_arrived(m_received);
    });
}

StopSignalWatch::~StopSignalWatch()
{
    // The signals stay held: one that comes while the program ends is not to kill it half way.
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

int StopSignalWatch::received()
{
    signalfd_siginfo info{};
    // Empties the descriptor; later signals are read but not kept.
    while (m_fd >= 0 && ::read(m_fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        if (m_received == 0)
            m_received = static_cast<int>(info.ssi_signo);
    }
    return m_received;
}

#else

void holdStopSignals() {}

StopSignalWatch::StopSignalWatch(std::function<void(int signal)> arrived)
    : m_arrived(std::move(arrived))
{}

StopSignalWatch::~StopSignalWatch() = default;

int StopSignalWatch::received()
{
    return m_received;
}

#endif

} // namespace tavrin
