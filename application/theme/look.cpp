/*
 * Computes the full set of drawing values for a platform and theme, and keeps it current.
 * LookInput::of takes a snapshot of the theme and the window-dependent sizes, LookValues::build
 * runs the shared step and then one platform step on it, and Look caches the result. The first
 * read of the values fills that cache; theme and window signals then rebuild it, and changed is
 * emitted only if the outcome differs. toJson walks the finished groups through Qt's property
 * system, so only declared properties of a group reach its output.
 */
#include "theme/look.h"

#include "app/screens/app_screen4/components/opening_status.h"
#include "app/shared/rounded_image_provider.h"
#include "app/shared/tinted_svg_provider.h"
#include "constants/screen_size.h"
#include "responsive.h"
#include "services/font_provider.h"
#include "theme/ios_theme.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Code points of the bundled Material Icons Outlined font.
constexpr char16_t darkModeGlyph = 0xE51C;
constexpr char16_t lightModeGlyph = 0xE518;

/// The toolkit's default text colour (black at 87 %) and size, for platforms with no style of their own.
constexpr QRgb defaultTextColor = 0xDD000000;
constexpr double defaultTextSize = 15;

ContentText centred(TextStyle style)
{
    return {.style = std::move(style), .isCentered = true};
}

ContentText atStart(TextStyle style)
{
    return {.style = std::move(style), .isCentered = false};
}

ContentText heading(ContentText text)
{
    text.isHeading = true;
    return text;
}

// Works on its own copy, so the theme's style handed in keeps its weight.
TextStyle withWeight(TextStyle style, int weight)
{
    style.weight = weight;
    return style;
}

TextStyle withColor(TextStyle style, const QColor &color)
{
    style.color = color;
    return style;
}

/// A plain text of the Material About page: the body text's typeface at the given size, regular, in `color`.
TextStyle plain(const MaterialTheme &theme, double pixelSize, const QColor &color)
{
    // Starting from a copy of the role keeps its family and any other setting that is not replaced
    // below.
    TextStyle style = theme.textTheme.bodyMedium;
    style.pixelSize = pixelSize;
    style.weight = 400;
    style.color = color;
    return style;
}

// Goes through fromRgba because the QColor constructor that takes a QRgb ignores the alpha byte:
// 0xDD000000 would turn into opaque black.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

