// Watching a folder for a name to appear, on a thread of its own, while the program under test works: the moment to
// act at is when the program makes a file, not after some time.
#pragma once

#include <QFile>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

/// Calls `appeared` once, on the watch's thread, when a name starting with `prefix` is first made in `folder`.
class FolderWatch {
public:
    FolderWatch(const QString &folder, const QString &prefix, std::function<void()> appeared)
    {
        m_fd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (m_fd < 0 || ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0)
            return;
        m_watching = true;
        m_thread = std::thread([this, prefix = QFile::encodeName(prefix).toStdString(), appeared] {
            if (waitFor(prefix))
                appeared();
        });
    }
    ~FolderWatch()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;

    [[nodiscard]] bool isWatching() const { return m_watching; }

private:
    bool waitFor(const std::string &prefix)
    {
        alignas(inotify_event) std::array<char, 4096> buffer{};
        while (!m_stop) {
            pollfd entry{m_fd, POLLIN, 0};
            // Woken now and then only to see whether the watch has ended.
            if (::poll(&entry, 1, 50) <= 0)
                continue;
            const ssize_t length = ::read(m_fd, buffer.data(), buffer.size());
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer.data() + at);
                if (event->len > 0 && std::string(event->name).rfind(prefix, 0) == 0)
                    return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

    int m_fd = -1;
    bool m_watching = false;
    std::atomic_bool m_stop = false;
    std::thread m_thread;
};
