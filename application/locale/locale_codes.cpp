#include "locale/locale_codes.h"

#include "locale/locale_code_aliases.h"

#include <algorithm>
#include <string_view>

namespace {

using LocaleCodeAliases::Alias;

constexpr bool isSortedAndUnique(const auto &aliases)
{
    return std::adjacent_find(aliases.begin(), aliases.end(), [](const Alias &a, const Alias &b) {
               return a.deprecated >= b.deprecated;
           }) == aliases.end();
}

// The lookups below search by halving.
static_assert(isSortedAndUnique(LocaleCodeAliases::languages));
static_assert(isSortedAndUnique(LocaleCodeAliases::regions));

// The code replaced by its alias when it has one; codes are compared in the case the alias table uses.
QString replaceDeprecated(const QString &code, const auto &aliases)
{
    // Every deprecated code is two or three ASCII characters; anything else has no alias.
    if (code.size() < 2 || code.size() > 3 ||
        !std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        return code;
    }
    const QByteArray latin1 = code.toLatin1();
    const std::string_view key(latin1.constData(), static_cast<std::size_t>(latin1.size()));
    const auto it = std::lower_bound(aliases.begin(), aliases.end(), key,
                                     [](const Alias &alias, std::string_view k) { return alias.deprecated < k; });
    if (it == aliases.end() || it->deprecated != key) {
        return code;
    }
    return QString::fromLatin1(it->preferred.data(), static_cast<qsizetype>(it->preferred.size()));
}

} // namespace

namespace LocaleCodes {

QString canonicalLanguage(QStringView code)
{
    return replaceDeprecated(code.toString().toLower(), LocaleCodeAliases::languages);
}

QString canonicalRegion(QStringView code)
{
    return replaceDeprecated(code.toString().toUpper(), LocaleCodeAliases::regions);
}

} // namespace LocaleCodes
