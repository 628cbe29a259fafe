#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>

class FontProvider;

/// The look of the iOS tab shell: tab bar and navigation bar colours and sizes, and the typefaces it starts loading.
class IosShellStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor navigationBarBorderColor READ navigationBarBorderColor CONSTANT)
    Q_PROPERTY(double navigationBarTitleGap READ navigationBarTitleGap CONSTANT)
    Q_PROPERTY(double tabBarHeight READ tabBarHeight CONSTANT)
    Q_PROPERTY(double tabIconSize READ tabIconSize CONSTANT)
    Q_PROPERTY(double tabTopPadding READ tabTopPadding CONSTANT)
    Q_PROPERTY(double navigationBarHeight READ navigationBarHeight CONSTANT)

public:
    static constexpr QRgb inactiveLight = 0xFF999999;
    static constexpr QRgb inactiveDark = 0xFF757575;
    static constexpr QRgb tabBarBorderLight = 0x4D000000;
    static constexpr QRgb tabBarBorderDark = 0x29000000;
    static constexpr QRgb navigationBarBorder = 0x4D000000;

    /// The style of a shell whose typefaces `fonts` supplies.
    explicit IosShellStyle(FontProvider &fonts, QObject *parent = nullptr);

    /// Colour of the tab items that are not selected.
    [[nodiscard]] Q_INVOKABLE static QColor inactiveColor(bool isDark);
    /// Colour of the tab bar's top hairline.
    [[nodiscard]] Q_INVOKABLE static QColor tabBarBorderColor(bool isDark);
    /// Width of a hairline: one physical pixel, in logical pixels.
    [[nodiscard]] Q_INVOKABLE static double hairline(double devicePixelRatio);
    [[nodiscard]] static QColor navigationBarBorderColor() { return QColor::fromRgba(navigationBarBorder); }
    /// Space above the logo in the navigation bar.
    [[nodiscard]] static double navigationBarTitleGap() { return 10; }
    [[nodiscard]] static double tabBarHeight() { return 50; }
    [[nodiscard]] static double tabIconSize() { return 28; }
    /// Space above a tab's icon.
    [[nodiscard]] static double tabTopPadding() { return 2; }
    /// The width of each of `count` tabs in a bar `barWidth` wide: equal shares, whatever the labels say.
    [[nodiscard]] Q_INVOKABLE static double tabWidth(double barWidth, int count);
    [[nodiscard]] static double navigationBarHeight() { return 44; }

    /// The typefaces the shell asks for when it is set up, in that order.
    [[nodiscard]] static QStringList typefaces();
    /// Starts loading the shell's typefaces from `provider` and does not wait for them.
    static void startTypefaceLoads(FontProvider &provider);
    /// The same with the session's font provider, for the shell's set-up step.
    Q_INVOKABLE void startTypefaceLoads() const;

private:
    FontProvider &m_fonts;
};
