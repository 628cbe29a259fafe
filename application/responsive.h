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

public:
    /// Widths up to this (portrait) or heights up to this (landscape) count as a phone.
    static constexpr double phoneLimit = 599;

    explicit Responsive(QObject *parent);

    /// Records a layout. A zero or negative width or height keeps the last good size, so no size derived
    /// from it becomes infinite or NaN.
    Q_INVOKABLE void update(double width, double height, double pixelRatio);

    /// The scalable font size of nominal size n: n × ((n × H / 100 + n × W / 100) + p × a) / 2.08 / 100.
    /// 0 until the first good layout.
    [[nodiscard]] Q_INVOKABLE double fontSize(int nominal) const;
    [[nodiscard]] static double fontSizeFor(int nominal, double width, double height, double pixelRatio);

    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }
    [[nodiscard]] double aspectRatio() const;
    [[nodiscard]] double pixelRatio() const { return m_pixelRatio; }
    [[nodiscard]] bool isPortrait() const { return m_height > m_width; }
    [[nodiscard]] bool isPhone() const;
    [[nodiscard]] bool hasLayout() const { return m_width > 0 && m_height > 0; }

signals:
    void metricsChanged();

private:
    double m_width = 0;
    double m_height = 0;
    double m_pixelRatio = 1;
};
