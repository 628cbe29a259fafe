#pragma once

#include "theme/app_theme.h"
#include "theme/mac_theme.h"

#include <QColor>
#include <QObject>
#include <QVariantAnimation>
#include <optional>
#include <utility>

class FontProvider;
class Responsive;

/// The look in effect, as the content pieces read it: the Material theme of the Material shell (light or dark),
/// or, in the iOS and macOS shells, none, with the toolkit's default light values in its place; and the
/// macOS-style typography in effect (the macOS shell's by brightness, the default light one elsewhere). A change
/// between the light and the dark Material theme runs as the toolkit's theme animation: for its 200 ms the Material
/// theme passes through the values in between, while `isDark` tells the theme the change goes to.
class CurrentTheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(bool hasMaterialTheme READ hasMaterialTheme NOTIFY changed)
    Q_PROPERTY(MaterialTheme material READ material NOTIFY changed)
    Q_PROPERTY(MacTextTheme typography READ typography NOTIFY changed)
    Q_PROPERTY(QColor pageBackgroundColor READ pageBackgroundColor NOTIFY changed)
    Q_PROPERTY(bool contentOnWindow READ contentOnWindow NOTIFY changed)
    Q_PROPERTY(QColor outlineColor READ outlineColor NOTIFY changed)

public:
    /// Which kind of look is in effect.
    enum class Kind { ToolkitDefault, Material, Ios, Mac };
    Q_ENUM(Kind)

    /// The look of a session whose Material text sizes come from `responsive` and whose typefaces `fonts` supplies.
    CurrentTheme(const Responsive &responsive, FontProvider &fonts, QObject *parent = nullptr);

    /// How a change between the light and the dark Material theme shows.
    enum class Change { AtOnce, Animated };

    /// Called by the app starter whenever the look in effect changes. Only a change between the light and the
    /// dark Material theme can be animated.
    void select(Kind kind, bool isDark, Change change = Change::AtOnce);
    /// Length of the change between the light and the dark Material theme, in ms.
    static constexpr int changeDuration = 200;
    /// Whether a change between the light and the dark Material theme is running.
    [[nodiscard]] bool isChanging() const { return m_change.state() == QAbstractAnimation::Running; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isDark() const { return m_isDark; }
    [[nodiscard]] bool hasMaterialTheme() const { return m_kind == Kind::Material; }
    /// The Material theme in effect (part way to it while a change runs); the light one where none is (read it
    /// only where a Material theme is).
    [[nodiscard]] MaterialTheme material() const;
    /// The light or the dark Material theme. Both are built at the first read of either, from the responsive
    /// metrics of that moment, and kept unchanged.
    [[nodiscard]] const MaterialTheme &materialTheme(bool isDark) const;
    [[nodiscard]] MacTextTheme typography() const;
    /// The page background: the Material theme's, or the toolkit default light one (0xFFFAFAFA).
    [[nodiscard]] QColor pageBackgroundColor() const;
    /// The canvas colour: the Material theme's, or the toolkit default light one (0xFFFAFAFA).
    [[nodiscard]] QColor canvasColor() const;
    /// Whether content screens sit directly on the window, with no page of their own: in the macOS look, whose
    /// window is a toolkit page in the system's brightness.
    [[nodiscard]] bool contentOnWindow() const { return m_kind == Kind::Mac; }
    /// What a content screen is drawn on, for colours that must stand out from it: its page (the iOS look's stays
    /// light in dark mode), or in the macOS look the window, light or dark with the system.
    [[nodiscard]] QColor contentBackgroundColor() const;
    /// The colour scheme's outline; the toolkit default light theme's (black) where no Material theme is.
    [[nodiscard]] QColor outlineColor() const;

    static constexpr QRgb toolkitLightBackground = 0xFFFAFAFA;
    /// The toolkit's default light canvas (grey 50), as light as its page.
    static constexpr QRgb toolkitLightCanvas = 0xFFFAFAFA;
    /// The toolkit's dark window background (Qt Quick Controls' Material dark background).
    static constexpr QRgb toolkitDarkBackground = 0xFF303030;
    static constexpr QRgb toolkitLightOutline = 0xFF000000;

signals:
    void changed();

private:
    const Responsive &m_responsive;
    FontProvider &m_fonts;
    mutable std::optional<std::pair<MaterialTheme, MaterialTheme>> m_materialThemes; // light, dark
    mutable bool m_typefaceRequested = false;
    Kind m_kind = Kind::ToolkitDefault;
    bool m_isDark = false;
    // The Material theme shown when the running change started, and the change's progress (0 to 1).
    MaterialTheme m_changeFrom{};
    QVariantAnimation m_change;
};
