// The program's command line as UTF-8 arguments for the application's entry.
#pragma once

#include <string>
#include <vector>

namespace zelvano::host {

// `text` as UTF-8. A null text, an empty one and one that is not valid UTF-16 (an unpaired surrogate, say)
// all give the empty string.
[[nodiscard]] std::string WideToUtf8(const wchar_t *text);

// Every argument of the process's command line after the program path, split by the system's rules and
// converted one for one by WideToUtf8, so an invalid argument leaves an empty string in its place. Empty when
// the command line cannot be split.
[[nodiscard]] std::vector<std::string> CollectArguments();

} // namespace zelvano::host
