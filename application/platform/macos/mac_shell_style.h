#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>

class LinkLauncher;

/// The look of the macOS sidebar shell: sidebar, toolbar and toggle measures and colours, and the order link.
class MacShellStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(double sidebarMinWidth READ sidebarMinWidth CONSTANT)
    Q_PROPERTY(double sidebarMaxWidth READ sidebarMaxWidth CONSTANT)
    Q_PROPERTY(double sidebarTopGap READ sidebarTopGap CONSTANT)
    Q_PROPERTY(double sidebarItemHeight READ sidebarItemHeight CONSTANT)
    Q_PROPERTY(double sidebarIconSize READ sidebarIconSize CONSTANT)
    Q_PROPERTY(double sidebarDragHandleWidth READ sidebarDragHandleWidth CONSTANT)
    Q_PROPERTY(double sidebarInset READ sidebarInset CONSTANT)
    Q_PROPERTY(double sidebarItemSpacing READ sidebarItemSpacing CONSTANT)
    Q_PROPERTY(double sidebarItemPadding READ sidebarItemPadding CONSTANT)
    Q_PROPERTY(double selectionRadius READ selectionRadius CONSTANT)
    Q_PROPERTY(double pushButtonRadius READ pushButtonRadius CONSTANT)
    Q_PROPERTY(double orderButtonBottomGap READ orderButtonBottomGap CONSTANT)
    Q_PROPERTY(double orderButtonHeight READ orderButtonHeight CONSTANT)
    Q_PROPERTY(double contentMinWidth READ contentMinWidth CONSTANT)
    Q_PROPERTY(double contentPadding READ contentPadding CONSTANT)
    Q_PROPERTY(double toolbarHeight READ toolbarHeight CONSTANT)
    Q_PROPERTY(double toolbarOpacity READ toolbarOpacity CONSTANT)
    Q_PROPERTY(double toolbarTitleWidth READ toolbarTitleWidth CONSTANT)
    Q_PROPERTY(double toolbarInset READ toolbarInset CONSTANT)
    Q_PROPERTY(double toolbarSpacing READ toolbarSpacing CONSTANT)
    Q_PROPERTY(double togglePadding READ togglePadding CONSTANT)
    Q_PROPERTY(double toggleIconSize READ toggleIconSize CONSTANT)
    Q_PROPERTY(double toggleMinWidth READ toggleMinWidth CONSTANT)
    Q_PROPERTY(double toggleMaxWidth READ toggleMaxWidth CONSTANT)
    Q_PROPERTY(double toggleMinHeight READ toggleMinHeight CONSTANT)
    Q_PROPERTY(double toggleMaxHeight READ toggleMaxHeight CONSTANT)
    Q_PROPERTY(double pressedOpacity READ pressedOpacity CONSTANT)
    Q_PROPERTY(QUrl orderPage READ orderPage CONSTANT)

