#pragma once

#include <QObject>
#include <QStringView>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

/// The platforms the app knows; Other stands for any platform outside the six.
enum class Platform { Android, IOS, MacOS, Linux, Windows, Web, Other };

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

/// The platform flags of the app's session (QML: `OS.ios`, `OS.isApple`, ...): fixed when the session starts, from
/// the platform given at start (a preview's look) or else the one the program was built for.
class OS : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool droid READ droid CONSTANT)
    Q_PROPERTY(bool ios READ ios CONSTANT)
    Q_PROPERTY(bool mac READ mac CONSTANT)
    Q_PROPERTY(bool lin READ lin CONSTANT)
    Q_PROPERTY(bool win READ win CONSTANT)
    Q_PROPERTY(bool web READ web CONSTANT)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
    Q_PROPERTY(bool isApple READ isApple CONSTANT)
    Q_PROPERTY(bool isLinuxAndWindows READ isLinuxAndWindows CONSTANT)
    Q_PROPERTY(bool isMobileAndWeb READ isMobileAndWeb CONSTANT)

public:
    /// The flags of the engine's session.
    static OS *create(QQmlEngine *engine, QJSEngine *);

    /// The platform this program was built for.
    [[nodiscard]] static Platform buildPlatform();
    /// The platform of a look name ("android", "ios", "macos", "windows", "linux", "web", "other").
    [[nodiscard]] static std::optional<Platform> platformFromLook(QStringView look);

    [[nodiscard]] const OsFlags &flags() const { return m_flags; }
    [[nodiscard]] bool droid() const { return m_flags.droid; }
    [[nodiscard]] bool ios() const { return m_flags.ios; }
    [[nodiscard]] bool mac() const { return m_flags.mac; }
    [[nodiscard]] bool lin() const { return m_flags.lin; }
    [[nodiscard]] bool win() const { return m_flags.win; }
    [[nodiscard]] bool web() const { return m_flags.web; }
    [[nodiscard]] bool isMobile() const { return m_flags.isMobile(); }
    [[nodiscard]] bool isApple() const { return m_flags.isApple(); }
    [[nodiscard]] bool isLinuxAndWindows() const { return m_flags.isLinuxAndWindows(); }
    [[nodiscard]] bool isMobileAndWeb() const { return m_flags.isMobileAndWeb(); }

private:
    explicit OS(const OsFlags &flags)
        : m_flags(flags)
    {}

    OsFlags m_flags;
};
