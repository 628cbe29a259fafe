#pragma once

#include <QObject>

/// State of the macOS shell: the page shown, and whether and how wide the sidebar is shown in a window of a width.
class MacAppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY sidebarChanged)
    Q_PROPERTY(bool isSidebarShown READ isSidebarShown NOTIFY sidebarChanged)
    Q_PROPERTY(double sidebarWidth READ sidebarWidth NOTIFY sidebarChanged)

public:
    explicit MacAppState(QObject *parent = nullptr);

    [[nodiscard]] int pageIndex() const { return m_pageIndex; }
    /// Selects a screen (0 to 3); other values are ignored. Selecting the shown one again changes nothing.
    void setPageIndex(int index);

    [[nodiscard]] double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);

    /// Shown unless closed, and hidden while the window is too narrow unless shown there on purpose.
    [[nodiscard]] bool isSidebarShown() const;
    [[nodiscard]] double sidebarWidth() const { return m_sidebarWidth; }

    /// Hides the sidebar if it is shown, shows it otherwise.
    Q_INVOKABLE void toggleSidebar();
    /// The sidebar's edge dragged to `width`: closes the sidebar below its minimum less the close margin, otherwise
    /// takes the width within the sidebar's limits.
    Q_INVOKABLE void dragSidebarTo(double width);
    /// Width the sidebar takes for a dragged width (its limits applied).
    [[nodiscard]] static double clampedSidebarWidth(double width);
    /// Whether a drag to `width` closes the sidebar.
    [[nodiscard]] static bool closesSidebar(double width);
    /// Whether a window of `width` hides the sidebar.
    [[nodiscard]] static bool isTooNarrowForSidebar(double width);

signals:
    void pageIndexChanged();
    void sidebarChanged();

private:
    int m_pageIndex = 0;
    double m_windowWidth = 0;
    double m_sidebarWidth;
    bool m_isOpen = true;
    // Shown in a narrow window through the toggle; forgotten when the window becomes narrow again.
    bool m_isShownWhileNarrow = false;
};
