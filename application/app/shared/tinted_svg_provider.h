#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

/// Draws an asset SVG at the size asked for with every drawn pixel in one colour (the coverage of the drawing
/// kept as alpha). Done on the CPU, so it draws the same under every scene-graph backend.
/// URLs: image://tinted/<asset path>?color=AARRGGBB
class TintedSvgProvider : public QQuickImageProvider {
public:
    static constexpr auto providerId = "tinted";

    /// Draws the assets of the folder `assetsRoot`.
    explicit TintedSvgProvider(QString assetsRoot);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    /// The image URL of an asset SVG in a colour.
    [[nodiscard]] static QUrl url(const QString &assetPath, QColor color);
    /// The drawing itself: the SVG file at `size` pixels, every drawn pixel in `color`.
    [[nodiscard]] static QImage render(const QString &svgFile, QSize size, QColor color);

private:
    QString m_assetsRoot;
};