/// The values every look shares: the ones that follow the theme in effect rather than the platform.
LookValues shared(const LookInput &in)
{
    // Starts from the defaults of the structs. A value that neither this function nor the platform
    // step assigns keeps its default, as the whole menuLink, promo, route and pageTransition
    // groups do.
    LookValues look;
    look.isDark = in.isDark;
    look.material = in.material;
    look.typography = in.typography;
    const bool hasMaterialTheme = in.kind == CurrentTheme::Kind::Material;

    look.card.borderColor = CustomColors::withOpacity(in.outline, 0.3);
    // Without a Material theme in effect the card keeps its default radius, border width and
    // border colour.
    if (hasMaterialTheme) {
        look.materialCard.radius = in.material.card.radius;
        look.materialCard.borderWidth = in.material.card.borderWidth;
        look.materialCard.borderColor = in.material.card.borderColor;
    }
    look.button.focusRingColor = argb(in.isDark ? CustomColors::focusColorDark : CustomColors::focusColorLight);
    look.button.highlightColor = argb(in.isDark ? CustomColors::highlightColorDark : CustomColors::highlightColorLight);

    look.contact.background = in.pageBackground;
    // Has to be set before the two contrast choices below, which measure their candidates against
    // it.
    look.contact.cardBackdrop = OpeningStatus::cardOver(in.contentBackground);
    look.contact.facebookIconColor =
        ContactLook::moreContrasting(CustomColors::facebook, ContactLook::facebookOnDark, look.contact.cardBackdrop);
    look.contact.workBorderColor = ContactLook::moreContrasting(ContactLook::workBorderLight,
                                                                ContactLook::workBorderDark, look.contact.cardBackdrop);
    // White is used only where a Material theme is in effect and dark; every other combination
    // takes black, both at 12 %.
    const bool darkMaterial = hasMaterialTheme && in.isDark;
    look.contact.borderColor =
        argb(CustomColors::withOpacity(darkMaterial ? CustomColors::white : CustomColors::black, 0.12));

    look.page.background = in.pageBackground;
    look.page.contentOnWindow = in.kind == CurrentTheme::Kind::Mac;

    look.appBarTitle.logoSource = TintedSvgProvider::url(AppBarTitleLook::logoAsset(), AppBarTitleLook::tint());
    look.about.logoSource =
        RoundedImageProvider::url(u"assets/images/logo.png"_s, AboutLook::logoRadius, look.about.logoWidth);
    look.about.pageColor = in.contentBackground;
    // A radius beyond half the side is cut back to half, which gives a full circle: a side of 40
    // with a radius of 50 ends at 20.
    look.about.backRadius = std::min(look.about.backRadius, look.about.backSize / 2);
    look.about.versionButtonColor = in.canvas;
    // The conversion to int drops a fraction, so a theme elevation of 2.7 would give 2.
    look.about.versionButtonElevation =
        hasMaterialTheme ? int(in.material.elevatedButton.elevation) : AboutLook::toolkitElevatedButtonElevation;

    look.materialShell.typefaces = {u"Work Sans"_s, u"Ubuntu"_s, u"Oswald"_s, u"Lato"_s, u"Montserrat"_s};
    // The rail is 256 wide unless the trailing box and its padding on both sides need more: a box
    // of 230 with a padding of 20 gives 270.
    look.materialShell.extendedRailWidth =
        std::max(256.0, look.materialShell.trailingBoxWidth + 2 * look.materialShell.trailingSidePadding);
    // Icon and description stand for the brightness a press switches to, not the one in effect: a
    // dark look shows the light glyph. Both conditions have to point the same way.
    look.materialShell.brightnessIcon = QString(QChar(in.isDark ? lightModeGlyph : darkModeGlyph));
    look.materialShell.brightnessDescriptionKey = in.isDark ? u"brightnessToLight"_s : u"brightnessToDark"_s;

    IosTabsLook &tabs = look.iosTabs;
    tabs.tabBarBorderColor = argb(in.isDark ? IosTabsLook::tabBarBorderDark : IosTabsLook::tabBarBorderLight);
    tabs.inactiveColor = argb(in.isDark ? IosTabsLook::inactiveDark : IosTabsLook::inactiveLight);
    tabs.activeColor = tessivaPrimaryColor(in.isDark);
    tabs.tabLabelStyle = tessivaLight(in.isDark).textTheme.tabLabelTextStyle;
    tabs.typefaces = {u"Work Sans"_s, u"Ubuntu"_s, u"Oswald"_s, u"Lato"_s, u"Montserrat"_s};

    MacSidebarLook &mac = look.macSidebar;
    mac.isDark = in.isDark;
    mac.toggleIconColor = argb(in.isDark ? MacSidebarLook::toggleIconDark : MacSidebarLook::toggleIconLight);
    // The icon plus 4 on each side, held within the given bounds. An icon of 20 gives 28 for both
    // width and height; one of 36 gives a width of 44, but its height stops at 38.
    const auto toggleSide = [&mac](double least, double most) {
        return std::min(most, std::max(least, mac.toggleIconSize + 2 * 4.0));
    };
    mac.toggleWidth = toggleSide(20, 48);
    mac.toggleHeight = toggleSide(20, 38);
    return look;
}

