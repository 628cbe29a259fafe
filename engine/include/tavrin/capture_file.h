// Where a capture may be written, and writing it there (POSIX). Plain C++, so that a host refuses a path before the
// engine starts by the same rule the engine writes by.
#pragma once

#include "tavrin_engine.h"

#include <functional>
#include <string>
#include <string_view>

namespace tavrin {

/// Why a capture cannot be written to `path`, or an empty string when it can. It may name a regular file the caller
/// may write, a name not yet taken in a folder the caller may write, or a symbolic link to such a file. Links are
/// followed as the kernel's protection of shared folders follows them, whatever the machine's setting: one in a
/// sticky folder that everyone may write (such as /tmp) only when it belongs to the caller or to the folder's owner.
[[nodiscard]] TAVRIN_API std::string captureTargetProblem(const std::string &path);

/// Whether two paths lead to the same capture file: the same name in the same folder once links are followed.
[[nodiscard]] TAVRIN_API bool isSameCaptureTarget(const std::string &first, const std::string &second);

/// How writing a capture file ended.
struct CaptureFileWrite {
    enum class Result {
        Written,
        Failed,  ///< `problem` says why; what was there is as it was
        Stopped, ///< `stop` answered true; what was there is as it was
    };
    Result result = Result::Failed;
    std::string problem;
};

/// Writes `data` to `path` in one step, so that a reader never sees half a capture and a write that fails or is
/// stopped leaves what was there. The target is checked as `captureTargetProblem` checks it, with its folder opened
/// once: the checks, the new file and the replacing are all done relative to that folder, so no name is looked up
/// twice. The new file keeps the permissions of the file it replaces. `stop` is asked just before the new file
/// replaces the old: when it answers true the new file is removed.
[[nodiscard]] TAVRIN_API CaptureFileWrite writeCaptureFile(const std::string &path, std::string_view data,
                                                           const std::function<bool()> &stop);

} // namespace tavrin