public:
    static constexpr double minSidebarWidth = 200;
    static constexpr double maxSidebarWidth = 400;
    /// The sidebar hides while the window is this wide or narrower.
    static constexpr double hideSidebarAtOrBelow = 556;
    /// Dragging the sidebar this much narrower than its minimum closes it.
    static constexpr double closeDragMargin = 100;
    static constexpr QRgb toggleIconLight = 0x7F000000;
    static constexpr QRgb toggleIconDark = 0x7FFFFFFF;
    /// The sidebar material while the window is active: translucent.
    static constexpr QRgb sidebarActiveLight = 0xE6ECECEC;
    static constexpr QRgb sidebarActiveDark = 0xE6282828;
    /// The sidebar of a window in the background: opaque and flat, as macOS draws it without vibrancy.
    static constexpr QRgb sidebarInactiveLight = 0xFFF6F6F6;
    static constexpr QRgb sidebarInactiveDark = 0xFF2B2B2B;
    /// The accent colour (blue) of the selected sidebar row and the default push button of an active window: the
    /// system blue 0xFF007AFF darkened a little, so that their white labels read at 4.5:1.
    static constexpr QRgb accent = 0xFF0070EB;
    /// The selected sidebar row of a window in the background (unemphasized selection).
    static constexpr QRgb unemphasizedSelectionLight = 0xFFDCDCDC;
    static constexpr QRgb unemphasizedSelectionDark = 0xFF464646;
    /// A push button of a window in the background takes the secondary push button's colours.
    static constexpr QRgb secondaryPushButtonLight = 0xFFFFFFFF;
    static constexpr QRgb secondaryPushButtonDark = 0xFF656565;

    /// The style of a shell that opens its links with `links`.
    explicit MacShellStyle(const LinkLauncher &links, QObject *parent = nullptr);

    [[nodiscard]] static double sidebarMinWidth() { return minSidebarWidth; }
    [[nodiscard]] static double sidebarMaxWidth() { return maxSidebarWidth; }
    [[nodiscard]] static double sidebarTopGap() { return 51; }
    /// The large item size of the sidebar.
    [[nodiscard]] static double sidebarItemHeight() { return 32; }
    [[nodiscard]] static double sidebarIconSize() { return 20; }
    [[nodiscard]] static double sidebarDragHandleWidth() { return 6; }
    /// Space between the sidebar's edges and its rows and order button.
    [[nodiscard]] static double sidebarInset() { return 10; }
    /// Space between a row's icon and its label.
    [[nodiscard]] static double sidebarItemSpacing() { return 8; }
    /// Space between a row's rounded selection and its icon.
    [[nodiscard]] static double sidebarItemPadding() { return 8; }
    /// The rounded selection of a sidebar row.
    [[nodiscard]] static double selectionRadius() { return 5; }
    /// The corners of a large push button.
    [[nodiscard]] static double pushButtonRadius() { return 6; }
    [[nodiscard]] static double orderButtonBottomGap() { return 5; }
    [[nodiscard]] static double orderButtonHeight() { return 28; }
    [[nodiscard]] static double contentMinWidth() { return 300; }
    [[nodiscard]] static double contentPadding() { return 16; }
    [[nodiscard]] static double toolbarHeight() { return 52; }
    [[nodiscard]] static double toolbarOpacity() { return 0.9; }
    [[nodiscard]] static double toolbarTitleWidth() { return 150; }
    /// Space before the sidebar toggle, and between it and the title.
    [[nodiscard]] static double toolbarInset() { return 8; }
    [[nodiscard]] static double toolbarSpacing() { return 8; }
    /// Space around the toggle's icon, within the toggle's size limits.
    [[nodiscard]] static double togglePadding() { return 4; }
    [[nodiscard]] static double toggleIconSize() { return 20; }
    [[nodiscard]] static double toggleMinWidth() { return 20; }
    [[nodiscard]] static double toggleMaxWidth() { return 48; }
    [[nodiscard]] static double toggleMinHeight() { return 20; }
    [[nodiscard]] static double toggleMaxHeight() { return 38; }
    [[nodiscard]] static double pressedOpacity() { return 0.4; }

    /// Colour of the sidebar toggle's icon under the macOS-style theme in effect.
    [[nodiscard]] Q_INVOKABLE static QColor toggleIconColor(bool isDark);
    /// The sidebar's surface: the sidebar material, which macOS draws translucent while the window is active and
    /// opaque while it is in the background.
    [[nodiscard]] Q_INVOKABLE static QColor sidebarColor(bool isDark, bool isActive);
    /// The rounded selection of the selected sidebar row: the accent colour while the window is active, a grey
    /// of the brightness while it is not.
    [[nodiscard]] Q_INVOKABLE static QColor selectionColor(bool isDark, bool isActive);
    /// The icon and label of a sidebar row: white on the accent selection, else the text colour `textColor`.
    [[nodiscard]] Q_INVOKABLE static QColor sidebarItemColor(bool isSelected, bool isActive, const QColor &textColor);
    /// The order button, a default push button: the accent colour while the window is active, the secondary
    /// push button's colour while it is not.
    [[nodiscard]] Q_INVOKABLE static QColor pushButtonColor(bool isDark, bool isActive);
    /// The push button's label: white on the accent colour, else the text colour of the brightness.
    [[nodiscard]] Q_INVOKABLE static QColor pushButtonLabelColor(bool isDark, bool isActive);

    /// The web shop's order page.
    [[nodiscard]] static QUrl orderPage();
    /// Opens the order page in a new browser window or tab; a failure is logged only.
    Q_INVOKABLE void openOrderPage() const;

private:
    const LinkLauncher &m_links;
};