/// The Material look: the Material text roles of the theme in effect, the labels at the scalable font size.
void applyMaterial(LookValues &look, const LookInput &in)
{
    const TextTheme &material = in.material.textTheme;
    TextLook &text = look.text;
    text.introduction = centred(material.bodyLarge);
    text.storyHeading = heading(centred(material.headlineMedium));
    text.storyText = atStart(material.bodyMedium);
    text.workHeading = heading(centred(material.headlineMedium));
    text.workText = atStart(material.bodyMedium);
    text.option = atStart(material.bodyLarge);
    text.contactLabel = centred(material.bodyLarge);
    text.address = centred(material.bodyMedium);
    text.hoursHeading = heading(atStart(material.titleSmall));
    text.hoursDay = atStart(material.bodySmall);
    text.hoursSeparator = atStart(material.bodySmall);
    text.hoursText = atStart(material.bodySmall);
    // Today's row differs from the other days only in weight; family, size and colour stay those
    // of the same role.
    text.hoursDayToday = atStart(withWeight(material.bodySmall, 700));
    text.hoursTextToday = atStart(withWeight(material.bodySmall, 700));
    text.openingStatus = atStart(material.bodySmall);
    text.specialDaysHeading = atStart(withWeight(material.bodySmall, 700));
    text.specialDay = atStart(material.bodySmall);
    text.notice = atStart(material.bodyMedium);
    text.aboutLabel = atStart(material.titleSmall);

    look.layout.optionGapBelowLast = 10;
    look.layout.dayBoxWidth = 75;

    look.card.titleStyle = material.titleLarge;

    // Only family and size are replaced, so weight, colour and spacing still follow the theme's
    // body text. The size was already scaled for the window in LookInput::of.
    TextStyle label = material.bodyMedium;
    label.family = u"Lato"_s;
    label.pixelSize = in.contactLabelSize;
    look.contact.labelStyle = label;

    // What is not set here still comes from the title role. The colour is fixed to white in both
    // brightnesses, so it does not follow the theme.
    TextStyle order = material.titleSmall;
    order.family = u"Oswald"_s;
    order.weight = 500;
    order.isItalic = false;
    order.pixelSize = in.orderLabelSize;
    order.color = argb(CustomColors::white);
    look.order.labelStyle = order;

    look.appBarTitle.logoSize = {248, 48};

    AboutLook &about = look.about;
    about.usesMaterialPage = true;
    // The Apple look takes this margin from the Material card instead. The shared step assigns
    // neither margin, so both are struct defaults.
    about.edgeCardMargin = look.card.margin;
    about.nameStyle = plain(in.material, 20, in.material.canvasColor);
    about.appIdStyle = plain(in.material, 14, in.material.canvasColor);
    about.versionStyle = plain(in.material, 14, in.material.pageBackgroundColor);
    about.noticeStyle = plain(in.material, 14, in.material.canvasColor);
}

/// The Apple look of iOS and macOS: the macOS-style typography in effect, whose Company story only macOS takes.
void applyApple(LookValues &look, const LookInput &in)
{
    const MacTextTheme &mac = in.typography;
    const TextTheme &material = in.material.textTheme;
    TextLook &text = look.text;
    text.introduction = centred(mac.headline);
    text.storyHeading = heading(centred(in.flags.mac ? mac.title2 : material.headlineMedium));
    text.storyText = atStart(in.flags.mac ? mac.body : material.bodyMedium);
    text.workHeading = heading(centred(mac.title2));
    text.workText = atStart(mac.body);
    text.option = centred(mac.headline);
    text.contactLabel = centred(withColor(mac.headline, in.material.primaryColor));
    text.address = centred(mac.body);
    text.hoursHeading = heading(atStart(withWeight(mac.title3, 700)));
    text.hoursDay = atStart(mac.caption2);
    text.hoursSeparator = atStart(mac.body);
    text.hoursText = atStart(mac.caption2);
    text.hoursDayToday = atStart(withWeight(mac.caption2, 700));
    text.hoursTextToday = atStart(withWeight(mac.caption2, 700));
    text.openingStatus = atStart(mac.caption2);
    text.specialDaysHeading = atStart(withWeight(mac.caption2, 700));
    text.specialDay = atStart(mac.caption2);
    text.notice = atStart(mac.body);
    text.aboutLabel = centred(mac.title3);

    look.layout.optionGapBelowLast = 0;
    look.layout.dayBoxWidth = 58;
    look.layout.aboutLabelMargin = 6;

    look.card.titleStyle = withWeight(mac.title2, 700);

    // Reads the contact background that the shared step stored, so that step has to run first. The
    // contrast is measured against this page background, not against the card backdrop used for
    // the Facebook icon and the work border.
    look.contact.labelStyle =
        withColor(withWeight(mac.body, 700),
                  ContactLook::moreContrasting(ContactLook::appleLabelColor, ContactLook::appleLabelColorLight,
                                               look.contact.background));
    look.contact.isLabelElided = true;

    look.order.labelStyle = withColor(mac.title3, argb(CustomColors::white));
    look.order.labelMargin = 6;
    look.order.isLabelCentered = true;

    look.appBarTitle.logoSize = {145, 28};

    AboutLook &about = look.about;
    about.usesMaterialPage = false;
    about.edgeCardMargin = look.materialCard.margin;
    about.nameStyle = withWeight(mac.title1, 700);
    about.appIdStyle = withWeight(mac.body, 700);
    about.versionStyle = withColor(withWeight(mac.title3, 700), argb(CustomColors::appleAccent));
    about.noticeStyle = withWeight(mac.title2, 700);
}

