#pragma once

#include <QColor>
#include <QObject>

/// The app's palette: every colour with a name or a meaning, as ARGB constants for C++ and as QML properties.
///
/// C++ reads the QRgb constants (`CustomColors::focusColorLight`) and never needs an instance; the QML engine creates
/// the one instance that serves the same values as `CustomColors.focusColorLight`.
class CustomColors : public QObject {
    Q_OBJECT
    // The named palette.
    Q_PROPERTY(QColor primaryColorLight READ primaryColorLightColor CONSTANT)
    Q_PROPERTY(QColor primaryColorDark READ primaryColorDarkColor CONSTANT)
    Q_PROPERTY(QColor secondaryColorLight READ secondaryColorLightColor CONSTANT)
    Q_PROPERTY(QColor scaffoldBackgroundColorLight READ scaffoldBackgroundColorLightColor CONSTANT)
    Q_PROPERTY(QColor scaffoldBackgroundColorDark READ scaffoldBackgroundColorDarkColor CONSTANT)
    Q_PROPERTY(QColor cardColorLight READ cardColorLightColor CONSTANT)
    Q_PROPERTY(QColor cardColorDark READ cardColorDarkColor CONSTANT)
    Q_PROPERTY(QColor elevatedButtonLight READ elevatedButtonLightColor CONSTANT)
    Q_PROPERTY(QColor elevatedButtonDark READ elevatedButtonDarkColor CONSTANT)
    Q_PROPERTY(QColor hintColorLight READ hintColorLightColor CONSTANT)
    Q_PROPERTY(QColor hintColorDark READ hintColorDarkColor CONSTANT)
    Q_PROPERTY(QColor shadowColorLight READ shadowColorLightColor CONSTANT)
    Q_PROPERTY(QColor shadowColorDark READ shadowColorDarkColor CONSTANT)
    Q_PROPERTY(QColor focusColorLight READ focusColorLightColor CONSTANT)
    Q_PROPERTY(QColor focusColorDark READ focusColorDarkColor CONSTANT)
    Q_PROPERTY(QColor highlightColorLight READ highlightColorLightColor CONSTANT)
    Q_PROPERTY(QColor highlightColorDark READ highlightColorDarkColor CONSTANT)
    Q_PROPERTY(QColor splashColorLight READ splashColorLightColor CONSTANT)
    Q_PROPERTY(QColor splashColorDark READ splashColorDarkColor CONSTANT)
    Q_PROPERTY(QColor whatsapp READ whatsappColor CONSTANT)
    Q_PROPERTY(QColor facebook READ facebookColor CONSTANT)
    Q_PROPERTY(QColor instagram READ instagramColor CONSTANT)

    // Colours with a meaning, used by one piece each.
    Q_PROPERTY(QColor brandTint READ brandTintColor CONSTANT)
    Q_PROPERTY(QColor orderButton READ orderButtonColor CONSTANT)
    Q_PROPERTY(QColor callIcon READ callIconColor CONSTANT)
    Q_PROPERTY(QColor emailIcon READ emailIconColor CONSTANT)
    Q_PROPERTY(QColor smsIcon READ smsIconColor CONSTANT)
    Q_PROPERTY(QColor appleAccent READ appleAccentColor CONSTANT)
    Q_PROPERTY(QColor sidebarIconLight READ sidebarIconLightColor CONSTANT)
    Q_PROPERTY(QColor sidebarIconDark READ sidebarIconDarkColor CONSTANT)

