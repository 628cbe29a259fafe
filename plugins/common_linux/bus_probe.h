// Whether a D-Bus bus answers, asked without Qt's D-Bus connection manager: that manager connects on one thread
// of its own, waits on a silent bus without limit (every later D-Bus call of the process waiting behind it) and
// keeps the process from ending until the bus lets go. Plain C++ and POSIX sockets, shared by the Linux host,
// which checks the session bus before Qt starts, and the system theme plugin, which checks it before it connects.
#pragma once

#include <chrono>
#include <string>

/// What a bus did when asked to authenticate and say Hello.
enum class BusProbe {
    Answers, ///< it authenticated and answered Hello, or it named other ways to authenticate
    Absent,  ///< no usable address, nothing listening, or it answered with something that is not D-Bus
    Silent,  ///< it said nothing (or not all of it) within the limit
};

/// The session bus's address as libdbus finds it: DBUS_SESSION_BUS_ADDRESS, else the bus socket in
/// XDG_RUNTIME_DIR. Empty when there is neither (no bus is launched for the asking).
[[nodiscard]] std::string sessionBusAddress();

/// Connects to the first address of `address` that can be reached (unix path or abstract socket, or tcp),
/// authenticates as this user and says Hello, giving up after `limit` in all. Blocks; run it off the UI thread.
[[nodiscard]] BusProbe probeBus(const std::string &address, std::chrono::milliseconds limit);
