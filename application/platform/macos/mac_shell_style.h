#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The look of the macOS sidebar shell: sidebar, toolbar and toggle measures and colours, and the order link.
class MacShellStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double sidebarMinWidth READ sidebarMinWidth CONSTANT)
    Q_PROPERTY(double sidebarMaxWidth READ sidebarMaxWidth CONSTANT)
    Q_PROPERTY(double sidebarTopGap READ sidebarTopGap CONSTANT)
    Q_PROPERTY(double sidebarItemHeight READ sidebarItemHeight CONSTANT)
    Q_PROPERTY(double sidebarIconSize READ sidebarIconSize CONSTANT)
    Q_PROPERTY(double sidebarDragHandleWidth READ sidebarDragHandleWidth CONSTANT)
    Q_PROPERTY(double orderButtonBottomGap READ orderButtonBottomGap CONSTANT)
    Q_PROPERTY(double orderButtonHeight READ orderButtonHeight CONSTANT)
    Q_PROPERTY(double contentMinWidth READ contentMinWidth CONSTANT)
    Q_PROPERTY(double contentPadding READ contentPadding CONSTANT)
    Q_PROPERTY(double toolbarHeight READ toolbarHeight CONSTANT)
    Q_PROPERTY(double toolbarOpacity READ toolbarOpacity CONSTANT)
    Q_PROPERTY(double toolbarTitleWidth READ toolbarTitleWidth CONSTANT)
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

    static MacShellStyle *instance();
    static MacShellStyle *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] static double sidebarMinWidth() { return minSidebarWidth; }
    [[nodiscard]] static double sidebarMaxWidth() { return maxSidebarWidth; }
    [[nodiscard]] static double sidebarTopGap() { return 51; }
    /// The large item size of the sidebar.
    [[nodiscard]] static double sidebarItemHeight() { return 32; }
    [[nodiscard]] static double sidebarIconSize() { return 20; }
    [[nodiscard]] static double sidebarDragHandleWidth() { return 6; }
    [[nodiscard]] static double orderButtonBottomGap() { return 5; }
    [[nodiscard]] static double orderButtonHeight() { return 28; }
    [[nodiscard]] static double contentMinWidth() { return 300; }
    [[nodiscard]] static double contentPadding() { return 16; }
    [[nodiscard]] static double toolbarHeight() { return 52; }
    [[nodiscard]] static double toolbarOpacity() { return 0.9; }
    [[nodiscard]] static double toolbarTitleWidth() { return 150; }
    [[nodiscard]] static double toggleIconSize() { return 20; }
    [[nodiscard]] static double toggleMinWidth() { return 20; }
    [[nodiscard]] static double toggleMaxWidth() { return 48; }
    [[nodiscard]] static double toggleMinHeight() { return 20; }
    [[nodiscard]] static double toggleMaxHeight() { return 38; }
    [[nodiscard]] static double pressedOpacity() { return 0.4; }

    /// Colour of the sidebar toggle's icon under the macOS-style theme in effect.
    [[nodiscard]] Q_INVOKABLE static QColor toggleIconColor(bool isDark);
    /// The web shop's order page.
    [[nodiscard]] static QUrl orderPage();
    /// Opens the order page in a new browser window or tab; a failure is logged only.
    Q_INVOKABLE static void openOrderPage();

private:
    // Private, so that QML takes the one instance from create() instead of making its own.
    MacShellStyle() = default;
};
