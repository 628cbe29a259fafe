#pragma once

#include <QObject>
#include <QStringView>
#include <optional>

/// The platforms the app knows (QML: `Platforms.IOS`, ...).
namespace Platforms {
Q_NAMESPACE

/// Other stands for any platform outside the six.
enum class Platform { Android, IOS, MacOS, Linux, Windows, Web, Other };
Q_ENUM_NS(Platform)

} // namespace Platforms

using Platform = Platforms::Platform;

/// The six platform flags for one platform, and the tests derived from them.
struct OsFlags {
    bool droid = false;
    bool ios = false;
    bool mac = false;
    bool lin = false;
    bool win = false;
    bool web = false;

    [[nodiscard]] static OsFlags forPlatform(Platform platform);

    [[nodiscard]] bool isMobile() const { return droid || ios; }
    [[nodiscard]] bool isApple() const { return ios || mac; }
    [[nodiscard]] bool isLinuxAndWindows() const { return win || lin; }
    [[nodiscard]] bool isMobileAndWeb() const { return isMobile() || web; }
};

/// Where a session's platform comes from: the one the program was built for, or a preview's look. The flags are
/// fixed when the session starts (`OsFlags::forPlatform`).
class OS {
public:
    /// The platform this program was built for.
    [[nodiscard]] static Platform buildPlatform();
    /// The platform of a look name ("android", "ios", "macos", "windows", "linux", "web", "other").
    [[nodiscard]] static std::optional<Platform> platformFromLook(QStringView look);
};
