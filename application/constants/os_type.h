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

/// The platform flags of this process: fixed on first read, from the platform given at start (a preview's
/// look) or else the one the program was built for.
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
    static OS *create(QQmlEngine *, QJSEngine *);

    /// Chooses the platform the flags describe. Takes effect only before the flags are first read; returns
    /// whether it did.
    static bool choosePlatform(Platform platform);
    /// The platform this program was built for.
    [[nodiscard]] static Platform buildPlatform();
    /// The platform of a look name ("android", "ios", "macos", "windows", "linux", "web", "other").
    [[nodiscard]] static std::optional<Platform> platformFromLook(QStringView look);

    [[nodiscard]] static const OsFlags &flags();
    [[nodiscard]] static bool droid() { return flags().droid; }
    [[nodiscard]] static bool ios() { return flags().ios; }
    [[nodiscard]] static bool mac() { return flags().mac; }
    [[nodiscard]] static bool lin() { return flags().lin; }
    [[nodiscard]] static bool win() { return flags().win; }
    [[nodiscard]] static bool web() { return flags().web; }
    [[nodiscard]] static bool isMobile() { return flags().isMobile(); }
    [[nodiscard]] static bool isApple() { return flags().isApple(); }
    [[nodiscard]] static bool isLinuxAndWindows() { return flags().isLinuxAndWindows(); }
    [[nodiscard]] static bool isMobileAndWeb() { return flags().isMobileAndWeb(); }

private:
    using QObject::QObject;
};
