#pragma once

#include "constants/os_type.h"
#include "theme/app_theme.h"
#include "theme/button_styling/contact_addresses.h"
#include "theme/current_theme.h"
#include "theme/custom_colors.h"
#include "theme/mac_theme.h"
#include "theme/text_style.h"

#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <optional>

class FontProvider;
class Responsive;

// The look of one session, as QML reads it: `Look.card.radius`, `Look.text.introduction`, `Look.macSidebar...`.
// Every group is an immutable value built by C++ for the look in effect (the Material or the Apple look of the
// session's platform, in the brightness shown), so QML neither tests the platform nor passes the brightness.

/// How one kind of text of the content screens is drawn: its style, its alignment and what it is to a screen reader.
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

/// `Look.text`: the texts of the content screens (Home, Work, Company, the opening hours, the About button).
struct TextLook {
    Q_GADGET
    Q_PROPERTY(ContentText introduction MEMBER introduction CONSTANT)
    Q_PROPERTY(ContentText storyHeading MEMBER storyHeading CONSTANT)
    Q_PROPERTY(ContentText storyText MEMBER storyText CONSTANT)
    Q_PROPERTY(ContentText workHeading MEMBER workHeading CONSTANT)
    Q_PROPERTY(ContentText workText MEMBER workText CONSTANT)
    Q_PROPERTY(ContentText option MEMBER option CONSTANT)
    Q_PROPERTY(ContentText contactLabel MEMBER contactLabel CONSTANT)
    Q_PROPERTY(ContentText address MEMBER address CONSTANT)
    Q_PROPERTY(ContentText hoursHeading MEMBER hoursHeading CONSTANT)
    Q_PROPERTY(ContentText hoursDay MEMBER hoursDay CONSTANT)
    Q_PROPERTY(ContentText hoursSeparator MEMBER hoursSeparator CONSTANT)
    Q_PROPERTY(ContentText hoursText MEMBER hoursText CONSTANT)
    Q_PROPERTY(ContentText hoursDayToday MEMBER hoursDayToday CONSTANT)
    Q_PROPERTY(ContentText hoursTextToday MEMBER hoursTextToday CONSTANT)
    Q_PROPERTY(ContentText openingStatus MEMBER openingStatus CONSTANT)
    Q_PROPERTY(ContentText specialDaysHeading MEMBER specialDaysHeading CONSTANT)
    Q_PROPERTY(ContentText specialDay MEMBER specialDay CONSTANT)
    Q_PROPERTY(ContentText notice MEMBER notice CONSTANT)
    Q_PROPERTY(ContentText aboutLabel MEMBER aboutLabel CONSTANT)

public:
    /// The Home screen's one-sentence introduction.
    ContentText introduction{};
    /// The founder's introduction on the Company screen.
    ContentText storyHeading{};
    /// The Company screen's story paragraphs.
    ContentText storyText{};
    /// The Work screen's heading.
    ContentText workHeading{};
    /// The Work screen's introductory texts.
    ContentText workText{};
    /// The texts of the three Work options.
    ContentText option{};
    /// The label of the Work screen's WhatsApp button.
    ContentText contactLabel{};
    /// The branch addresses of the address block.
    ContentText address{};
    /// A branch's name above its opening hours.
    ContentText hoursHeading{};
    /// The day name of an opening-hours row.
    ContentText hoursDay{};
    /// The " : " between day and hours.
    ContentText hoursSeparator{};
    /// The hours of an opening-hours row.
    ContentText hoursText{};
    /// The day name of today's row (bold).
    ContentText hoursDayToday{};
    /// The hours of today's row (bold).
    ContentText hoursTextToday{};
    /// The line under a branch's name that says whether it is open.
    ContentText openingStatus{};
    /// Above the special days of the shop's document under a branch's week.
    ContentText specialDaysHeading{};
    /// A special day under a branch's week: "Thu 24 Dec: 09:00 am to 3:00 pm · Christmas Eve".
    ContentText specialDay{};
    /// The text of a notice of the shop, under its card's title.
    ContentText notice{};
    /// The label of the button that opens the About page.
    ContentText aboutLabel{};

    friend bool operator==(const TextLook &, const TextLook &) = default;
};

/// `Look.layout`: the spacing of the content screens.
struct LayoutLook {
    Q_GADGET
    Q_PROPERTY(double gap MEMBER gap CONSTANT)
    Q_PROPERTY(double headerGap MEMBER headerGap CONSTANT)
    Q_PROPERTY(double smallGap MEMBER smallGap CONSTANT)
    Q_PROPERTY(double contactRowsGap MEMBER contactRowsGap CONSTANT)
    Q_PROPERTY(double photoInset MEMBER photoInset CONSTANT)
    Q_PROPERTY(double photoGap MEMBER photoGap CONSTANT)
    Q_PROPERTY(int gridSegments MEMBER gridSegments CONSTANT)
    Q_PROPERTY(int homeImageSpan MEMBER homeImageSpan CONSTANT)
    Q_PROPERTY(double optionGapBelowLast MEMBER optionGapBelowLast CONSTANT)
    Q_PROPERTY(double dayBoxWidth MEMBER dayBoxWidth CONSTANT)
    Q_PROPERTY(double branchGap MEMBER branchGap CONSTANT)
    Q_PROPERTY(double aboutLabelMargin MEMBER aboutLabelMargin CONSTANT)

public:
    /// Above the first piece of a column and between texts.
    double gap = 10;
    /// Under the header photographs of the Home and Company screens.
    double headerGap = 8;
    /// Around the About button.
    double smallGap = 5;
    /// Between the addresses and the contact buttons of the address block.
    double contactRowsGap = 15;
    /// Around each photograph of the Home screen's picture cards.
    double photoInset = 4;
    /// Between the two shop photographs.
    double photoGap = 12;
    /// The responsive grid of the portrait card: twelve segments, each photograph six wide at every width.
    int gridSegments = 12;
    int homeImageSpan = 6;
    /// The space under the last of the Work options.
    double optionGapBelowLast = 0;
    /// The least width of the day name in an opening-hours row.
    double dayBoxWidth = 0;
    /// The least room between the two branches' opening hours side by side; with less they stack.
    double branchGap = 16;
    /// The margin around the About button's label.
    double aboutLabelMargin = 0;

