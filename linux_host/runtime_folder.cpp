#include "runtime_folder.h"

#include "bus_probe.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvano {

namespace {

// Removes what `folder` holds, never following a link out of it.
void removeContents(int folder)
{
    DIR *entries = ::fdopendir(::dup(folder));
    if (!entries)
        return;
    while (const dirent *entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (::unlinkat(folder, name.c_str(), 0) == 0 || errno != EISDIR)
            continue;
        const int inner = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner >= 0) {
            removeContents(inner);
            ::close(inner);
        }
        ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
    ::closedir(entries);
}

// What was named relative to the user's runtime folder keeps working from another one.
void pinToUserFolder()
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
        // The bus's default address is a socket in the user's runtime folder.
        if (const std::string bus = sessionBusAddress(); !bus.empty())
            ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    }
    const char *user = std::getenv("XDG_RUNTIME_DIR");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (user && *user == '/' && wayland && *wayland && *wayland != '/')
        ::setenv("WAYLAND_DISPLAY", (std::string(user) + "/" + wayland).c_str(), 1);
}

} // namespace

RuntimeFolder::RuntimeFolder(std::string path, bool isPrivate)
    : m_path(std::move(path))
    , m_private(isPrivate)
{}

RuntimeFolder::~RuntimeFolder()
{
    if (!m_private)
        return;
    const int folder = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        removeContents(folder);
        ::close(folder);
    }
    ::rmdir(m_path.c_str());
}

bool RuntimeFolder::isUsable(const char *path)
{
    struct stat info {};
    return path && *path == '/' && ::lstat(path, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 0077) == 0;
}

std::unique_ptr<RuntimeFolder> RuntimeFolder::choose(bool captures)
{
    const char *given = std::getenv("XDG_RUNTIME_DIR");
    if (!captures && isUsable(given))
        return std::unique_ptr<RuntimeFolder>(new RuntimeFolder(given, false));
    // Headless sessions often have none, one given may lead nowhere or belong to someone else, and a capture is
    // to leave nothing behind: Qt would warn about a missing one on every run, and the desktop libraries would
    // create files there. A fresh folder of the run's own stands in; a fixed name could be taken by another user.
    pinToUserFolder();
    const char *tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/zelvano-runtime-XXXXXX";
    if (::mkdtemp(path.data()) == nullptr) {
        ::unsetenv("XDG_RUNTIME_DIR");
        return nullptr;
    }
    ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
    return std::unique_ptr<RuntimeFolder>(new RuntimeFolder(std::move(path), true));
}

} // namespace zelvano
