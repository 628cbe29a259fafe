/*
 * Works out the tab shell's colours and sizes from the caller's arguments alone, and asks a font
 * provider for its typefaces. The provider is held by reference, so it must outlive this object.
 */
#include "platform/ios/ios_shell_style.h"

#include "services/font_provider.h"

#include <algorithm>

using namespace Qt::StringLiterals;

IosShellStyle::IosShellStyle(FontProvider &fonts, QObject *parent)
    : QObject(parent)
    , m_fonts(fonts)
{}

QColor IosShellStyle::inactiveColor(bool isDark)
{
    return QColor::fromRgba(isDark ? inactiveDark : inactiveLight);
}

QColor IosShellStyle::tabBarBorderColor(bool isDark)
{
    return QColor::fromRgba(isDark ? tabBarBorderDark : tabBarBorderLight);
}

double IosShellStyle::tabWidth(double barWidth, int count)
{
    // No tabs gives 0 instead of a division by zero, and a negative width counts as 0; 390 across
    // 4 tabs gives 97.5 each.
    return count > 0 ? std::max(0.0, barWidth) / count : 0;
}

double IosShellStyle::hairline(double devicePixelRatio)
{
    // A ratio of 2 gives 0.5; zero or less falls back to one logical pixel.
    return devicePixelRatio > 0 ? 1.0 / devicePixelRatio : 1.0;
}

QStringList IosShellStyle::typefaces()
{
    return {u"Work Sans"_s, u"Ubuntu"_s, u"Oswald"_s, u"Lato"_s, u"Montserrat"_s};
}

void IosShellStyle::startTypefaceLoads(FontProvider &provider)
{
    for (const QString &family : typefaces())
        provider.load(family);
    // The outcome is never looked at: text drawn before a face arrives falls back to another one.
    [[maybe_unused]] const FontLoad *pending = provider.pendingLoads();
}

void IosShellStyle::startTypefaceLoads() const
{
    startTypefaceLoads(m_fonts);
}
