#pragma once

#include <QString>
#include <QStringView>

// Canonical forms of language and region codes: deprecated codes replaced by their current ones.
namespace LocaleCodes {

// The language code in lower case, a deprecated one (e.g. "iw", "mo", "drh") replaced by its preferred code.
[[nodiscard]] QString canonicalLanguage(QStringView code);

// The region code in upper case, a deprecated one (e.g. "BU", "DD", "ZR") replaced by its preferred code.
[[nodiscard]] QString canonicalRegion(QStringView code);

} // namespace LocaleCodes
