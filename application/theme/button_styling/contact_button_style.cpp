/*
 * Supplies the look and link of each contact button. Icon, icon colour, link and description key
 * depend on the contact alone, so they are static and stay the same in light and dark. Background,
 * border and label style are worked out from the theme and window metrics at each read, and
 * styleChanged tells their readers to read again. The theme and metrics objects are held by
 * reference and must outlive this one.
 */
#include "theme/button_styling/contact_button_style.h"

#include "responsive.h"
#include "theme/button_styling/contact_addresses.h"
#include "theme/custom_colors.h"

using namespace Qt::StringLiterals;

ContactButtonStyle::ContactButtonStyle(const OsFlags &flags, const CurrentTheme &theme, const Responsive &responsive,
                                       QObject *parent)
    : QObject(parent)
    , m_flags(flags)
    , m_theme(theme)
    , m_responsive(responsive)
{
    // One signal serves background, border and label style, so each step of an animated theme
    // change refreshes all three.
    connect(&m_theme, &CurrentTheme::changed, this, &ContactButtonStyle::styleChanged);
    // The Material label size is the scalable font size at each layout, so it follows the window.
    connect(&m_responsive, &Responsive::metricsChanged, this, &ContactButtonStyle::styleChanged);
}

QColor ContactButtonStyle::background() const
{
    return m_theme.pageBackgroundColor();
}

QColor ContactButtonStyle::borderColor() const
{
    // isDark can also be true in the macOS look, whose background here stays the light toolkit
    // one, so white counts only with a Material theme.
    const bool isDark = m_theme.hasMaterialTheme() && m_theme.isDark();
    // 255 × 0.12 = 30.6 rounds to alpha 31, giving 0x1FFFFFFF or 0x1F000000.
    return QColor::fromRgba(CustomColors::withOpacity(isDark ? CustomColors::white : CustomColors::black, 0.12));
}

// These code points lie in Unicode's private use area, so they draw the right icon only in the
// font iconFamily() returns for the same contact; change the two together.
QString ContactButtonStyle::glyph(Contact contact)
{
    switch (contact) {
    case Contact::Call:
        return QString(QChar(0xE0CD));
    case Contact::Email:
        return QString(QChar(0xE0BE));
    case Contact::WhatsApp:
        return QString(QChar(0xF232));
    case Contact::Sms:
        return QString(QChar(0xE0D8));
    case Contact::Facebook:
        return QString(QChar(0xF09A));
    case Contact::Instagram:
        return QString(QChar(0xF16D));
    }
    return {};
}

QString ContactButtonStyle::iconFamily(Contact contact)
{
    switch (contact) {
    case Contact::Call:
        return u"Material Icons"_s;
    case Contact::Email:
    case Contact::Sms:
        return u"Material Icons Outlined"_s;
    case Contact::WhatsApp:
    case Contact::Facebook:
    case Contact::Instagram:
        return u"Font Awesome 6 Brands"_s;
    }
    return {};
}

QColor ContactButtonStyle::iconColor(Contact contact)
{
    switch (contact) {
    case Contact::Call:
        return QColor::fromRgba(CustomColors::callIcon);
    case Contact::Email:
        return QColor::fromRgba(CustomColors::emailIcon);
    case Contact::WhatsApp:
        return QColor::fromRgba(CustomColors::whatsapp);
    case Contact::Sms:
        return QColor::fromRgba(CustomColors::smsIcon);
    case Contact::Facebook:
        return QColor::fromRgba(CustomColors::facebook);
    case Contact::Instagram:
        return QColor::fromRgba(CustomColors::instagram);
    }
    return {};
}

// Contact here is this class's own enum, not the one ContactAddresses::address() takes, hence the
// separate mapping.
QUrl ContactButtonStyle::address(Contact contact)
{
    switch (contact) {
    case Contact::Call:
        return ContactAddresses::call();
    case Contact::Email:
        return ContactAddresses::email();
    case Contact::WhatsApp:
        return ContactAddresses::whatsApp();
    case Contact::Sms:
        return ContactAddresses::sms();
    case Contact::Facebook:
        return ContactAddresses::facebook();
    case Contact::Instagram:
        return ContactAddresses::instagram();
    }
    return {};
}

TextStyle ContactButtonStyle::labelStyleFor(const OsFlags &flags, const CurrentTheme &theme, double scaledSize)
{
    if (flags.ios || flags.mac) {
        // Any other platform is styled as Android, so only the Apple looks branch off.
        TextStyle style = theme.typography().body;
        style.weight = 700;
        style.color = QColor::fromRgba(appleLabelColor);
        return style;
    }
    // The theme's text sizes are fixed when it is first built, so the size passed in replaces them
    // to let the label follow the window; the colour stays the theme's.
    TextStyle style = theme.material().textTheme.bodyMedium;
    style.family = u"Lato"_s;
    style.pixelSize = scaledSize;
    return style;
}

TextStyle ContactButtonStyle::labelStyle() const
{
    return labelStyleFor(m_flags, m_theme, m_responsive.fontSize(labelNominalSize));
}

QString ContactButtonStyle::descriptionKey(Contact contact)
{
    switch (contact) {
    case Contact::WhatsApp:
        return u"whatsappDescription"_s;
    case Contact::Sms:
        return u"smsDescription"_s;
    // The other contacts get an empty key, which means there is no description to translate.
    default:
        return {};
    }
}
