// A session bus that misbehaves, for tests of what depends on the desktop's bus.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <atomic>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

/// A session bus that misbehaves with every client: it says nothing at all, says something that is not D-Bus, or
// accepts the authentication and then never answers Hello. Served from a thread of its own, as the test waits for
// the program meanwhile.
class HostileBus {
public:
    enum Behaviour { Silent, Garbage, SilentAfterAuthentication };

    HostileBus(const QString &path, Behaviour behaviour)
        : m_behaviour(behaviour)
    {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (m_listener < 0 || name.size() >= qsizetype(sizeof address.sun_path))
            return;
        std::copy(name.cbegin(), name.cend(), address.sun_path);
        if (::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 8) != 0)
            return;
        m_address = QStringLiteral("unix:path=") + path;
        m_thread = std::thread([this] { serve(); });
    }
    ~HostileBus()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (const int client : m_clients)
            ::close(client);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    HostileBus(const HostileBus &) = delete;
    HostileBus &operator=(const HostileBus &) = delete;

    /// The bus's address, or empty when it could not listen.
    [[nodiscard]] QString address() const { return m_address; }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd entry{m_listener, POLLIN, 0};
            if (::poll(&entry, 1, 50) <= 0)
                continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            m_clients.push_back(client);
            if (m_behaviour == Garbage) {
                constexpr char garbage[] = "\x89PNG\r\n\x1a\nthis is no bus\r\n";
                (void)::send(client, garbage, sizeof garbage - 1, MSG_NOSIGNAL);
            } else if (m_behaviour == SilentAfterAuthentication) {
                // The client's nul byte and AUTH line, then an answer that lets it go on to say Hello.
                QByteArray received;
                char chunk[256];
                while (!received.contains("\r\n") && !m_stop) {
                    pollfd readable{client, POLLIN, 0};
                    if (::poll(&readable, 1, 50) <= 0)
                        continue;
                    const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
                    if (got <= 0)
                        break;
                    received.append(chunk, got);
                }
                constexpr char ok[] = "OK 0123456789abcdef0123456789abcdef\r\n";
                (void)::send(client, ok, sizeof ok - 1, MSG_NOSIGNAL);
            }
        }
    }

    Behaviour m_behaviour;
    int m_listener = -1;
    QString m_address;
    std::atomic_bool m_stop{false};
    std::vector<int> m_clients;
    std::thread m_thread;
};
