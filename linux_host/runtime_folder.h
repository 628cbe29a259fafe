// The runtime folder (XDG_RUNTIME_DIR) the program hands Qt and the desktop libraries. Plain POSIX C++, so that the
// program chooses it before Qt reads its environment.
#pragma once

#include <memory>
#include <string>

namespace zelvano {

/// The runtime folder chosen for this run. A private one, made for the run, is removed with everything in it when
/// the object goes.
class RuntimeFolder {
public:
    /// Where the run keeps its runtime files: a capture in a private folder of its own, so that it leaves nothing
    /// behind (the desktop settings library keeps a file there); a person's start in the user's folder when it is
    /// one of the user's own and closed to others, as Qt asks, else in a private one. Sets XDG_RUNTIME_DIR, and
    /// first points the session bus and a Wayland display named relative to the user's folder at where they are.
    /// Null when no folder could be made: XDG_RUNTIME_DIR is then left out.
    [[nodiscard]] static std::unique_ptr<RuntimeFolder> choose(bool captures);
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder &) = delete;
    RuntimeFolder &operator=(const RuntimeFolder &) = delete;

    [[nodiscard]] const std::string &path() const { return m_path; }
    /// Whether the folder was made for this run (and goes with it).
    [[nodiscard]] bool isPrivate() const { return m_private; }

    /// Whether `path` will do as a runtime folder: an absolute path to a folder of this user's own, closed to others.
    [[nodiscard]] static bool isUsable(const char *path);

private:
    RuntimeFolder(std::string path, bool isPrivate);

    std::string m_path;
    bool m_private = false;
};

} // namespace zelvano