/// Any platform outside the six is drawn as Android, except for what its own defaults give it.
void applyOther(LookValues &look, const LookInput &in)
{
    // Has to run first: the assignments below replace the title style and logo size it sets.
    applyMaterial(look, in);
    // Members not named here take the defaults of TextStyle, so nothing of the Material title role
    // carries over.
    look.card.titleStyle = TextStyle{.pixelSize = defaultTextSize, .color = argb(defaultTextColor)};
    look.appBarTitle.logoSize = {};
}

// Serialising a look: every value as text a reviewer can read in a diff.

QJsonValue toJsonValue(const QVariant &value);

// Turns each property of a gadget into one JSON entry and calls toJsonValue for the value, which
// comes back here for nested gadgets. The pointer has to address an object of exactly the type
// that the meta object describes, since a void pointer lets nothing check it. Properties inherited
// from a base gadget are left out, because the loop starts at propertyOffset.
QJsonObject gadgetToJson(const QMetaObject &meta, const void *gadget)
{
    QJsonObject object;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // A style's font is made from the style's own settings.
        if (property.metaType() == QMetaType::fromType<QFont>())
            continue;
        object.insert(QString::fromLatin1(property.name()), toJsonValue(property.readOnGadget(gadget)));
    }
    return object;
}

// Tries the types that need a readable form first, then nested gadgets, and leaves the rest to
// Qt's own conversion. A colour becomes its alpha, red, green and blue in capital hex, so black at
// 87 % reads #DD000000.
QJsonValue toJsonValue(const QVariant &value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QColor>())
        return value.value<QColor>().name(QColor::HexArgb).toUpper();
    if (type == QMetaType::fromType<QSizeF>()) {
        const QSizeF size = value.toSizeF();
        // A size becomes an array of width, then height: 248 by 48 gives [248, 48].
        return QJsonArray{size.width(), size.height()};
    }
    if (type == QMetaType::fromType<QUrl>())
        return value.toUrl().toString();
    if (type == QMetaType::fromType<QString>()) {
        // An icon font's glyph (a private-use code point) by its number, which a reader can look up.
        const QString text = value.toString();
        // The single character 0xE51C becomes "U+E51C". Longer texts and characters outside the
        // range pass through unchanged.
        if (text.size() == 1 && text.at(0).unicode() >= 0xE000 && text.at(0).unicode() <= 0xF8FF)
            return QString(u"U+"_s + QString::number(text.at(0).unicode(), 16).toUpper());
        return text;
    }
    if (type == QMetaType::fromType<QStringList>())
        return QJsonArray::fromStringList(value.toStringList());
    // A pointer to a QObject has a meta object too, but the variant then holds the pointer and not
    // the object, so reading it as a gadget would read the wrong memory.
    if (const QMetaObject *meta = type.metaObject(); meta && !(type.flags() & QMetaType::PointerToQObject))
        return gadgetToJson(*meta, value.constData());
    return QJsonValue::fromVariant(value);
}

} // namespace

QColor ButtonLook::pressedFillFor(const QColor &fill, const QColor &highlight)
{
    const double below = fill.alphaF();
    const double top = highlight.alphaF() * (1.0 - below / 2);
    const double alpha = top + below * (1 - top);
    // Reached only when fill and highlight are both fully transparent; the division by alpha below
    // would then be by zero.
    if (alpha <= 0)
        return QColor(Qt::transparent);
    // The sum weights each colour by its share of the coverage, and dividing by the total alpha
    // turns it back into the unmultiplied channel that QColor expects.
    const auto channel = [&](double over, double under) { return (over * top + under * below * (1 - top)) / alpha; };
    return QColor::fromRgbF(float(channel(highlight.redF(), fill.redF())),
                            float(channel(highlight.greenF(), fill.greenF())),
                            float(channel(highlight.blueF(), fill.blueF())), float(alpha));
}

// A code point has its meaning only in the family that iconFamily returns for the same contact, so
// the two switches have to change together. A value outside the enumerators gives an empty string.
QString ContactLook::glyph(Contact contact)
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

QString ContactLook::iconFamily(Contact contact)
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

