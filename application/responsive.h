#pragma once

#include <QObject>

/// The responsive sizing helper: the view's size, aspect ratio, pixel ratio and orientation as last laid out,
/// and the scalable font size derived from them. One per session; the app starter's sizing item feeds it.
class Responsive : public QObject {
    Q_OBJECT
    Q_PROPERTY(double width READ width NOTIFY metricsChanged)
    Q_PROPERTY(double height READ height NOTIFY metricsChanged)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY metricsChanged)
    Q_PROPERTY(double pixelRatio READ pixelRatio NOTIFY metricsChanged)
    Q_PROPERTY(bool portrait READ isPortrait NOTIFY metricsChanged)
    Q_PROPERTY(bool phone READ isPhone NOTIFY metricsChanged)
    Q_PROPERTY(bool hasLayout READ hasLayout NOTIFY metricsChanged)
    Q_PROPERTY(double textScale READ textScale NOTIFY metricsChanged)

public:
    /// Widths up to this (portrait) or heights up to this (landscape) count as a phone.
    static constexpr double phoneLimit = 599;

    /// The point size of a desktop's usual text (GNOME's and KDE's are 10 to 11): a desktop font larger than this
    /// (the platform theme's, as Large Text or a chosen size give it) makes the app's text larger in proportion.
    static constexpr double usualDesktopPointSize = 11;
    static constexpr double largestTextScale = 3;

    /// Follows the application's font, which the platform theme sets from the desktop's, where there is a GUI
    /// application.
    explicit Responsive(QObject *parent);

    /// Records a layout. A zero or negative width or height keeps the last good size, so no size derived
    /// from it becomes infinite or NaN.
    Q_INVOKABLE void update(double width, double height, double pixelRatio);

    /// The scalable font size of nominal size n: n × ((n × H / 100 + n × W / 100) + p × a) / 2.08 / 100, times the
    /// desktop's text scale. 0 until the first good layout.
    [[nodiscard]] Q_INVOKABLE double fontSize(int nominal) const;
    [[nodiscard]] static double fontSizeFor(int nominal, double width, double height, double pixelRatio);

    /// How much larger the desktop sets its text than usual: its font's point size over the usual one, never less
    /// than 1 (a desktop's smaller default, as Qt's own 9 pt, leaves the app's sizes as they are) nor more than
    /// largestTextScale; 1 for a size that is not known (a font set in pixels).
    [[nodiscard]] static double textScaleFor(double desktopPointSize);
    [[nodiscard]] double textScale() const { return m_textScale; }
    /// Records the desktop's font size (in points).
    void setDesktopPointSize(double pointSize);

    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }
    [[nodiscard]] double aspectRatio() const;
    [[nodiscard]] double pixelRatio() const { return m_pixelRatio; }
    [[nodiscard]] bool isPortrait() const { return m_height > m_width; }
    [[nodiscard]] bool isPhone() const;
    [[nodiscard]] bool hasLayout() const { return m_width > 0 && m_height > 0; }

signals:
    void metricsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double m_width = 0;
    double m_height = 0;
    double m_pixelRatio = 1;
    double m_textScale = 1;
};