    /// The room a scrolling page keeps free along its right edge for its scroll bar, `barWidth` wide, so that no
    /// card, standing `cardMargin` in from the page's edge, lies under the bar.
    [[nodiscard]] Q_INVOKABLE static double scrollBarGutter(double barWidth, double cardMargin);

    friend bool operator==(const LayoutLook &, const LayoutLook &) = default;
};

/// `Look.card`: the titled and untitled content cards and the brand divider under a card's title.
struct CardLook {
    Q_GADGET
    Q_PROPERTY(double margin MEMBER margin CONSTANT)
    Q_PROPERTY(double padding MEMBER padding CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(double borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)
    Q_PROPERTY(double titleGap MEMBER titleGap CONSTANT)
    Q_PROPERTY(TextStyle titleStyle MEMBER titleStyle CONSTANT)
    Q_PROPERTY(double dividerWidth MEMBER dividerWidth CONSTANT)
    Q_PROPERTY(double dividerHeight MEMBER dividerHeight CONSTANT)
    Q_PROPERTY(QColor dividerColor MEMBER dividerColor CONSTANT)

public:
    double margin = 9;
    double padding = 9;
    double radius = 6;
    double borderWidth = 1;
    /// Grey at 10 %, over whatever lies behind.
    QColor fill = QColor::fromRgba(CustomColors::withOpacity(CustomColors::grey500, 0.1));
    /// The outline of the theme in effect at 30 %.
    QColor borderColor{};
    /// The space above the title, between title and divider and between divider and content.
    double titleGap = 12;
    TextStyle titleStyle{};
    double dividerWidth = 120;
    double dividerHeight = 1;
    QColor dividerColor = QColor::fromRgba(CustomColors::brandTint);

    friend bool operator==(const CardLook &, const CardLook &) = default;
};

/// `Look.materialCard`: the transparent card in the card shape of the theme in effect.
struct MaterialCardLook {
    Q_GADGET
    Q_PROPERTY(double margin MEMBER margin CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(double borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)
    Q_PROPERTY(double contentRadius READ contentRadius CONSTANT)

public:
    /// The toolkit's default card margin; the themes set none.
    double margin = 4;
    /// The theme's card shape, or the toolkit's default (rounded by 4, no border) where there is no Material theme.
    double radius = 4;
    double borderWidth = 0;
    QColor borderColor = QColor(Qt::transparent);

    /// The corner radius inside the border. Qt Quick clips only to rectangles, so content that fills the card (the
    /// order button's face) takes this radius itself to follow the card's shape.
    [[nodiscard]] double contentRadius() const { return std::max(0.0, radius - borderWidth); }

    friend bool operator==(const MaterialCardLook &, const MaterialCardLook &) = default;
};

/// `Look.button`: what every custom button face shows when focused or pressed.
struct ButtonLook {
    Q_GADGET
    Q_PROPERTY(double focusRingWidth MEMBER focusRingWidth CONSTANT)
    Q_PROPERTY(double focusRingOffset MEMBER focusRingOffset CONSTANT)
    Q_PROPERTY(QColor focusRingColor MEMBER focusRingColor CONSTANT)
    Q_PROPERTY(QColor highlightColor MEMBER highlightColor CONSTANT)

public:
    /// The ring drawn just outside a control that has the keyboard focus, in the palette's focus colour of the
    /// brightness shown.
    double focusRingWidth = 2;
    double focusRingOffset = 2;
    QColor focusRingColor{};
    /// The press highlight of the brightness shown (0xFFEFEFEF light, 0xFF1E1E1E dark), shown instead of a ripple.
    QColor highlightColor{};

    /// What a face filled with `fill` shows while it is pressed: the highlight laid over the fill, whole over a
    /// transparent face and at half strength over an opaque one, so that the content on a filled face (white on
    /// the dark-red order button, for one) stays readable.
    [[nodiscard]] Q_INVOKABLE QColor pressedFill(const QColor &fill) const
    {
        return pressedFillFor(fill, highlightColor);
    }
    [[nodiscard]] static QColor pressedFillFor(const QColor &fill, const QColor &highlight);

    friend bool operator==(const ButtonLook &, const ButtonLook &) = default;
};

/// `Look.menuLink`: the thinly bordered box that runs an action of the app.
struct MenuLinkLook {
    Q_GADGET
    Q_PROPERTY(double padding MEMBER padding CONSTANT)
    Q_PROPERTY(double borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)

public:
    double padding = 9;
    double borderWidth = 0.5;
    QColor borderColor = QColor::fromRgba(CustomColors::withOpacity(CustomColors::grey500, 0.5));
    double radius = 4;