// The first colour wins a tie, so the order of the arguments states a preference.
QColor ContactLook::moreContrasting(QRgb one, QRgb other, const QColor &background)
{
    const QColor first = argb(one);
    const QColor second = argb(other);
    return OpeningStatus::contrastRatio(first, background) >= OpeningStatus::contrastRatio(second, background) ? first
                                                                                                               : second;
}

// Facebook is the one contact whose colour depends on the background: it was chosen by contrast
// when the look was built. The others are fixed.
QColor ContactLook::iconColor(Contact contact) const
{
    switch (contact) {
    case Contact::Call:
        return argb(CustomColors::callIcon);
    case Contact::Email:
        return argb(CustomColors::emailIcon);
    case Contact::WhatsApp:
        return argb(CustomColors::whatsapp);
    case Contact::Sms:
        return argb(CustomColors::smsIcon);
    case Contact::Facebook:
        return facebookIconColor;
    case Contact::Instagram:
        return argb(CustomColors::instagram);
    }
    return {};
}

QString AppBarTitleLook::logoAsset()
{
    return u"assets/images/stichtingzelvano.svg"_s;
}

// Only the part of the bar that the card's margin does not already cover needs room. A bar of 12
// beside a margin of 9 gives 3, and a bar of 6 gives 0 rather than a negative gutter.
double LayoutLook::scrollBarGutter(double barWidth, double cardMargin)
{
    return std::max(0.0, barWidth - cardMargin);
}

// A height equal to the limit scrolls; only a greater one keeps the trailing part fixed.
bool MaterialShellLook::trailingScrolls(double viewHeight)
{
    return !(viewHeight > ScreenSize::fixedTrailingAboveHeight);
}

// The width of one device pixel in logical units: 0.5 at a ratio of 2. A ratio of zero or less
// falls back to 1 instead of dividing by it.
double IosTabsLook::hairline(double devicePixelRatio)
{
    return devicePixelRatio > 0 ? 1.0 / devicePixelRatio : 1.0;
}

// Splits the bar evenly, so 390 across 5 tabs gives 78 each. A negative width counts as 0, and a
// count of zero or less gives 0 without dividing.
double IosTabsLook::tabWidth(double barWidth, int count)
{
    return count > 0 ? std::max(0.0, barWidth) / count : 0;
}

QColor MacSidebarLook::sidebarColor(bool isActive) const
{
    if (isActive)
        return argb(isDark ? sidebarActiveDark : sidebarActiveLight);
    return argb(isDark ? sidebarInactiveDark : sidebarInactiveLight);
}

QColor MacSidebarLook::selectionColor(bool isActive) const
{
    if (isActive)
        return argb(accent);
    return argb(isDark ? unemphasizedSelectionDark : unemphasizedSelectionLight);
}

// White belongs on the accent fill, which selectionColor returns only while active. A selected
// item in the inactive state therefore goes back to the body text colour of the brightness.
QColor MacSidebarLook::itemColor(bool isSelected, bool isActive) const
{
    return isSelected && isActive ? QColor(Qt::white) : macTypography(isDark).body.color;
}

QColor MacSidebarLook::pushButtonColor(bool isActive) const
{
    if (isActive)
        return argb(accent);
    return argb(isDark ? secondaryPushButtonDark : secondaryPushButtonLight);
}

// Has to match pushButtonColor: white goes on the accent fill and on the dark secondary fill, and
// black is left for the inactive button in light mode.
QColor MacSidebarLook::pushButtonLabelColor(bool isActive) const
{
    return isActive || isDark ? QColor(Qt::white) : QColor(Qt::black);
}

// Gathers what build needs, so that build itself asks neither the theme nor the window. Kind,
// brightness, typography and label sizes are read on each call, while the Material theme and the
// surface colours are read only once there is a layout.
LookInput LookInput::of(const OsFlags &flags, const CurrentTheme &theme, const Responsive &responsive)
{
    LookInput input{.flags = flags,
                    .kind = theme.kind(),
                    .isDark = theme.isDark(),
                    .typography = theme.typography(),
                    .contactLabelSize = responsive.fontSize(ContactLook::labelNominalSize),
                    .orderLabelSize = responsive.fontSize(OrderLook::labelNominalSize)};
    if (!responsive.hasLayout()) {
        // The Material themes take their text sizes from the window of their first read: before the first layout
        // (the splash's page stack reads the page transition) the look goes without them, with the toolkit's light
        // surfaces, and the layout, which the look follows, brings them.
        input.pageBackground = QColor::fromRgba(CurrentTheme::toolkitLightBackground);
        input.canvas = QColor::fromRgba(CurrentTheme::toolkitLightCanvas);
        input.contentBackground = input.pageBackground;
        input.outline = QColor::fromRgba(CurrentTheme::toolkitLightOutline);
        // The Material theme is still default-constructed here, so styles taken from it are
        // provisional until an update after the layout replaces them.
        return input;
    }
    input.material = theme.material();
    input.pageBackground = theme.pageBackgroundColor();
    input.canvas = theme.canvasColor();
    input.contentBackground = theme.contentBackgroundColor();
    input.outline = theme.outlineColor();
    return input;
}

