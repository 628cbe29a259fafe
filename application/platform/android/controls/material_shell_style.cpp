/*
 * Supplies the font names, the fixed switch label, the brightness glyph and the scrolling rule
 * that the Material shell's controls read.
 */
#include "platform/android/controls/material_shell_style.h"

#include "constants/screen_size.h"

using namespace Qt::StringLiterals;

namespace {
// Code points of the bundled Material Icons Outlined font.
constexpr char16_t darkModeGlyph = 0xE51C;
constexpr char16_t lightModeGlyph = 0xE518;
} // namespace

QString MaterialShellStyle::iconFamily()
{
    return u"Material Icons Outlined"_s;
}

QString MaterialShellStyle::darkModeSwitchLabel()
{
    return u"DarkMode Switch"_s;
}

QStringList MaterialShellStyle::typefaces()
{
    return {u"Work Sans"_s, u"Ubuntu"_s, u"Oswald"_s, u"Lato"_s, u"Montserrat"_s};
}

QString MaterialShellStyle::brightnessIcon(bool isDark)
{
    return QString(QChar(isDark ? lightModeGlyph : darkModeGlyph));
}

bool MaterialShellStyle::trailingScrolls(double viewHeight)
{
    // Negated rather than written with <=, so that a NaN height, for which the comparison is
    // false, also gives the scroll area.
    return !(viewHeight > ScreenSize::fixedTrailingAboveHeight);
}
