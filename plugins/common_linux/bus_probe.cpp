/*
 * Finds the session bus's address and tests whether a bus speaks D-Bus there, over plain sockets.
 * probeBus parses the address list, connects to the first entry it can reach with openUnix or
 * openTcp, and has greet authenticate and send Hello over that socket. One deadline, fixed at the
 * start, is handed down through these steps, and waitFor measures each wait against it. Sockets
 * are owned by Socket, so an early return closes them. Failures travel as a BusProbe: Absent lets
 * probeBus go on to the next entry, Silent ends the search.
 */
#include "bus_probe.h"

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// An open socket, closed when it goes.
class Socket {
public:
    explicit Socket(int fd)
        : m_fd(fd)
    {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Leaves -1 behind so that just one of the two objects closes the descriptor; openUnix and
    // openTcp hand their socket out this way.
    Socket(Socket &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {}
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    Socket &operator=(Socket &&) = delete;
    [[nodiscard]] int fd() const { return m_fd; }

private:
    int m_fd;
};

// One address of a D-Bus address list: "transport:key=value,key=value" with %-escaped values.
struct Address {
    std::string transport;
    std::vector<std::pair<std::string, std::string>> keys;

    // Looks keys up in the order given, so the first of a repeated key wins.
    [[nodiscard]] std::optional<std::string> value(std::string_view key) const
    {
        for (const auto &[name, text] : keys) {
            if (name == key)
                return text;
        }
        return std::nullopt;
    }
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Turns each %XX back into its byte, so "%2f" gives 2 * 16 + 15 = 47, a slash. Nothing when a %
// lacks two hex digits after it.
std::optional<std::string> unescape(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        result.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return result;
}

// Keeps the list's order, which probeBus follows. An entry without a transport name, or with a
// pair that lacks its = or is badly escaped, is dropped whole while the others stay:
// "unix:path=/a;junk;tcp:port=5" yields two addresses.
std::vector<Address> parseAddresses(std::string_view text)
{
    std::vector<Address> addresses;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos || colon == 0)
            continue;
        Address address{std::string(entry.substr(0, colon)), {}};
        std::string_view pairs = entry.substr(colon + 1);
        bool valid = true;
        while (!pairs.empty() && valid) {
            const std::size_t comma = pairs.find(',');
            const std::string_view pair = pairs.substr(0, comma);
            pairs = comma == std::string_view::npos ? std::string_view() : pairs.substr(comma + 1);
            const std::size_t equals = pair.find('=');
            const auto value = equals == std::string_view::npos ? std::nullopt : unescape(pair.substr(equals + 1));
            valid = value.has_value();
            if (valid)
                address.keys.emplace_back(std::string(pair.substr(0, equals)), *value);
        }
        if (valid)
            addresses.push_back(std::move(address));
    }
    return addresses;
}

// Clamped at 0 because poll takes a negative timeout as no limit at all. With 0 it still reports a
// descriptor that is ready already.
int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until `fd` is ready for `events`; false when the deadline passed first.
bool waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        // The time left is worked out anew each round, so a signal that interrupts poll does not
        // lengthen the wait.
        const int ready = ::poll(&entry, 1, remainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Connects without blocking past the deadline. A silent peer makes the result Silent, a refusal Absent.
BusProbe connectSocket(int fd, const sockaddr *address, socklen_t length, Clock::time_point deadline)
{
    if (::connect(fd, address, length) == 0)
        return BusProbe::Answers;
    if (errno != EINPROGRESS && errno != EAGAIN)
        return BusProbe::Absent;
    if (!waitFor(fd, POLLOUT, deadline))
        return BusProbe::Silent;
    // Becoming writable only means that the attempt has ended; SO_ERROR tells whether it
    // succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return BusProbe::Absent;
    return BusProbe::Answers;
}

std::optional<Socket> openUnix(const Address &address, Clock::time_point deadline, BusProbe &failure)
{
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    std::string path;
    bool abstract = false;
    if (const auto given = address.value("path")) {
        path = *given;
    } else if (const auto given = address.value("abstract")) {
        path = *given;
        abstract = true;
    } else {
        failure = BusProbe::Absent;
        return std::nullopt;
    }
    // An abstract name starts with a null byte, which name{} has already put there, so its text
    // goes in from the second byte.
    const std::size_t offset = abstract ? 1 : 0;
    // The bound leaves room for a path's closing null. A longer name is refused rather than cut,
    // since a cut one would name another socket.
    if (path.empty() || path.size() + offset >= sizeof name.sun_path) {
        failure = BusProbe::Absent;
        return std::nullopt;
    }
    std::memcpy(name.sun_path + offset, path.data(), path.size());
    // The kernel counts every byte of an abstract name, so no closing null is included for one.
    // With sun_path at offset 2, "/run/user/1000/bus" gives 2 + 0 + 18 + 1 = 21, and an abstract
    // "/tmp/x" gives 2 + 1 + 6 + 0 = 9.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0) {
        failure = BusProbe::Absent;
        return std::nullopt;
    }
    failure = connectSocket(socket.fd(), reinterpret_cast<const sockaddr *>(&name), length, deadline);
    if (failure != BusProbe::Answers)
        return std::nullopt;
    return socket;
}

// Tries what the host resolves to in turn until one connects. A port is required, while a missing
// host means localhost and a missing family allows both IPv4 and IPv6. After failed attempts,
// failure holds the outcome of the last one.
std::optional<Socket> openTcp(const Address &address, Clock::time_point deadline, BusProbe &failure)
{
    failure = BusProbe::Absent;
    const std::string host = address.value("host").value_or("localhost");
    const auto port = address.value("port");
    if (!port)
        return std::nullopt;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_family = address.value("family") == "ipv6"   ? AF_INET6
                      : address.value("family") == "ipv4" ? AF_INET
                                                          : AF_UNSPEC;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.c_str(), port->c_str(), &hints, &found) != 0)
        return std::nullopt;
    std::optional<Socket> result;
    for (const addrinfo *entry = found; entry && !result; entry = entry->ai_next) {
        Socket socket(::socket(entry->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (socket.fd() < 0)
            continue;
        failure = connectSocket(socket.fd(), entry->ai_addr, entry->ai_addrlen, deadline);
        if (failure == BusProbe::Answers)
            result.emplace(std::move(socket));
    }
    ::freeaddrinfo(found);
    return result;
}

bool sendAll(int fd, std::string_view data, Clock::time_point deadline)
{
    while (!data.empty()) {
        if (!waitFor(fd, POLLOUT, deadline))
            return false;
        // MSG_NOSIGNAL: a bus that hangs up must not end this process with SIGPIPE.
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        if (sent > 0)
            data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Reads until `complete` says the bytes so far are enough, the peer closes, or the deadline passes.
template<typename Complete>
BusProbe receive(int fd, std::string &buffer, Clock::time_point deadline, std::size_t limit, Complete complete)
{
    while (!complete(buffer)) {
        // Checked between reads, so a peer that talks without end is cut off, though the last
        // chunk may carry the buffer past limit by up to 511 bytes.
        if (buffer.size() >= limit)
            return BusProbe::Absent;
        if (!waitFor(fd, POLLIN, deadline))
            return BusProbe::Silent;
        char chunk[512];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got == 0)
            return BusProbe::Absent;
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return BusProbe::Absent;
        }
        buffer.append(chunk, static_cast<std::size_t>(got));
    }
    return BusProbe::Answers;
}

// The message org.freedesktop.DBus.Hello, marshalled in this machine's byte order.
std::string helloMessage()
{
    std::string message;
    auto pad = [&message](std::size_t alignment) {
        while (message.size() % alignment != 0)
            message.push_back('\0');
    };
    auto add32 = [&message, &pad](std::uint32_t value) {
        pad(4);
        message.append(reinterpret_cast<const char *>(&value), sizeof value);
    };
    const std::uint16_t probe = 1;
    const bool little = *reinterpret_cast<const unsigned char *>(&probe) == 1;
    message.push_back(little ? 'l' : 'B');
    message.push_back('\1'); // method call
    message.push_back('\0'); // flags
    message.push_back('\1'); // protocol version
    add32(0);                // body length
    add32(1);                // serial
    // The position of the array's length, not the length itself: 0 is written here first and
    // replaced once the fields are known.
    const std::size_t fieldsLength = message.size();
    add32(0);
    pad(8);
    const std::size_t fieldsStart = message.size();
    // Each header field is a struct on an 8-byte boundary: its code, a variant signature, then the
    // text with its length before it and a null after it that the length leaves out.
    auto field = [&](char code, char type, std::string_view value) {
        pad(8);
        message.push_back(code);
        message.append({'\1', type, '\0'}); // the variant's signature
        add32(static_cast<std::uint32_t>(value.size()));
        message.append(value);
        message.push_back('\0');
    };
    // Codes 1, 6, 2 and 3 are the object path, destination, interface and member.
    field(1, 'o', "/org/freedesktop/DBus");
    field(6, 's', "org.freedesktop.DBus");
    field(2, 's', "org.freedesktop.DBus");
    field(3, 's', "Hello");
    // Taken before the closing padding, which the array's length must not count. The fields run
    // from byte 16 to byte 126, giving 110, and padding then brings the message to 128 bytes.
    const auto length = static_cast<std::uint32_t>(message.size() - fieldsStart);
    std::memcpy(message.data() + fieldsLength, &length, sizeof length);
    pad(8);
    return message;
}

// Speaks first, as a D-Bus client must: a null byte, then the authentication line. BEGIN ends the
// text phase and has no reply, so Hello goes out right behind it.
BusProbe greet(int fd, Clock::time_point deadline)
{
    std::string uid = std::to_string(::getuid());
    std::string hexUid;
    constexpr std::string_view digits = "0123456789abcdef";
    // EXTERNAL takes the decimal user id with its characters in hex: 1000 becomes "31303030".
    for (const char c : uid) {
        hexUid.push_back(digits[static_cast<unsigned char>(c) >> 4]);
        hexUid.push_back(digits[static_cast<unsigned char>(c) & 0x0f]);
    }
    if (!sendAll(fd, std::string(1, '\0') + "AUTH EXTERNAL " + hexUid + "\r\n", deadline))
        return BusProbe::Absent;
    std::string reply;
    const BusProbe line = receive(fd, reply, deadline, 4096,
                                  [](const std::string &text) { return text.find("\r\n") != std::string::npos; });
    if (line != BusProbe::Answers)
        return line;
    // Another mechanism wanted: a bus that talks D-Bus. libdbus knows the other mechanisms.
    if (reply.rfind("REJECTED", 0) == 0)
        return BusProbe::Answers;
    if (reply.rfind("OK ", 0) != 0)
        return BusProbe::Absent;
    if (!sendAll(fd, "BEGIN\r\n" + helloMessage(), deadline))
        return BusProbe::Absent;
    // The fixed part of the answer's header is enough: its byte order mark and its type.
    std::string answer;
    const BusProbe hello =
        receive(fd, answer, deadline, 1 << 16, [](const std::string &text) { return text.size() >= 16; });
    if (hello != BusProbe::Answers)
        return hello;
    const bool dbus = (answer[0] == 'l' || answer[0] == 'B') && answer[3] == '\1';
    return dbus && answer[1] == '\2' ? BusProbe::Answers : BusProbe::Absent; // 2: a method return
}

} // namespace