// The Material platforms are tested first, so if both web and mac were set the Material look would
// be used.
LookValues LookValues::build(const LookInput &input)
{
    LookValues look = shared(input);
    if (input.flags.droid || input.flags.web || input.flags.win || input.flags.lin)
        applyMaterial(look, input);
    else if (input.flags.ios || input.flags.mac)
        applyApple(look, input);
    else
        applyOther(look, input);
    return look;
}

// The theme and the responsive object are QObjects, which cannot be copied, so this object refers
// to the caller's own and both have to outlive it. The connections made here have no effect until
// the values have been read once.
Look::Look(const OsFlags &flags, const CurrentTheme &theme, const Responsive &responsive, FontProvider &fonts,
           QObject *parent)
    : QObject(parent)
    , m_flags(flags)
    , m_theme(theme)
    , m_responsive(responsive)
    , m_fonts(fonts)
{
    connect(&m_theme, &CurrentTheme::changed, this, &Look::update);
    // The labels' scalable font size follows the window.
    connect(&m_responsive, &Responsive::metricsChanged, this, &Look::update);
}

// Const for the caller, although the first read fills the cache. The reference leads to the cached
// values themselves, which update replaces, so a caller that needs an older state has to keep a
// copy.
const LookValues &Look::values() const
{
    // Built at the first read, not at creation: the Material themes take their text sizes from the window of their
    // first read.
    if (!m_values) {
        if (!m_typefacesRequested && m_flags.ios) {
            // Set before the loads, so a read made while a typeface is being loaded would not
            // request them all again.
            m_typefacesRequested = true;
            for (const QString &family : tessivaTypefaces())
                m_fonts.load(family);
        }
        m_values = LookValues::build(LookInput::of(m_flags, m_theme, m_responsive));
    }
    return *m_values;
}

void Look::update()
{
    // Nothing has read the look yet: the first read builds it.
    if (!m_values)
        return;
    LookValues fresh = LookValues::build(LookInput::of(m_flags, m_theme, m_responsive));
    // A signal that leaves each value equal, such as a resize that does not alter the label sizes,
    // ends here, so listeners are not woken for nothing.
    if (fresh == *m_values)
        return;
    // Stored before the signal, so that a slot calling values() already gets the new look.
    m_values = std::move(fresh);
    emit changed();
}

// Writes one object per group under the group's name. A group added to LookValues appears only
// once it is added here as well. The order of the calls does not show, since QJsonObject keeps its
// keys sorted.
QJsonObject Look::toJson(const LookValues &values)
{
    QJsonObject json;
    // Deducing the type from the argument ties the meta object to the address passed with it,
    // which is the match gadgetToJson relies on.
    const auto add = [&json](const char *name, const auto &group) {
        using Group = std::decay_t<decltype(group)>;
        json.insert(QString::fromLatin1(name), gadgetToJson(Group::staticMetaObject, &group));
    };
    json.insert(u"isDark"_s, values.isDark);
    add("material", values.material);
    add("typography", values.typography);
    add("text", values.text);
    add("layout", values.layout);
    add("card", values.card);
    add("materialCard", values.materialCard);
    add("button", values.button);
    add("menuLink", values.menuLink);
    add("promo", values.promo);
    add("contact", values.contact);
    add("route", values.route);
    add("order", values.order);
    add("appBarTitle", values.appBarTitle);
    add("page", values.page);
    add("about", values.about);
    add("materialShell", values.materialShell);
    add("iosTabs", values.iosTabs);
    add("macSidebar", values.macSidebar);
    add("pageTransition", values.pageTransition);
    return json;
}
