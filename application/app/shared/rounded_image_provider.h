#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

/// Draws an asset image at the size asked for with its corners rounded (anti-aliased, transparent outside the
/// corners). Qt Quick clips only to rectangles without a shader, so images with round corners are drawn so on the
/// CPU, the same under every scene-graph backend.
/// URLs: image://rounded/<asset path>?radius=R&width=W, the radius in logical pixels of an image shown W wide.
class RoundedImageProvider : public QQuickImageProvider {
public:
    static constexpr auto providerId = "rounded";

    /// Draws the assets of the folder `assetsRoot`.
    explicit RoundedImageProvider(QString assetsRoot);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    /// The image URL of an asset image shown `width` logical pixels wide with corners of `radius`.
    [[nodiscard]] static QUrl url(const QString &assetPath, double radius, double width);
    /// The drawing itself: `image` scaled to `size` pixels with corners of `radius` pixels (at most half the
    /// shorter side). Null for a null image or an empty size.
    [[nodiscard]] static QImage render(const QImage &image, QSize size, double radius);

private:
    QString m_assetsRoot;
};
