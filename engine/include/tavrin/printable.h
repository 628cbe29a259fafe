// Text as a one-line message may show it: names and paths from outside (arguments, the environment, the file system)
// can hold line breaks, terminal escapes and bidirectional controls. Plain C++, so that a host uses it before the
// engine starts; the QString form is for the engine's and the application's log lines.
#pragma once

#include "tavrin_engine.h"

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace tavrin {

/// `text` as it may appear inside a one-line message: control characters, bidirectional controls and bytes that are
/// not UTF-8 are written as \xNN (each byte of the character), so that a stray name can neither break nor reorder
/// the line, nor send escape sequences to a terminal.
[[nodiscard]] TAVRIN_API std::string printable(std::string_view text);
/// The same for a QString (taken as UTF-8).
[[nodiscard]] TAVRIN_API QString printable(QStringView text);
/// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
[[nodiscard]] TAVRIN_API bool isUtf8(std::string_view text);

} // namespace tavrin
