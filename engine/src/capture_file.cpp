#include "tavrin/capture_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tavrin {

namespace {

// Links followed on the way before the path counts as a loop: the kernel's own limit.
constexpr int maxLinks = 40;
// Times the target may change between its check and its replacing before the write gives up.
constexpr int maxAttempts = 4;

/// An open file descriptor, closed with the object.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    [[nodiscard]] int get() const { return m_fd; }
    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }
    /// Hands the descriptor over to the caller.
    [[nodiscard]] int release() { return std::exchange(m_fd, -1); }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

std::string errorText(int error)
{
    std::array<char, 128> buffer{};
    return ::strerror_r(error, buffer.data(), buffer.size());
}

/// The target once the path is walked: the folder it is (to be) in, opened, and its name there.
struct Target {
    Descriptor folder;
    std::string name;
    std::optional<struct stat> existing; // the regular file there when it was checked; none: the name is free
    Descriptor held;                     // that file, held open as a place
    std::string problem;                 // why nothing may be written there
};

Target refused(std::string problem)
{
    Target target;
    target.problem = std::move(problem);
    return target;
}

std::deque<std::string> components(const std::string &path)
{
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

Descriptor openFolder(int at, const char *name)
{
    // O_NOFOLLOW: a link is followed only once it has been checked, never by the kernel on the way.
    return Descriptor(::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The kernel's rule for shared folders (fs.protected_symlinks): in a sticky folder that everyone may write, another
// user may have put the link there, so it is followed only when it belongs to the caller or to the folder's owner.
bool mayFollow(int folder, const struct stat &link)
{
    struct stat info {};
    if (::fstat(folder, &info) != 0)
        return false;
    const bool shared = (info.st_mode & S_ISVTX) && (info.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == info.st_uid;
}

// Whether the caller may write the file held open as `file` (the name `name` in `folder`), by the kernel's own
// answer. errno says why not.
bool mayWrite(int folder, int file, const std::string &name)
{
    if (::faccessat(file, "", W_OK, AT_EMPTY_PATH | AT_EACCESS) == 0)
        return true;
    // Kernels before 5.8 take no flags on this call; the name is asked instead.
    if (errno == EINVAL || errno == ENOSYS)
        return ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
    return false;
}

std::optional<std::string> readLink(int folder, const std::string &name)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(folder, name.c_str(), target.data(), target.size());
        if (length < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

std::string lookupProblem(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "its folder does not exist";
    case EACCES:
        return "its folder cannot be reached";
    case ENAMETOOLONG:
        return "the name is too long";
    case ELOOP:
        return "it is a loop of symbolic links";
    default:
        return "it cannot be looked up: " + errorText(error);
    }
}

const char *fileKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISFIFO(mode))
        return "it is a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a regular file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a regular file";
    return "it is not a regular file";
}

// Walks `path` one name at a time from the working folder (or the root), following each link only after checking
// it, to the folder its last name is in, and checks what that name holds.
Target check(const std::string &path)
{
    if (path.empty() || path.back() == '/')
        return refused("it names no file");
    Target target;
    target.folder = openFolder(AT_FDCWD, path.front() == '/' ? "/" : ".");
    if (!target.folder.isOpen())
        return refused(lookupProblem(errno));
    std::deque<std::string> rest = components(path);
    int links = 0;
    bool lastFromLink = false; // the last name is a link's target
    for (;;) {
        if (rest.empty())
            return refused("it is a folder");
        const std::string name = std::move(rest.front());
        rest.pop_front();
        const bool isLast = rest.empty();
        const int folder = target.folder.get();
        if (name == "." || name == "..") {
            if (isLast)
                return refused("it is a folder");
            if (name == "..")
                target.folder = Descriptor(::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!target.folder.isOpen())
                return refused(lookupProblem(errno));
            continue;
        }
        // The last name is opened (as a place, reading nothing), so that the file checked stays the one held until
        // it is replaced: its number cannot go to another file meanwhile.
        struct stat info {};
        Descriptor held;
        if (isLast)
            held = Descriptor(::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (isLast ? !held.isOpen() || ::fstat(held.get(), &info) != 0
                   : ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            if ((error == ENOENT || error == ENOTDIR) && lastFromLink)
                return refused("it is a symbolic link to a file that does not exist");
            if (error == ENOENT && isLast) {
                target.name = name;
                break;
            }
            return refused(lookupProblem(error));
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > maxLinks)
                return refused("it is a loop of symbolic links");
            if (!mayFollow(folder, info))
                return refused("it is another user's symbolic link in a folder shared with everyone");
            const std::optional<std::string> linked = readLink(folder, name);
            if (!linked || linked->empty())
                return refused(lookupProblem(linked ? ENOENT : errno));
            if (linked->front() == '/') {
                target.folder = openFolder(AT_FDCWD, "/");
                if (!target.folder.isOpen())
                    return refused(lookupProblem(errno));
            }
            std::deque<std::string> inLink = components(*linked);
            if (inLink.empty()) // a link to the root
                return refused("it is a folder");
            lastFromLink = lastFromLink || isLast;
            rest.insert(rest.begin(), inLink.begin(), inLink.end());
            continue;
        }
        if (!isLast) {
            if (!S_ISDIR(info.st_mode))
                return refused(lastFromLink ? "it is a symbolic link to a file that does not exist"
                                            : "its folder does not exist");
            // Swapped for a link since the look above: refused rather than followed unchecked.
            target.folder = openFolder(folder, name.c_str());
            if (!target.folder.isOpen())
                return refused(lookupProblem(errno));
            continue;
        }
        // The capture replaces the target by renaming a new file over it: a pipe, a device or a socket would be
        // replaced instead of written to.
        if (!S_ISREG(info.st_mode))
            return refused(fileKind(info.st_mode));
        // Replacing needs only the folder's permission; the file's own is asked too, as a copy or a shell's
        // redirection asks it, so that a read-only file or another user's file is not replaced behind its back.
        if (!mayWrite(folder, held.get(), name)) {
            if (errno == EROFS)
                return refused("it is on a read-only file system");
            return refused(info.st_uid == ::geteuid() ? "it is read-only"
                                                      : "it belongs to another user and may not be written");
        }
        target.name = name;
        target.existing = info;
        target.held = std::move(held);
        break;
    }
    if (::faccessat(target.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return refused(errno == EROFS ? "its folder is on a read-only file system" : "its folder cannot be written");
    return target;
}

std::string newFileName()
{
    static std::atomic<std::uint64_t> made{0};
    std::uint64_t value = 0;
    // Without the kernel's randomness, the process and a count still tell names apart; O_EXCL does the rest.
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value))
        value = static_cast<std::uint64_t>(::getpid()) << 32 ^ ++made;
    constexpr const char *digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Short, so that it fits beside a target whose name is near the file system's limit of 255 bytes.
    std::string name = ".zelvano-";
    for (int i = 0; i < 10; ++i, value /= 36)
        name.push_back(digits[value % 36]);
    return name;
}

// Puts the new file `from` in the place of `target` as checked. False with `changed` set when the target is no
// longer what was checked (the check starts again), false with `problem` set when the file system refuses.
bool replace(const Target &target, const std::string &from, bool &changed, std::string &problem)
{
    const int folder = target.folder.get();
    if (target.existing) {
        struct stat now {};
        if (::fstatat(folder, target.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(now.st_mode) ||
            now.st_dev != target.existing->st_dev || now.st_ino != target.existing->st_ino) {
            changed = true;
            return false;
        }
        // A name swapped from here on is replaced itself, never written through: a rename follows no link.
        if (::renameat(folder, from.c_str(), folder, target.name.c_str()) == 0)
            return true;
        problem = errorText(errno);
        return false;
    }
    // The name was free: it must still be, or the check starts again.
    if (::renameat2(folder, from.c_str(), folder, target.name.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) {
        changed = true;
        return false;
    }
    if (errno == EINVAL || errno == ENOSYS) {
        // File systems without the flag: a hard link is never made over a name that is taken either.
        if (::linkat(folder, from.c_str(), folder, target.name.c_str(), 0) == 0) {
            ::unlinkat(folder, from.c_str(), 0);
            return true;
        }
        if (errno == EEXIST) {
            changed = true;
            return false;
        }
    }
    problem = errorText(errno);
    return false;
}

std::string writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errorText(errno);
        if (written == 0)
            return errorText(EIO);
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

} // namespace

std::string captureTargetProblem(const std::string &path)
{
    return check(path).problem;
}

bool isSameCaptureTarget(const std::string &first, const std::string &second)
{
    const Target a = check(first);
    const Target b = check(second);
    struct stat folderA {};
    struct stat folderB {};
    return a.problem.empty() && b.problem.empty() && a.name == b.name && ::fstat(a.folder.get(), &folderA) == 0 &&
           ::fstat(b.folder.get(), &folderB) == 0 && folderA.st_dev == folderB.st_dev &&
           folderA.st_ino == folderB.st_ino;
}

CaptureFileWrite writeCaptureFile(const std::string &path, std::string_view data, const std::function<bool()> &stop)
{
    using Result = CaptureFileWrite::Result;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const Target target = check(path);
        if (!target.problem.empty())
            return {Result::Failed, target.problem};
        const int folder = target.folder.get();

        std::string name;
        Descriptor file;
        for (int tries = 0; tries < 16 && !file.isOpen(); ++tries) {
            name = newFileName();
            // 0666 less the umask, as any new file; the permissions of a file replaced are kept below.
            file =
                Descriptor(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (!file.isOpen() && errno != EEXIST)
                return {Result::Failed, "cannot make a new file in its folder: " + errorText(errno)};
        }
        if (!file.isOpen())
            return {Result::Failed, "cannot make a new file in its folder"};

        std::string problem;
        if (target.existing && ::fchmod(file.get(), target.existing->st_mode & 07777) != 0)
            problem = errorText(errno);
        if (problem.empty())
            problem = writeAll(file.get(), data);
        if (problem.empty() && ::fsync(file.get()) != 0)
            problem = errorText(errno);
        // Some file systems report a failed write only when the file is closed.
        if (::close(file.release()) != 0 && problem.empty())
            problem = errorText(errno);
        bool changed = false;
        if (problem.empty()) {
            if (stop()) {
                ::unlinkat(folder, name.c_str(), 0);
                return {Result::Stopped, {}};
            }
            if (replace(target, name, changed, problem))
                return {Result::Written, {}};
        }
        ::unlinkat(folder, name.c_str(), 0);
        if (!changed)
            return {Result::Failed, problem};
    }
    return {Result::Failed, "it kept changing while the capture was written"};
}

} // namespace tavrin
