/*
 * Maps each text role to a style, an alignment and a heading mark. styleFor picks the style from
 * the Material theme or the Mac typography by platform, and textFor adds the heading mark. Nothing
 * is cached: each read computes from the theme in effect, so passing on the theme's change signal
 * is enough to keep bound texts current.
 */
#include "app/shared/content_styles.h"

ContentStyles::ContentStyles(const OsFlags &flags, const CurrentTheme &theme, QObject *parent)
    : QObject(parent)
    , m_flags(flags)
    , m_theme(theme)
{
    // The theme is held by reference and must outlive this object.
    connect(&m_theme, &CurrentTheme::changed, this, &ContentStyles::changed);
}

namespace {

ContentText centred(TextStyle style)
{
    return {.style = std::move(style), .isCentered = true};
}

ContentText atStart(TextStyle style)
{
    return {.style = std::move(style), .isCentered = false};
}

TextStyle withWeight(TextStyle style, int weight)
{
    style.weight = weight;
    return style;
}

} // namespace

ContentText ContentStyles::textFor(Role role, const OsFlags &flags, const CurrentTheme &theme)
{
    ContentText shaped = styleFor(role, flags, theme);
    // styleFor leaves this false, so the heading rule stays in isHeadingRole alone.
    shaped.isHeading = isHeadingRole(role);
    return shaped;
}

ContentText ContentStyles::styleFor(Role role, const OsFlags &flags, const CurrentTheme &theme)
{
    const TextTheme material = theme.material().textTheme;
    const MacTextTheme mac = theme.typography();
    // Apple looks take the macOS-style typography; the Company story gives iOS the Material styles too.
    const bool apple = flags.isApple();
    switch (role) {
    case Role::Introduction:
        return centred(apple ? mac.headline : material.bodyLarge);
    case Role::StoryHeading:
        // Tests mac rather than apple, here and for the story text, which is what gives iOS the
        // Material style.
        return centred(flags.mac ? mac.title2 : material.headlineMedium);
    case Role::StoryText:
        return atStart(flags.mac ? mac.body : material.bodyMedium);
    case Role::WorkHeading:
        return centred(apple ? mac.title2 : material.headlineMedium);
    case Role::WorkText:
        return atStart(apple ? mac.body : material.bodyMedium);
    case Role::Option:
        // Alignment changes along with the style here, as it does for the About label.
        return apple ? centred(mac.headline) : atStart(material.bodyLarge);
    case Role::ContactLabel: {
        if (!apple)
            return centred(material.bodyLarge);
        TextStyle style = mac.headline;
        // Apple looks keep the Mac headline's shape but take their colour from the Material theme.
        style.color = theme.material().primaryColor;
        return centred(style);
    }
    case Role::Address:
        return centred(apple ? mac.body : material.bodyMedium);
    case Role::HoursHeading:
        return atStart(apple ? withWeight(mac.title3, 700) : material.titleSmall);
    case Role::HoursDay:
    case Role::HoursText:
        return atStart(apple ? mac.caption2 : material.bodySmall);
    case Role::HoursDayToday:
    case Role::HoursTextToday:
        // Built on the same base style as the other rows, so today's row differs from them in
        // weight only.
        return atStart(withWeight(apple ? mac.caption2 : material.bodySmall, 700));
    case Role::OpeningStatus:
        return atStart(apple ? mac.caption2 : material.bodySmall);
    case Role::HoursSeparator:
        return atStart(apple ? mac.body : material.bodySmall);
    case Role::AboutLabel:
        return apple ? centred(mac.title3) : atStart(material.titleSmall);
    }
    // Reached only by a value outside the enum; a new role without a case would get this empty
    // style.
    return {};
}