    // Standard Material colours.
    Q_PROPERTY(QColor white READ whiteColor CONSTANT)
    Q_PROPERTY(QColor black READ blackColor CONSTANT)
    Q_PROPERTY(QColor white12 READ white12Color CONSTANT)
    Q_PROPERTY(QColor black12 READ black12Color CONSTANT)
    Q_PROPERTY(QColor grey500 READ grey500Color CONSTANT)
    Q_PROPERTY(QColor green500 READ green500Color CONSTANT)
    Q_PROPERTY(QColor red500 READ red500Color CONSTANT)
    Q_PROPERTY(QColor transparent READ transparentColor CONSTANT)

public:
    static constexpr QRgb primaryColorLight = 0xFF000000;
    static constexpr QRgb primaryColorDark = 0xFFFFFFFF;
    /// The secondary header colour of both themes: there is no dark counterpart.
    static constexpr QRgb secondaryColorLight = 0xFFFDFDFD;
    static constexpr QRgb scaffoldBackgroundColorLight = 0xFFFCFCFF;
    static constexpr QRgb scaffoldBackgroundColorDark = 0xFF131313;
    static constexpr QRgb cardColorLight = 0xFFF6F6F6;
    static constexpr QRgb cardColorDark = 0xFF343434;
    static constexpr QRgb elevatedButtonLight = 0xFFF0F3F5;
    static constexpr QRgb elevatedButtonDark = 0xFF484F52;
    static constexpr QRgb hintColorLight = 0xFFF8F8F8;
    static constexpr QRgb hintColorDark = 0xFF232626;
    static constexpr QRgb shadowColorLight = 0xFFECECEC;
    static constexpr QRgb shadowColorDark = 0xFF252525;
    static constexpr QRgb focusColorLight = 0xFFD61108;
    static constexpr QRgb focusColorDark = 0xFFFA2A21;
    static constexpr QRgb highlightColorLight = 0xFFEFEFEF;
    static constexpr QRgb highlightColorDark = 0xFF1E1E1E;
    /// Fully transparent, so the touch splashes of Material controls are not seen.
    static constexpr QRgb splashColorLight = 0x00FFFFFF;
    static constexpr QRgb splashColorDark = 0x00FFFFFF;
    static constexpr QRgb whatsapp = 0xFF259F2E;
    static constexpr QRgb facebook = 0xFF1B34CF;
    static constexpr QRgb instagram = 0xFFF5185C;

    /// Tint of the logo in the top bars and of the short divider under card titles.
    static constexpr QRgb brandTint = 0xFFA7AB1D;
    /// Face of the promotional button that opens the web shop.
    static constexpr QRgb orderButton = 0xFF8E1F13;
    static constexpr QRgb callIcon = 0xFF36C3C4;
    static constexpr QRgb emailIcon = focusColorLight;
    static constexpr QRgb smsIcon = 0xFF2CA8FF;
    /// The Apple system blue: version label on Apple platforms, primary colour of the iOS-style theme.
    static constexpr QRgb appleAccent = 0xFF007AFF;
    /// Half-transparent black / white of the macOS sidebar icons.
    static constexpr QRgb sidebarIconLight = 0x7F000000;
    static constexpr QRgb sidebarIconDark = 0x7FFFFFFF;

    static constexpr QRgb white = 0xFFFFFFFF;
    static constexpr QRgb black = 0xFF000000;
    /// White and black at 12 %: the navigation bar's indicators.
    static constexpr QRgb white12 = 0x1FFFFFFF;
    static constexpr QRgb black12 = 0x1F000000;
    static constexpr QRgb grey500 = 0xFF9E9E9E;
    static constexpr QRgb green500 = 0xFF4CAF50;
    static constexpr QRgb red500 = 0xFFF44336;
    static constexpr QRgb transparent = 0x00000000;

    /// The QML engine's instance; C++ code uses the static members.
    explicit CustomColors(QObject *parent = nullptr);

    /// `color` with red, green and blue kept and alpha = 255 × opacity rounded to the nearest integer, halves up.
    /// The opacity is clamped to [0, 1]; NaN counts as 0.
    [[nodiscard]] static constexpr QRgb withOpacity(QRgb color, double opacity)
    {
        const double clamped = opacity > 1 ? 1 : (opacity > 0 ? opacity : 0);
        // Opacities written in decimal (0.3, 0.7) can land a hair below the exact half in binary; the small
        // allowance keeps "halves up" true for them. It is far below the 1/255 step between alpha values.
        const auto alpha = static_cast<QRgb>(255.0 * clamped + 0.5 + 1e-9);
        return (alpha << 24) | (color & 0x00FFFFFF);
    }
    /// The same rule for a QColor (QML: `CustomColors.withOpacity(color, opacity)`); an invalid colour stays invalid.
    [[nodiscard]] Q_INVOKABLE static QColor withOpacity(const QColor &color, double opacity);

private:
    [[nodiscard]] static QColor argb(QRgb value) { return QColor::fromRgba(value); }

