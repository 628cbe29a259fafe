#pragma once

#include "constants/os_type.h"
#include "theme/current_theme.h"
#include "theme/text_style.h"

#include <QObject>

/// How one kind of text of the content screens is drawn: its style and its horizontal alignment.
struct ContentText {
    Q_GADGET
    Q_PROPERTY(TextStyle style MEMBER style CONSTANT)
    Q_PROPERTY(bool isCentered MEMBER isCentered CONSTANT)
    Q_PROPERTY(bool isHeading MEMBER isHeading CONSTANT)

public:
    TextStyle style{};
    /// Centred; otherwise aligned to the start edge.
    bool isCentered = false;
    /// A heading for assistive technology; otherwise a paragraph of static text.
    bool isHeading = false;

    friend bool operator==(const ContentText &, const ContentText &) = default;
};

/// The text styles of the content screens (Home, Work, Company, the opening hours and the About page), chosen
/// per platform from the Material theme in effect or the macOS-style typography in effect.
///
/// Most texts take the Material style on Android, the web, Windows and Linux and the macOS-style one on iOS and
/// macOS; the Company story takes the Material style on iOS as well.
class ContentStyles : public QObject {
    Q_OBJECT
    Q_PROPERTY(ContentText introduction READ introduction NOTIFY changed)
    Q_PROPERTY(ContentText storyHeading READ storyHeading NOTIFY changed)
    Q_PROPERTY(ContentText storyText READ storyText NOTIFY changed)
    Q_PROPERTY(ContentText workHeading READ workHeading NOTIFY changed)
    Q_PROPERTY(ContentText workText READ workText NOTIFY changed)
    Q_PROPERTY(ContentText option READ option NOTIFY changed)
    Q_PROPERTY(double optionGapBelowLast READ optionGapBelowLast CONSTANT)
    Q_PROPERTY(ContentText contactLabel READ contactLabel NOTIFY changed)
    Q_PROPERTY(ContentText address READ address NOTIFY changed)
    Q_PROPERTY(ContentText hoursHeading READ hoursHeading NOTIFY changed)
    Q_PROPERTY(ContentText hoursDay READ hoursDay NOTIFY changed)
    Q_PROPERTY(ContentText hoursSeparator READ hoursSeparator NOTIFY changed)
    Q_PROPERTY(ContentText hoursText READ hoursText NOTIFY changed)
    Q_PROPERTY(ContentText hoursDayToday READ hoursDayToday NOTIFY changed)
    Q_PROPERTY(ContentText hoursTextToday READ hoursTextToday NOTIFY changed)
    Q_PROPERTY(ContentText openingStatus READ openingStatus NOTIFY changed)
    Q_PROPERTY(double dayBoxWidth READ dayBoxWidth CONSTANT)
    Q_PROPERTY(ContentText aboutLabel READ aboutLabel NOTIFY changed)
    Q_PROPERTY(double aboutLabelMargin READ aboutLabelMargin CONSTANT)

public:
    /// Every kind of text the content screens draw.
    enum class Role {
        Introduction,   ///< the Home screen's one-sentence introduction
        StoryHeading,   ///< the founder's introduction on the Company screen
        StoryText,      ///< the Company screen's story paragraphs
        WorkHeading,    ///< the Work screen's heading
        WorkText,       ///< the Work screen's introductory texts
        Option,         ///< the texts of the three Work options
        ContactLabel,   ///< the label of the Work screen's WhatsApp button
        Address,        ///< the branch addresses of the address block
        HoursHeading,   ///< a branch's name above its opening hours
        HoursDay,       ///< the day name of an opening-hours row
        HoursSeparator, ///< the " : " between day and hours
        HoursText,      ///< the hours of an opening-hours row
        HoursDayToday,  ///< the day name of today's row (bold)
        HoursTextToday, ///< the hours of today's row (bold)
        OpeningStatus,  ///< the line under a branch's name that says whether it is open
        AboutLabel,     ///< the label of the button that opens the About page
    };
    Q_ENUM(Role)

    /// The styles of the look of `session`.
    ContentStyles(const OsFlags &flags, const CurrentTheme &theme, QObject *parent = nullptr);

    [[nodiscard]] static ContentText textFor(Role role, const OsFlags &flags, const CurrentTheme &theme);
    /// Whether texts of `role` head what follows them (screen readers list and jump between headings).
    [[nodiscard]] static bool isHeadingRole(Role role)
    {
        return role == Role::StoryHeading || role == Role::WorkHeading || role == Role::HoursHeading;
    }
    [[nodiscard]] ContentText text(Role role) const { return textFor(role, m_flags, m_theme); }

    [[nodiscard]] ContentText introduction() const { return text(Role::Introduction); }
    [[nodiscard]] ContentText storyHeading() const { return text(Role::StoryHeading); }
    [[nodiscard]] ContentText storyText() const { return text(Role::StoryText); }
    [[nodiscard]] ContentText workHeading() const { return text(Role::WorkHeading); }
    [[nodiscard]] ContentText workText() const { return text(Role::WorkText); }
    [[nodiscard]] ContentText option() const { return text(Role::Option); }
    [[nodiscard]] ContentText contactLabel() const { return text(Role::ContactLabel); }
    [[nodiscard]] ContentText address() const { return text(Role::Address); }
    [[nodiscard]] ContentText hoursHeading() const { return text(Role::HoursHeading); }
    [[nodiscard]] ContentText hoursDay() const { return text(Role::HoursDay); }
    [[nodiscard]] ContentText hoursSeparator() const { return text(Role::HoursSeparator); }
    [[nodiscard]] ContentText hoursText() const { return text(Role::HoursText); }
    [[nodiscard]] ContentText hoursDayToday() const { return text(Role::HoursDayToday); }
    [[nodiscard]] ContentText hoursTextToday() const { return text(Role::HoursTextToday); }
    [[nodiscard]] ContentText openingStatus() const { return text(Role::OpeningStatus); }
    [[nodiscard]] ContentText aboutLabel() const { return text(Role::AboutLabel); }

    /// The space under the last of the Work options: 10 on Material looks, none on Apple looks.
    [[nodiscard]] static double optionGapBelowLastFor(const OsFlags &flags) { return flags.isApple() ? 0 : 10; }
    [[nodiscard]] double optionGapBelowLast() const { return optionGapBelowLastFor(m_flags); }
    /// The fixed width of the day name in an opening-hours row.
    [[nodiscard]] static double dayBoxWidthFor(const OsFlags &flags) { return flags.isApple() ? 58 : 75; }
    [[nodiscard]] double dayBoxWidth() const { return dayBoxWidthFor(m_flags); }
    /// The margin around the About button's label: 6 on every side on Apple looks, none elsewhere.
    [[nodiscard]] static double aboutLabelMarginFor(const OsFlags &flags) { return flags.isApple() ? 6 : 0; }
    [[nodiscard]] double aboutLabelMargin() const { return aboutLabelMarginFor(m_flags); }

signals:
    void changed();

private:
    [[nodiscard]] static ContentText styleFor(Role role, const OsFlags &flags, const CurrentTheme &theme);

    OsFlags m_flags;
    const CurrentTheme &m_theme;
};