    friend bool operator==(const MenuLinkLook &, const MenuLinkLook &) = default;
};

/// `Look.promo`: the dark-red button face that opens the web shop.
struct PromoLook {
    Q_GADGET
    Q_PROPERTY(double horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(double verticalPadding MEMBER verticalPadding CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    double horizontalPadding = 15;
    double verticalPadding = 10;
    QColor color = QColor::fromRgba(CustomColors::orderButton);

    friend bool operator==(const PromoLook &, const PromoLook &) = default;
};

/// `Look.contact`: the six contact buttons (icons, colours, the outlined frame, the label) and the WhatsApp icon of
/// the Work screen's contact button.
struct ContactLook {
    Q_GADGET
    Q_PROPERTY(double iconSize MEMBER iconSize CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(double horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(double verticalPadding MEMBER verticalPadding CONSTANT)
    Q_PROPERTY(double innerPadding MEMBER innerPadding CONSTANT)
    Q_PROPERTY(double iconSpacing MEMBER iconSpacing CONSTANT)
    Q_PROPERTY(double borderWidth MEMBER borderWidth CONSTANT)
    Q_PROPERTY(double iconButtonSize MEMBER iconButtonSize CONSTANT)
    Q_PROPERTY(double iconButtonPadding READ iconButtonPadding CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor borderColor MEMBER borderColor CONSTANT)
    Q_PROPERTY(TextStyle labelStyle MEMBER labelStyle CONSTANT)
    Q_PROPERTY(bool isLabelElided MEMBER isLabelElided CONSTANT)
    Q_PROPERTY(double workIconSize MEMBER workIconSize CONSTANT)
    Q_PROPERTY(QColor workIconColor MEMBER workIconColor CONSTANT)
    Q_PROPERTY(QColor workBorderColor MEMBER workBorderColor CONSTANT)
    Q_PROPERTY(QColor facebookIconColor MEMBER facebookIconColor CONSTANT)
    Q_PROPERTY(QColor cardBackdrop MEMBER cardBackdrop CONSTANT)

public:
    double iconSize = 25;
    double radius = 10;
    double horizontalPadding = 8;
    double verticalPadding = 4;
    /// Padding of the inner box around icon and label.
    double innerPadding = 3;
    double iconSpacing = 10;
    /// The toolkit's outlined-button border width.
    double borderWidth = 1;
    /// The toolkit's icon button: a 48-pixel touch target, round, so that its press highlight is a circle.
    double iconButtonSize = 48;
    /// The page background of the theme in effect.
    QColor background{};
    /// The toolkit's outlined-button border: the theme's foreground at 12 %.
    QColor borderColor{};
    TextStyle labelStyle{};
    /// Apple looks keep the label on one line and cut it with an ellipsis.
    bool isLabelElided = false;
    /// The WhatsApp icon of the Work screen's contact button: 25 px in Material Green 500.
    double workIconSize = 25;
    QColor workIconColor = QColor::fromRgba(CustomColors::green500);
    /// The cards the contact block and the Work screen's contact button lie on, as they show over the content's
    /// background.
    QColor cardBackdrop{};
    /// The edge of the Work screen's contact button, whose elevated face (0xFFF0F3F5 light) would not stand out
    /// from its card: of two greys, the one that stands out more from the card.
    QColor workBorderColor{};
    /// The Facebook icon on its card: the brand's blue, or on dark cards, where the brand's gives 1.3 to 1.9 : 1, a
    /// lighter blue (the one of the two that stands out more).
    QColor facebookIconColor = QColor::fromRgba(CustomColors::facebook);

    /// The icon button's padding: its icon, in a box of the icon's size, in the middle of the touch target.
    [[nodiscard]] double iconButtonPadding() const { return std::max(0.0, (iconButtonSize - iconSize) / 2); }

    [[nodiscard]] Q_INVOKABLE static QString glyph(Contacts::Contact contact);
    [[nodiscard]] Q_INVOKABLE static QString iconFamily(Contacts::Contact contact);
    [[nodiscard]] Q_INVOKABLE QColor iconColor(Contacts::Contact contact) const;

    /// The nominal size whose scalable font size the Material label takes.
    static constexpr int labelNominalSize = 13;
    /// The Apple looks' bold grey label: 0xFF9E9E9E as macOS-style button labels are where it reads on a dark
    /// face (6.0 : 1), and a darker grey on a light one, where that grey gives 2.7 : 1 and 4.5 : 1 is needed.
    static constexpr QRgb appleLabelColor = 0xFF9E9E9E;
    static constexpr QRgb appleLabelColorLight = 0xFF6E6E6E;
    /// The Facebook blue on dark backgrounds.
    static constexpr QRgb facebookOnDark = 0xFF7B96FF;
    /// The Work contact button's edge: Material's outline grey on light cards, a mid grey on dark ones.
    static constexpr QRgb workBorderLight = 0xFF79747E;
    static constexpr QRgb workBorderDark = 0xFF9E9E9E;

    /// Of `one` and `other`, the colour that stands out more from `background` by WCAG's contrast ratio.
    [[nodiscard]] static QColor moreContrasting(QRgb one, QRgb other, const QColor &background);

    friend bool operator==(const ContactLook &, const ContactLook &) = default;
};

/// `Look.route`: the icon of a branch's route button.
struct RouteLook {
    Q_GADGET
    Q_PROPERTY(QString iconFamily MEMBER iconFamily CONSTANT)
    Q_PROPERTY(QString iconGlyph MEMBER iconGlyph CONSTANT)
    Q_PROPERTY(double iconSize MEMBER iconSize CONSTANT)

public:
    /// Material Icons "directions", at Material's dense icon size.
    QString iconFamily = QStringLiteral("Material Icons");
    QString iconGlyph = QString(QChar(0xE52E));
    double iconSize = 18;

    friend bool operator==(const RouteLook &, const RouteLook &) = default;
};

/// `Look.order`: the label of the Home screen's order button.
struct OrderLook {
    Q_GADGET
    Q_PROPERTY(TextStyle labelStyle MEMBER labelStyle CONSTANT)
    Q_PROPERTY(double labelMargin MEMBER labelMargin CONSTANT)
    Q_PROPERTY(bool isLabelCentered MEMBER isLabelCentered CONSTANT)

public:
    TextStyle labelStyle{};
    double labelMargin = 0;
    bool isLabelCentered = false;

    /// The nominal size whose scalable font size the Material label takes.
    static constexpr int labelNominalSize = 14;

    friend bool operator==(const OrderLook &, const OrderLook &) = default;
};

/// `Look.appBarTitle`: the foundation's wordmark in the brand tint as the title of the shells' top bars.
struct AppBarTitleLook {
    Q_GADGET
    Q_PROPERTY(QSizeF logoSize MEMBER logoSize CONSTANT)
    Q_PROPERTY(double bottomMargin MEMBER bottomMargin CONSTANT)
    Q_PROPERTY(QUrl logoSource MEMBER logoSource CONSTANT)

public:
    QSizeF logoSize{};
    /// A little space below the logo.
    double bottomMargin = 6;
    QUrl logoSource{};

    [[nodiscard]] static QString logoAsset();
    [[nodiscard]] static QColor tint() { return QColor::fromRgba(CustomColors::brandTint); }

    friend bool operator==(const AppBarTitleLook &, const AppBarTitleLook &) = default;
};

/// `Look.page`: what a content screen is drawn on.
struct PageLook {
    Q_GADGET
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(bool contentOnWindow MEMBER contentOnWindow CONSTANT)

public:
    /// The page background of the theme in effect, or the toolkit's default light one (0xFFFAFAFA).
    QColor background{};
    /// Content screens sit directly on the window, with no page of their own (the macOS look).
    bool contentOnWindow = false;

    friend bool operator==(const PageLook &, const PageLook &) = default;
};

/// `Look.about`: the About page's numbers, colours and text styles.
struct AboutLook {
    Q_GADGET
    Q_PROPERTY(bool usesMaterialPage MEMBER usesMaterialPage CONSTANT)
    Q_PROPERTY(double topGap MEMBER topGap CONSTANT)
    Q_PROPERTY(double spaceRatio MEMBER spaceRatio CONSTANT)
    Q_PROPERTY(double cardTopGap MEMBER cardTopGap CONSTANT)
    Q_PROPERTY(double gap MEMBER gap CONSTANT)
    Q_PROPERTY(double bottomGap MEMBER bottomGap CONSTANT)
    Q_PROPERTY(double logoWidth MEMBER logoWidth CONSTANT)
    Q_PROPERTY(QUrl logoSource MEMBER logoSource CONSTANT)
    Q_PROPERTY(QColor pageColor MEMBER pageColor CONSTANT)
    Q_PROPERTY(TextStyle nameStyle MEMBER nameStyle CONSTANT)
    Q_PROPERTY(TextStyle appIdStyle MEMBER appIdStyle CONSTANT)
    Q_PROPERTY(TextStyle versionStyle MEMBER versionStyle CONSTANT)
    Q_PROPERTY(TextStyle noticeStyle MEMBER noticeStyle CONSTANT)
    Q_PROPERTY(double versionButtonWidth MEMBER versionButtonWidth CONSTANT)
    Q_PROPERTY(double versionButtonPadding MEMBER versionButtonPadding CONSTANT)
    Q_PROPERTY(QColor versionButtonColor MEMBER versionButtonColor CONSTANT)
    Q_PROPERTY(int versionButtonElevation MEMBER versionButtonElevation CONSTANT)
    Q_PROPERTY(double edgeCardMargin MEMBER edgeCardMargin CONSTANT)
    Q_PROPERTY(QColor dividerColor MEMBER dividerColor CONSTANT)
    Q_PROPERTY(double dividerInset MEMBER dividerInset CONSTANT)
    Q_PROPERTY(double linkBoxWidth MEMBER linkBoxWidth CONSTANT)
    Q_PROPERTY(double linkRadius MEMBER linkRadius CONSTANT)
    Q_PROPERTY(QColor linkColor MEMBER linkColor CONSTANT)
    Q_PROPERTY(double linkHorizontalPadding MEMBER linkHorizontalPadding CONSTANT)
    Q_PROPERTY(double linkVerticalPadding MEMBER linkVerticalPadding CONSTANT)
    Q_PROPERTY(double backSize MEMBER backSize CONSTANT)
    Q_PROPERTY(double backMargin MEMBER backMargin CONSTANT)
    Q_PROPERTY(double backRadius MEMBER backRadius CONSTANT)
    Q_PROPERTY(QColor backColor MEMBER backColor CONSTANT)
    Q_PROPERTY(QString backGlyph MEMBER backGlyph CONSTANT)
    Q_PROPERTY(QString backIconFamily MEMBER backIconFamily CONSTANT)
    Q_PROPERTY(double backIconSize MEMBER backIconSize CONSTANT)
    Q_PROPERTY(QColor backIconColor MEMBER backIconColor CONSTANT)

public:
    /// Material looks show the page in a Material page with the details in a card; Apple looks do not.
    bool usesMaterialPage = true;
    double topGap = 40;
    /// The empty space under the back control, as a share of the view height.
    double spaceRatio = 0.12;
    double cardTopGap = 25;
    double gap = 20;
    double bottomGap = 50;
    double logoWidth = 250;
    /// The logo drawn with its corners rounded by 100 at `logoWidth`.
    QUrl logoSource{};
    /// What the look's content screens are drawn on, so that the texts drawn for that look stand out from it
    /// (dark only in the macOS look in dark mode).
    QColor pageColor{};
    TextStyle nameStyle{};
    TextStyle appIdStyle{};
    TextStyle versionStyle{};
    TextStyle noticeStyle{};
    double versionButtonWidth = 200;
    /// The toolkit's elevated-button padding above and below the label.
    double versionButtonPadding = 10;
    /// The canvas colour of the theme in effect: the Material theme's, or where there is none (the Apple looks) the
    /// toolkit's default light theme's, which the contact buttons take their fill from too.
    QColor versionButtonColor{};
    /// The elevation of the elevated-button style in effect: none in the Material themes' style, the toolkit
    /// default's resting elevation where there is no Material theme. Its shadow shows the pill's edge where the fill
    /// is the page's own colour.
    int versionButtonElevation = 0;
    /// The margin of the card along the page's edges: the Material layout's details card, the Apple layout's card
    /// around the back control.
    double edgeCardMargin = 0;
    /// Material Red 500.
    QColor dividerColor = QColor::fromRgba(CustomColors::red500);
    double dividerInset = 50;
    double linkBoxWidth = 200;
    double linkRadius = 28;
    QColor linkColor = QColor::fromRgba(CustomColors::white);
    double linkHorizontalPadding = 18;
    double linkVerticalPadding = 10;
    double backSize = 45;
    double backMargin = 8;
    /// The back face's corners: rounded by 40, and no more than half its size.
    double backRadius = 40;
    /// White at 50 %.
    QColor backColor = QColor::fromRgba(CustomColors::withOpacity(CustomColors::white, 0.5));
    /// Material Icons "arrow_back".
    QString backGlyph = QString(QChar(0xE5C4));
    QString backIconFamily = QStringLiteral("Material Icons");
    double backIconSize = 25;
    QColor backIconColor = QColor::fromRgba(CustomColors::black);

    static constexpr double logoRadius = 100;
    /// The resting elevation of the toolkit's default elevated button.
    static constexpr int toolkitElevatedButtonElevation = 2;

    friend bool operator==(const AboutLook &, const AboutLook &) = default;
};

/// `Look.materialShell`: the Material shell's measures and its light/dark controls.
struct MaterialShellLook {
    Q_GADGET
    Q_PROPERTY(double appBarHeight MEMBER appBarHeight CONSTANT)
    Q_PROPERTY(double appBarTitleSpacing MEMBER appBarTitleSpacing CONSTANT)
    Q_PROPERTY(double navBarHeight MEMBER navBarHeight CONSTANT)
    Q_PROPERTY(double navBarIndicatorWidth MEMBER navBarIndicatorWidth CONSTANT)
    Q_PROPERTY(double navBarIndicatorHeight MEMBER navBarIndicatorHeight CONSTANT)
    Q_PROPERTY(double railWidth MEMBER railWidth CONSTANT)
    Q_PROPERTY(double extendedRailWidth MEMBER extendedRailWidth CONSTANT)
    Q_PROPERTY(double railDestinationHeight MEMBER railDestinationHeight CONSTANT)
    Q_PROPERTY(double iconSize MEMBER iconSize CONSTANT)
    Q_PROPERTY(double railLabelSize MEMBER railLabelSize CONSTANT)
    Q_PROPERTY(double trailingBottomGap MEMBER trailingBottomGap CONSTANT)
    Q_PROPERTY(double trailingBoxWidth MEMBER trailingBoxWidth CONSTANT)
    Q_PROPERTY(double trailingSidePadding MEMBER trailingSidePadding CONSTANT)
    Q_PROPERTY(double brightnessButtonSpacing MEMBER brightnessButtonSpacing CONSTANT)
    Q_PROPERTY(double railToolTipGap MEMBER railToolTipGap CONSTANT)
    Q_PROPERTY(double railFadeHeight MEMBER railFadeHeight CONSTANT)
    Q_PROPERTY(QString iconFamily MEMBER iconFamily CONSTANT)
    Q_PROPERTY(QString darkModeSwitchLabel MEMBER darkModeSwitchLabel CONSTANT)
    Q_PROPERTY(QStringList typefaces MEMBER typefaces CONSTANT)
    Q_PROPERTY(QString brightnessIcon MEMBER brightnessIcon CONSTANT)
    Q_PROPERTY(QString brightnessDescriptionKey MEMBER brightnessDescriptionKey CONSTANT)

public:
    double appBarHeight = 56;
    double appBarTitleSpacing = 16;
    double navBarHeight = 65;
    double navBarIndicatorWidth = 64;
    double navBarIndicatorHeight = 32;
    double railWidth = 72;
    /// As wide as the trailing box with its padding needs, and never below 256.
    double extendedRailWidth = 310;
    double railDestinationHeight = 56;
    double iconSize = 24;
    double railLabelSize = 14;
    /// Space kept free below the rail's trailing area.
    double trailingBottomGap = 20;
    double trailingBoxWidth = 250;
    double trailingSidePadding = 30;
    /// Space after the brightness button.
    double brightnessButtonSpacing = 4;
    /// Space between the rail's edge and a destination's tooltip beside it.
    double railToolTipGap = 8;
    /// The fade over the rail's edge beyond which more of it lies, in a window too short to show it whole.
    double railFadeHeight = 32;
    /// The outlined Material Icons, which hold the brightness icons.
    QString iconFamily = QStringLiteral("Material Icons Outlined");
    /// The switch's label: the same in every language.
    QString darkModeSwitchLabel = QStringLiteral("DarkMode Switch");
    /// The typefaces the shell waits for before it shows anything.
    QStringList typefaces{};
    /// The brightness button's icon: dark_mode while the theme shown is light, light_mode while it is dark.
    QString brightnessIcon{};
    /// The translation key of what the light/dark button does and whether dark mode is on.
    QString brightnessDescriptionKey{};

    /// Whether the extended rail's trailing actions sit in a scroll area: in views 740 high or less.
    [[nodiscard]] Q_INVOKABLE static bool trailingScrolls(double viewHeight);

    friend bool operator==(const MaterialShellLook &, const MaterialShellLook &) = default;
};

/// `Look.iosTabs`: the iOS tab shell's tab bar and navigation bar.
struct IosTabsLook {
    Q_GADGET
    Q_PROPERTY(double tabBarHeight MEMBER tabBarHeight CONSTANT)
    Q_PROPERTY(double tabIconSize MEMBER tabIconSize CONSTANT)
    Q_PROPERTY(double tabTopPadding MEMBER tabTopPadding CONSTANT)
    Q_PROPERTY(QColor tabBarBorderColor MEMBER tabBarBorderColor CONSTANT)
    Q_PROPERTY(QColor activeColor MEMBER activeColor CONSTANT)
    Q_PROPERTY(QColor inactiveColor MEMBER inactiveColor CONSTANT)
    Q_PROPERTY(TextStyle tabLabelStyle MEMBER tabLabelStyle CONSTANT)
    Q_PROPERTY(double navigationBarHeight MEMBER navigationBarHeight CONSTANT)
    Q_PROPERTY(double navigationBarTitleGap MEMBER navigationBarTitleGap CONSTANT)
    Q_PROPERTY(QColor navigationBarBorderColor MEMBER navigationBarBorderColor CONSTANT)
    Q_PROPERTY(QStringList typefaces MEMBER typefaces CONSTANT)

public:
    double tabBarHeight = 50;
    double tabIconSize = 28;
    /// Space above a tab's icon.
    double tabTopPadding = 2;
    /// The tab bar's top hairline.
    QColor tabBarBorderColor{};
    /// The selected tab: the iOS-style theme's primary colour (the system blue of the brightness).
    QColor activeColor{};
    QColor inactiveColor{};
    TextStyle tabLabelStyle{};
    double navigationBarHeight = 44;
    /// Space above the logo in the navigation bar.
    double navigationBarTitleGap = 10;
    QColor navigationBarBorderColor = QColor::fromRgba(navigationBarBorder);
    /// The typefaces the shell asks for when it is set up, in that order; it does not wait for them.
    QStringList typefaces{};

    /// The width of a hairline: one physical pixel, in logical pixels.
    [[nodiscard]] Q_INVOKABLE static double hairline(double devicePixelRatio);
    /// The width of each of `count` tabs in a bar `barWidth` wide: equal shares, whatever the labels say.
    [[nodiscard]] Q_INVOKABLE static double tabWidth(double barWidth, int count);

    static constexpr QRgb inactiveLight = 0xFF999999;
    static constexpr QRgb inactiveDark = 0xFF757575;
    static constexpr QRgb tabBarBorderLight = 0x4D000000;
    static constexpr QRgb tabBarBorderDark = 0x29000000;
    static constexpr QRgb navigationBarBorder = 0x4D000000;

    friend bool operator==(const IosTabsLook &, const IosTabsLook &) = default;
};

/// `Look.macSidebar`: the macOS sidebar shell: sidebar, toolbar and toggle measures and colours. A sidebar's
/// surface, selection and push button follow whether the window is active, as macOS draws them.
struct MacSidebarLook {
    Q_GADGET
    Q_PROPERTY(double sidebarTopGap MEMBER sidebarTopGap CONSTANT)
    Q_PROPERTY(double sidebarItemHeight MEMBER sidebarItemHeight CONSTANT)
    Q_PROPERTY(double sidebarIconSize MEMBER sidebarIconSize CONSTANT)
    Q_PROPERTY(double sidebarDragHandleWidth MEMBER sidebarDragHandleWidth CONSTANT)
    Q_PROPERTY(double sidebarInset MEMBER sidebarInset CONSTANT)
    Q_PROPERTY(double sidebarItemSpacing MEMBER sidebarItemSpacing CONSTANT)
    Q_PROPERTY(double sidebarItemPadding MEMBER sidebarItemPadding CONSTANT)
    Q_PROPERTY(double selectionRadius MEMBER selectionRadius CONSTANT)
    Q_PROPERTY(double pushButtonRadius MEMBER pushButtonRadius CONSTANT)
    Q_PROPERTY(double orderButtonBottomGap MEMBER orderButtonBottomGap CONSTANT)
    Q_PROPERTY(double orderButtonHeight MEMBER orderButtonHeight CONSTANT)
    Q_PROPERTY(double contentMinWidth MEMBER contentMinWidth CONSTANT)
    Q_PROPERTY(double contentPadding MEMBER contentPadding CONSTANT)
    Q_PROPERTY(double toolbarHeight MEMBER toolbarHeight CONSTANT)
    Q_PROPERTY(double toolbarOpacity MEMBER toolbarOpacity CONSTANT)
    Q_PROPERTY(double toolbarTitleWidth MEMBER toolbarTitleWidth CONSTANT)
    Q_PROPERTY(double toolbarInset MEMBER toolbarInset CONSTANT)
    Q_PROPERTY(double toolbarSpacing MEMBER toolbarSpacing CONSTANT)
    Q_PROPERTY(double toggleWidth MEMBER toggleWidth CONSTANT)
    Q_PROPERTY(double toggleHeight MEMBER toggleHeight CONSTANT)
    Q_PROPERTY(double toggleIconSize MEMBER toggleIconSize CONSTANT)
    Q_PROPERTY(QColor toggleIconColor MEMBER toggleIconColor CONSTANT)
    Q_PROPERTY(double pressedOpacity MEMBER pressedOpacity CONSTANT)
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)

public:
    double sidebarTopGap = 51;
    /// The large item size of the sidebar.
    double sidebarItemHeight = 32;
    double sidebarIconSize = 20;
    double sidebarDragHandleWidth = 6;
    /// Space between the sidebar's edges and its rows and order button.
    double sidebarInset = 10;
    /// Space between a row's icon and its label.
    double sidebarItemSpacing = 8;
    /// Space between a row's rounded selection and its icon.
    double sidebarItemPadding = 8;
    /// The rounded selection of a sidebar row.
    double selectionRadius = 5;
    /// The corners of a large push button.
    double pushButtonRadius = 6;
    double orderButtonBottomGap = 5;
    double orderButtonHeight = 28;
    double contentMinWidth = 300;
    double contentPadding = 16;
    double toolbarHeight = 52;
    double toolbarOpacity = 0.9;
    double toolbarTitleWidth = 150;
    /// Space before the sidebar toggle, and between it and the title.
    double toolbarInset = 8;
    double toolbarSpacing = 8;
    /// The toggle: its icon with 4 around it, within 20 to 48 wide and 20 to 38 high.
    double toggleWidth = 28;
    double toggleHeight = 28;
    double toggleIconSize = 20;
    QColor toggleIconColor{};
    double pressedOpacity = 0.4;
    /// The brightness the shell is drawn in (the system's).
    bool isDark = false;

    /// The sidebar's surface: the sidebar material, which macOS draws translucent while the window is active and
    /// opaque while it is in the background.
    [[nodiscard]] Q_INVOKABLE QColor sidebarColor(bool isActive) const;
    /// The rounded selection of the selected row: the accent colour while the window is active, a grey of the
    /// brightness while it is not.
    [[nodiscard]] Q_INVOKABLE QColor selectionColor(bool isActive) const;
    /// The icon and label of a row: white on the accent selection, else the text colour of the brightness.
    [[nodiscard]] Q_INVOKABLE QColor itemColor(bool isSelected, bool isActive) const;
    /// The order button, a default push button: the accent colour while the window is active, the secondary push
    /// button's colour while it is not.
    [[nodiscard]] Q_INVOKABLE QColor pushButtonColor(bool isActive) const;
    /// The push button's label: white on the accent colour, else the text colour of the brightness.
    [[nodiscard]] Q_INVOKABLE QColor pushButtonLabelColor(bool isActive) const;

    static constexpr double minSidebarWidth = 200;
    static constexpr double maxSidebarWidth = 400;
    /// The sidebar hides while the window is this wide or narrower.
    static constexpr double hideSidebarAtOrBelow = 556;
    /// Dragging the sidebar this much narrower than its minimum closes it.
    static constexpr double closeDragMargin = 100;
    static constexpr QRgb toggleIconLight = 0x7F000000;
    static constexpr QRgb toggleIconDark = 0x7FFFFFFF;
    static constexpr QRgb sidebarActiveLight = 0xE6ECECEC;
    static constexpr QRgb sidebarActiveDark = 0xE6282828;
    /// The sidebar of a window in the background: opaque and flat, as macOS draws it without vibrancy.
    static constexpr QRgb sidebarInactiveLight = 0xFFF6F6F6;
    static constexpr QRgb sidebarInactiveDark = 0xFF2B2B2B;
    /// The accent colour (blue) of the selected row and the default push button of an active window: the system
    /// blue 0xFF007AFF darkened a little, so that their white labels read at 4.5:1.
    static constexpr QRgb accent = 0xFF0070EB;
    /// The selected row of a window in the background (unemphasized selection).
    static constexpr QRgb unemphasizedSelectionLight = 0xFFDCDCDC;
    static constexpr QRgb unemphasizedSelectionDark = 0xFF464646;
    /// A push button of a window in the background takes the secondary push button's colours.
    static constexpr QRgb secondaryPushButtonLight = 0xFFFFFFFF;
    static constexpr QRgb secondaryPushButtonDark = 0xFF656565;

    friend bool operator==(const MacSidebarLook &, const MacSidebarLook &) = default;
};

/// `Look.pageTransition`: the iOS-style page transition: the new page slides in from the right edge while the old one
/// moves a third of the way out to the left.
struct PageTransitionLook {
    Q_GADGET
    Q_PROPERTY(int duration MEMBER duration CONSTANT)
    Q_PROPERTY(double parallax MEMBER parallax CONSTANT)
    Q_PROPERTY(int easingType MEMBER easingType CONSTANT)

public:
    int duration = 400;
    /// How far the page underneath moves, as a fraction of the page width.
    double parallax = 1.0 / 3.0;
    /// A QEasingCurve::Type (QML: Easing.OutCubic).
    int easingType = QEasingCurve::OutCubic;

    friend bool operator==(const PageTransitionLook &, const PageTransitionLook &) = default;
};

/// Everything a look is built from: the session's platform, the look of the theme in effect and the view's
/// scalable font sizes.
struct LookInput {
    OsFlags flags;
    CurrentTheme::Kind kind = CurrentTheme::Kind::ToolkitDefault;
    bool isDark = false;
    /// The Material theme in effect (part way to it while a change runs); the light one where none is; an empty one
    /// before the first layout.
    MaterialTheme material{};
    /// The macOS-style typography in effect.
    MacTextTheme typography{};
    QColor pageBackground{};
    QColor canvas{};
    QColor contentBackground{};
    QColor outline{};
    /// The scalable font sizes of the contact buttons' and the order button's labels at the present layout.
    double contactLabelSize = 0;
    double orderLabelSize = 0;

    /// The input of the look `theme` is in, with the font sizes of `responsive`.
    [[nodiscard]] static LookInput of(const OsFlags &flags, const CurrentTheme &theme, const Responsive &responsive);
};

/// Every value of a look, built for one input.
struct LookValues {
    bool isDark = false;
    MaterialTheme material{};
    MacTextTheme typography{};
    TextLook text{};
    LayoutLook layout{};
    CardLook card{};
    MaterialCardLook materialCard{};
    ButtonLook button{};
    MenuLinkLook menuLink{};
    PromoLook promo{};
    ContactLook contact{};
    RouteLook route{};
    OrderLook order{};
    AppBarTitleLook appBarTitle{};
    PageLook page{};
    AboutLook about{};
    MaterialShellLook materialShell{};
    IosTabsLook iosTabs{};
    MacSidebarLook macSidebar{};
    PageTransitionLook pageTransition{};

    /// The look of `input`: the Material look on Android, the web, Windows, Linux and any other platform, the Apple
    /// look on iOS and macOS, each in the brightness shown.
    [[nodiscard]] static LookValues build(const LookInput &input);

    friend bool operator==(const LookValues &, const LookValues &) = default;
};

/// The look of one session, as QML reads it. It follows the theme in effect (kind, brightness, the change between
/// light and dark) and the responsive metrics, and says so once, with `changed`, whenever a value changed.
class Look : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed FINAL)
    Q_PROPERTY(MaterialTheme material READ material NOTIFY changed FINAL)
    Q_PROPERTY(MacTextTheme typography READ typography NOTIFY changed FINAL)
    Q_PROPERTY(TextLook text READ text NOTIFY changed FINAL)
    Q_PROPERTY(LayoutLook layout READ layout NOTIFY changed FINAL)
    Q_PROPERTY(CardLook card READ card NOTIFY changed FINAL)
    Q_PROPERTY(MaterialCardLook materialCard READ materialCard NOTIFY changed FINAL)
    Q_PROPERTY(ButtonLook button READ button NOTIFY changed FINAL)
    Q_PROPERTY(MenuLinkLook menuLink READ menuLink NOTIFY changed FINAL)
    Q_PROPERTY(PromoLook promo READ promo NOTIFY changed FINAL)
    Q_PROPERTY(ContactLook contact READ contact NOTIFY changed FINAL)
    Q_PROPERTY(RouteLook route READ route NOTIFY changed FINAL)
    Q_PROPERTY(OrderLook order READ order NOTIFY changed FINAL)
    Q_PROPERTY(AppBarTitleLook appBarTitle READ appBarTitle NOTIFY changed FINAL)
    Q_PROPERTY(PageLook page READ page NOTIFY changed FINAL)
    Q_PROPERTY(AboutLook about READ about NOTIFY changed FINAL)
    Q_PROPERTY(MaterialShellLook materialShell READ materialShell NOTIFY changed FINAL)
    Q_PROPERTY(IosTabsLook iosTabs READ iosTabs NOTIFY changed FINAL)
    Q_PROPERTY(MacSidebarLook macSidebar READ macSidebar NOTIFY changed FINAL)
    Q_PROPERTY(PageTransitionLook pageTransition READ pageTransition NOTIFY changed FINAL)
    Q_PROPERTY(CustomColors *palette READ palette CONSTANT FINAL)

public:
    /// The look of a session on the platform of `flags`, whose theme in effect is `theme`, whose scalable font sizes
    /// come from `responsive` and whose typefaces `fonts` supplies (asked for as the look first draws them).
    Look(const OsFlags &flags, const CurrentTheme &theme, const Responsive &responsive, FontProvider &fonts,
         QObject *parent = nullptr);

    [[nodiscard]] const LookValues &values() const;
    [[nodiscard]] bool isDark() const { return values().isDark; }
    [[nodiscard]] MaterialTheme material() const { return values().material; }
    [[nodiscard]] MacTextTheme typography() const { return values().typography; }
    [[nodiscard]] TextLook text() const { return values().text; }
    [[nodiscard]] LayoutLook layout() const { return values().layout; }
    [[nodiscard]] CardLook card() const { return values().card; }
    [[nodiscard]] MaterialCardLook materialCard() const { return values().materialCard; }
    [[nodiscard]] ButtonLook button() const { return values().button; }
    [[nodiscard]] MenuLinkLook menuLink() const { return values().menuLink; }
    [[nodiscard]] PromoLook promo() const { return values().promo; }
    [[nodiscard]] ContactLook contact() const { return values().contact; }
    [[nodiscard]] RouteLook route() const { return values().route; }
    [[nodiscard]] OrderLook order() const { return values().order; }
    [[nodiscard]] AppBarTitleLook appBarTitle() const { return values().appBarTitle; }
    [[nodiscard]] PageLook page() const { return values().page; }
    [[nodiscard]] AboutLook about() const { return values().about; }
    [[nodiscard]] MaterialShellLook materialShell() const { return values().materialShell; }
    [[nodiscard]] IosTabsLook iosTabs() const { return values().iosTabs; }
    [[nodiscard]] MacSidebarLook macSidebar() const { return values().macSidebar; }
    [[nodiscard]] PageTransitionLook pageTransition() const { return values().pageTransition; }
    /// The named palette, for the colours QML names itself.
    [[nodiscard]] CustomColors *palette() { return &m_palette; }

    /// Every value of the look as JSON (groups by name, colours as "#AARRGGBB", fonts by their settings), for
    /// reviewing a change of design values as one diff.
    [[nodiscard]] static QJsonObject toJson(const LookValues &values);

signals:
    void changed();

private:
    void update();

    OsFlags m_flags;
    const CurrentTheme &m_theme;
    const Responsive &m_responsive;
    FontProvider &m_fonts;
    CustomColors m_palette;
    mutable std::optional<LookValues> m_values;
    mutable bool m_typefacesRequested = false;
};
