/*
 * Keeps one process-wide system-bar style: applyAppStyle() replaces it with the app's style for
 * the platform, and current() returns a copy, which is default-constructed until the first
 * applyAppStyle() call.
 */
#include "system_bars.h"

#include "constants/os_type.h"

namespace {
SystemBarStyle g_style;
}

SystemBarStyle SystemBarStyle::app(bool android)
{
    SystemBarStyle style;
    style.navigationBarColor = QColor(Qt::white);
    style.navigationBarDividerColor = QColor(Qt::transparent);
    style.navigationBarIconsDark = true;
    style.statusBarColor = QColor(Qt::transparent);
    style.statusBarIconsDark = true;
    style.statusBarBrightnessDark = android;
    return style;
}

void SystemBars::applyAppStyle()
{
    g_style = SystemBarStyle::app(OS::droid());
}

SystemBarStyle SystemBars::current()
{
    return g_style;
}
