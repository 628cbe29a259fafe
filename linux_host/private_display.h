// An X server of the process's own for drawing without a desktop: captures and view tests render through Qt Quick's
// OpenGL path (Mesa's llvmpipe under Xvfb) as the user's desktop does, without a window showing anywhere.
// Plain POSIX C++, so the program can start it before Qt reads its environment.
#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

namespace zelvano {

/// A private Xvfb on a display number the server picks itself, reachable only with a cookie of its own; it ends
/// with the object, and with the process also when that is killed.
class PrivateDisplay {
public:
    /// Starts Xvfb with a screen of `width` x `height` at 96 dpi and waits until it takes connections. Null, with
    /// `problem` saying why in a few words, when Xvfb is not installed or does not start.
    [[nodiscard]] static std::unique_ptr<PrivateDisplay> start(int width, int height, std::string &problem);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    /// The display's name for DISPLAY, such as ":3".
    [[nodiscard]] const std::string &name() const { return m_name; }
    /// The file holding the display's cookie, for XAUTHORITY; empty once forgotten.
    [[nodiscard]] const std::string &authorityFile() const { return m_authorityFile; }
    /// Points DISPLAY and XAUTHORITY of this process at the display and leaves out WAYLAND_DISPLAY.
    void useInEnvironment() const;
    /// Removes the cookie's file once the process has connected (the server read it at start), so that nothing
    /// of it stays behind when the process is killed.
    void forgetAuthorityFile();

private:
    PrivateDisplay() = default;

    pid_t m_pid = -1;
    std::string m_name;
    std::string m_authorityFile;
};

} // namespace zelvano