    [[nodiscard]] QColor primaryColorLightColor() const { return argb(primaryColorLight); }
    [[nodiscard]] QColor primaryColorDarkColor() const { return argb(primaryColorDark); }
    [[nodiscard]] QColor secondaryColorLightColor() const { return argb(secondaryColorLight); }
    [[nodiscard]] QColor scaffoldBackgroundColorLightColor() const { return argb(scaffoldBackgroundColorLight); }
    [[nodiscard]] QColor scaffoldBackgroundColorDarkColor() const { return argb(scaffoldBackgroundColorDark); }
    [[nodiscard]] QColor cardColorLightColor() const { return argb(cardColorLight); }
    [[nodiscard]] QColor cardColorDarkColor() const { return argb(cardColorDark); }
    [[nodiscard]] QColor elevatedButtonLightColor() const { return argb(elevatedButtonLight); }
    [[nodiscard]] QColor elevatedButtonDarkColor() const { return argb(elevatedButtonDark); }
    [[nodiscard]] QColor hintColorLightColor() const { return argb(hintColorLight); }
    [[nodiscard]] QColor hintColorDarkColor() const { return argb(hintColorDark); }
    [[nodiscard]] QColor shadowColorLightColor() const { return argb(shadowColorLight); }
    [[nodiscard]] QColor shadowColorDarkColor() const { return argb(shadowColorDark); }
    [[nodiscard]] QColor focusColorLightColor() const { return argb(focusColorLight); }
    [[nodiscard]] QColor focusColorDarkColor() const { return argb(focusColorDark); }
    [[nodiscard]] QColor highlightColorLightColor() const { return argb(highlightColorLight); }
    [[nodiscard]] QColor highlightColorDarkColor() const { return argb(highlightColorDark); }
    [[nodiscard]] QColor splashColorLightColor() const { return argb(splashColorLight); }
    [[nodiscard]] QColor splashColorDarkColor() const { return argb(splashColorDark); }
    [[nodiscard]] QColor whatsappColor() const { return argb(whatsapp); }
    [[nodiscard]] QColor facebookColor() const { return argb(facebook); }
    [[nodiscard]] QColor instagramColor() const { return argb(instagram); }
    [[nodiscard]] QColor brandTintColor() const { return argb(brandTint); }
    [[nodiscard]] QColor orderButtonColor() const { return argb(orderButton); }
    [[nodiscard]] QColor callIconColor() const { return argb(callIcon); }
    [[nodiscard]] QColor emailIconColor() const { return argb(emailIcon); }
    [[nodiscard]] QColor smsIconColor() const { return argb(smsIcon); }
    [[nodiscard]] QColor appleAccentColor() const { return argb(appleAccent); }
    [[nodiscard]] QColor sidebarIconLightColor() const { return argb(sidebarIconLight); }
    [[nodiscard]] QColor sidebarIconDarkColor() const { return argb(sidebarIconDark); }
    [[nodiscard]] QColor whiteColor() const { return argb(white); }
    [[nodiscard]] QColor blackColor() const { return argb(black); }
    [[nodiscard]] QColor white12Color() const { return argb(white12); }
    [[nodiscard]] QColor black12Color() const { return argb(black12); }
    [[nodiscard]] QColor grey500Color() const { return argb(grey500); }
    [[nodiscard]] QColor green500Color() const { return argb(green500); }
    [[nodiscard]] QColor red500Color() const { return argb(red500); }
    [[nodiscard]] QColor transparentColor() const { return argb(transparent); }
};
