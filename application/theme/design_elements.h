#pragma once

#include "constants/os_type.h"
#include "theme/current_theme.h"
#include "theme/custom_colors.h"
#include "theme/text_style.h"

#include <QColor>
#include <QObject>

/// The numbers and rules of the shared cards, the divider and the link boxes of the content screens.
class DesignElements : public QObject {
    Q_OBJECT
    Q_PROPERTY(double cardMargin READ cardMargin CONSTANT)
    Q_PROPERTY(double cardPadding READ cardPadding CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double cardBorderWidth READ cardBorderWidth CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor cardBorderColor READ cardBorderColor NOTIFY themeChanged)
    Q_PROPERTY(double titleGap READ titleGap CONSTANT)
    Q_PROPERTY(TextStyle titleStyle READ titleStyle NOTIFY themeChanged)
    Q_PROPERTY(double dividerWidth READ dividerWidth CONSTANT)
    Q_PROPERTY(double dividerHeight READ dividerHeight CONSTANT)
    Q_PROPERTY(QColor dividerColor READ dividerColor CONSTANT)
    Q_PROPERTY(double materialCardMargin READ materialCardMargin CONSTANT)
    Q_PROPERTY(double materialCardRadius READ materialCardRadius NOTIFY themeChanged)
    Q_PROPERTY(double materialCardBorderWidth READ materialCardBorderWidth NOTIFY themeChanged)
    Q_PROPERTY(QColor materialCardBorderColor READ materialCardBorderColor NOTIFY themeChanged)
    Q_PROPERTY(double menuLinkPadding READ menuLinkPadding CONSTANT)
    Q_PROPERTY(double menuLinkBorderWidth READ menuLinkBorderWidth CONSTANT)
    Q_PROPERTY(QColor menuLinkBorderColor READ menuLinkBorderColor CONSTANT)
    Q_PROPERTY(double menuLinkRadius READ menuLinkRadius CONSTANT)
    Q_PROPERTY(double promoHorizontalPadding READ promoHorizontalPadding CONSTANT)
    Q_PROPERTY(double promoVerticalPadding READ promoVerticalPadding CONSTANT)
    Q_PROPERTY(QColor promoColor READ promoColor CONSTANT)
    Q_PROPERTY(double focusRingWidth READ focusRingWidth CONSTANT)
    Q_PROPERTY(double focusRingOffset READ focusRingOffset CONSTANT)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY themeChanged)

public:
    /// The elements as the look of `session` draws them.
    DesignElements(const OsFlags &flags, const CurrentTheme &theme, QObject *parent = nullptr);

    [[nodiscard]] static double cardMargin() { return 9; }
    [[nodiscard]] static double cardPadding() { return 9; }
    [[nodiscard]] static double cardRadius() { return 6; }
    [[nodiscard]] static double cardBorderWidth() { return 1; }
    /// Grey at 10 %, over whatever lies behind.
    [[nodiscard]] static QColor cardFill() { return QColor::fromRgba(0x1A9E9E9E); }
    /// The outline of the theme in effect at 30 %.
    [[nodiscard]] QColor cardBorderColor() const;
    /// The space above the title, between title and divider and between divider and content.
    [[nodiscard]] static double titleGap() { return 12; }
    [[nodiscard]] static double dividerWidth() { return 120; }
    [[nodiscard]] static double dividerHeight() { return 1; }
    [[nodiscard]] static QColor dividerColor() { return QColor::fromRgba(0xFFA7AB1D); }

    /// The toolkit's default card margin; the themes set none.
    [[nodiscard]] static double materialCardMargin() { return 4; }
    /// The card shape of the Material theme in effect, or the toolkit's default card shape where none is.
    [[nodiscard]] double materialCardRadius() const;
    [[nodiscard]] double materialCardBorderWidth() const;
    [[nodiscard]] QColor materialCardBorderColor() const;

    [[nodiscard]] static double menuLinkPadding() { return 9; }
    [[nodiscard]] static double menuLinkBorderWidth() { return 0.5; }
    [[nodiscard]] static QColor menuLinkBorderColor() { return QColor::fromRgba(0x809E9E9E); }
    [[nodiscard]] static double menuLinkRadius() { return 4; }
    [[nodiscard]] static double promoHorizontalPadding() { return 15; }
    [[nodiscard]] static double promoVerticalPadding() { return 10; }
    [[nodiscard]] static QColor promoColor() { return QColor::fromRgba(0xFF8E1F13); }

    /// The ring drawn around a control that has the keyboard focus, in the palette's focus colour of the
    /// brightness the control is drawn in, just outside the control's edge.
    [[nodiscard]] static double focusRingWidth() { return 2; }
    [[nodiscard]] static double focusRingOffset() { return 2; }
    [[nodiscard]] Q_INVOKABLE static QColor focusRingColor(bool isDark)
    {
        return QColor::fromRgba(isDark ? CustomColors::focusColorDark : CustomColors::focusColorLight);
    }

    /// The press highlight of the theme in effect: the highlight colour of its brightness (0xFFEFEFEF light,
    /// 0xFF1E1E1E dark). Touching a button shows it instead of a ripple.
    [[nodiscard]] static QColor highlightColorFor(bool isDark);
    [[nodiscard]] QColor highlightColor() const { return highlightColorFor(m_theme.isDark()); }
    /// What a button face filled with `fill` shows while it is pressed: the highlight laid over the fill, whole
    /// over a transparent face and at half strength over an opaque one, so that the content on a filled face
    /// (white on the dark-red order button, for one) stays readable.
    [[nodiscard]] static QColor pressedFillFor(const QColor &fill, const QColor &highlight);
    [[nodiscard]] Q_INVOKABLE QColor pressedFill(const QColor &fill) const
    {
        return pressedFillFor(fill, highlightColor());
    }

    /// The card title style of a platform: the Material Title Large role on Android, the web, Windows and Linux;
    /// the macOS-style Title 2 role at weight 700 on iOS and macOS; the default text at 15 elsewhere.
    [[nodiscard]] static TextStyle titleStyleFor(const OsFlags &flags, const CurrentTheme &theme);
    [[nodiscard]] TextStyle titleStyle() const { return titleStyleFor(m_flags, m_theme); }

    /// The toolkit's default text colour (black at 87 %).
    static constexpr QRgb defaultTextColor = 0xDD000000;
    static constexpr double defaultTextSize = 15;

signals:
    void themeChanged();

private:
    OsFlags m_flags;
    const CurrentTheme &m_theme;
};
