/*
 * Turns the build target or a look name into a Platform, and a Platform into flags of which at
 * most one is true; Platform::Other leaves all six false.
 */
#include "constants/os_type.h"

OsFlags OsFlags::forPlatform(Platform platform)
{
    OsFlags flags;
    flags.droid = platform == Platform::Android;
    flags.ios = platform == Platform::IOS;
    flags.mac = platform == Platform::MacOS;
    flags.lin = platform == Platform::Linux;
    flags.win = platform == Platform::Windows;
    flags.web = platform == Platform::Web;
    return flags;
}

Platform OS::buildPlatform()
{
#if defined(Q_OS_ANDROID)
    // Tested before Linux, because Qt defines Q_OS_LINUX on Android as well.
    return Platform::Android;
#elif defined(Q_OS_IOS)
    return Platform::IOS;
#elif defined(Q_OS_MACOS)
    return Platform::MacOS;
#elif defined(Q_OS_WASM)
    return Platform::Web;
#elif defined(Q_OS_WIN)
    return Platform::Windows;
#elif defined(Q_OS_LINUX)
    return Platform::Linux;
#else
    return Platform::Other;
#endif
}

std::optional<Platform> OS::platformFromLook(QStringView look)
{
    static const std::pair<QStringView, Platform> looks[] = {
        {u"android", Platform::Android}, {u"ios", Platform::IOS},     {u"macos", Platform::MacOS},
        {u"windows", Platform::Windows}, {u"linux", Platform::Linux}, {u"web", Platform::Web},
        {u"other", Platform::Other},
    };
    // The comparison is exact and case-sensitive: "ios" matches, "iOS" gives nullopt.
    for (const auto &[name, platform] : looks) {
        if (name == look)
            return platform;
    }
    return std::nullopt;
}