std::string sessionBusAddress()
{
    if (const char *given = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return given;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || *runtime != '/')
        return {};
    const std::string path = std::string(runtime) + "/bus";
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::getuid())
        return {};
    // The value is escaped as an address value.
    std::string address = "unix:path=";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // These characters may stand unescaped in a D-Bus address; other bytes become %XX, so a
        // space turns into %20.
        if (std::isalnum(byte) || std::strchr("-_/.\\*", c)) {
            address.push_back(c);
        } else {
            constexpr std::string_view digits = "0123456789abcdef";
            address.append({'%', digits[byte >> 4], digits[byte & 0x0f]});
        }
    }
    return address;
}

BusProbe probeBus(const std::string &address, std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    for (const Address &entry : parseAddresses(address)) {
        BusProbe failure = BusProbe::Absent;
        // A transport other than unix and tcp leaves failure at Absent and is passed over.
        std::optional<Socket> socket = entry.transport == "unix"  ? openUnix(entry, deadline, failure)
                                       : entry.transport == "tcp" ? openTcp(entry, deadline, failure)
                                                                  : std::nullopt;
        if (!socket) {
            // libdbus goes on to the next address of the list as well.
            if (failure == BusProbe::Silent)
                return failure;
            continue;
        }
        // The first entry that connects decides the result: later ones are not tried even when
        // greet fails.
        return greet(socket->fd(), deadline);
    }
    return BusProbe::Absent;
}
