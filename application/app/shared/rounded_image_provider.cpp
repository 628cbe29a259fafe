/*
 * Turns an asset's image file into a picture with rounded corners for Qt Quick. url() writes the
 * radius and the shown width into the query; requestImage() reads them back from the id, decodes
 * the file, settles the pixel size and hands the result to render(), which does the painting.
 */
#include "app/shared/rounded_image_provider.h"

#include "app/shared/image_providers.h"
#include "assets.h"
#include "logging.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

using namespace Qt::StringLiterals;

RoundedImageProvider::RoundedImageProvider(QString assetsRoot)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_assetsRoot(std::move(assetsRoot))
{}

QUrl RoundedImageProvider::url(const QString &assetPath, double radius, double width)
{
    AssetImageRequest request{assetPath, {}};
    request.query.addQueryItem(u"radius"_s, QString::number(radius));
    request.query.addQueryItem(u"width"_s, QString::number(width));
    return request.url(providerId);
}

QImage RoundedImageProvider::render(const QImage &image, QSize size, double radius)
{
    if (image.isNull() || size.isEmpty())
        return {};
    QImage rounded(size, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    // At most half the shorter side: on 100 by 40 pixels a radius of 30 becomes 20. A negative
    // radius becomes 0, which leaves square corners.
    const double corner = std::clamp(radius, 0.0, std::min(area.width(), area.height()) / 2);
    QPainterPath shape;
    shape.addRoundedRect(area, corner, corner);
    painter.setPen(Qt::NoPen);
    // The image fills the path as a texture instead of being clipped to it, so the path's
    // anti-aliasing smooths the corners. Scaled to exactly `size`, the texture covers the area
    // once and does not repeat.
    painter.setBrush(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPath(shape);
    return rounded;
}

QImage RoundedImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const auto [assetPath, query] = AssetImageRequest::fromId(id);
    const double radius = query.queryItemValue(u"radius"_s).toDouble();
    const double shownWidth = query.queryItemValue(u"width"_s).toDouble();

    const QString file = Assets::filePathIn(m_assetsRoot, assetPath);
    QImageReader reader(file);
    const QImage image = file.isEmpty() ? QImage() : reader.read();
    // An empty path and a failed read end alike: a warning, a null image and `size` left as it
    // was.
    if (image.isNull()) {
        qCWarning(lcTheme).noquote() << "Cannot draw" << assetPath;
        return {};
    }
    // The size asked for, the missing side at the image's own aspect ratio.
    QSize target = image.size();
    // For an image of 1200 by 800, a request for width 300 alone gives 300 by 200. With neither
    // side above zero the image's own size stays.
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        target = requestedSize;
    else if (requestedSize.width() > 0)
        target = QSize(requestedSize.width(), qRound(double(requestedSize.width()) * image.height() / image.width()));
    else if (requestedSize.height() > 0)
        target = QSize(qRound(double(requestedSize.height()) * image.width() / image.height()), requestedSize.height());
    if (size)
        *size = target;
    // The radius is given for the image as shown; the pixels drawn here may be more or fewer.
    const double scale = shownWidth > 0 ? target.width() / shownWidth : 1;
    // A radius of 12 on an image shown 200 wide but drawn 400 wide has a scale of 2, so 24 pixels.
    // Without a shown width above zero the radius counts as pixels.
    return render(image, target, radius * scale);
}
