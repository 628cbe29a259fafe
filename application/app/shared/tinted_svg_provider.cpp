/*
 * Draws an SVG asset in a single colour for Qt Quick. url() packs the colour into the image URL as
 * hex digits; requestImage() unpacks it, settles the size and has render() paint the drawing and
 * then recolour it.
 */
#include "app/shared/tinted_svg_provider.h"

#include "app/shared/image_providers.h"
#include "assets.h"
#include "logging.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

TintedSvgProvider::TintedSvgProvider(QString assetsRoot)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_assetsRoot(std::move(assetsRoot))
{}

QUrl TintedSvgProvider::url(const QString &assetPath, QColor color)
{
    AssetImageRequest request{assetPath, {}};
    // number() drops leading zeros, so the digits are padded to eight: black with alpha 8 would be
    // 8000000 and is written 08000000.
    request.query.addQueryItem(u"color"_s, QString::number(color.rgba(), 16).rightJustified(8, u'0'));
    return request.url(providerId);
}

QImage TintedSvgProvider::render(const QString &svgFile, QSize size, QColor color)
{
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A drawing of 200 by 100 put into 100 by 100 pixels takes up 100 by 50; the rest stays
    // transparent.
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Keep the drawing's coverage, replace its colours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The fill is multiplied by the alpha already in each pixel: opaque red over a half-covered
    // edge pixel gives half-transparent red, and untouched pixels stay transparent.
    painter.fillRect(image.rect(), color);
    return image;
}

QImage TintedSvgProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const auto [assetPath, query] = AssetImageRequest::fromId(id);
    const QColor color = QColor::fromRgba(query.queryItemValue(u"color"_s).toUInt(nullptr, 16));

    const QString file = Assets::filePathIn(m_assetsRoot, assetPath);
    // Opened here to check the file and learn its default size; render() loads it again for the
    // drawing.
    QSvgRenderer renderer(file);
    if (file.isEmpty() || !renderer.isValid()) {
        qCWarning(lcTheme).noquote() << "Cannot draw" << assetPath;
        return {};
    }
    const QSize target = requestedSize.isEmpty() ? renderer.defaultSize() : requestedSize;
    if (size)
        *size = target;
    return render(file, target, color);
}
