/*
 * Registers two image providers with a QML engine and converts between an asset request and its
 * image URL: url() builds the address and fromId() takes the id part of it apart again.
 */
#include "app/shared/image_providers.h"

#include "app/shared/rounded_image_provider.h"
#include "app/shared/tinted_svg_provider.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

void installImageProviders(QQmlEngine &engine, const QString &assetsRoot)
{
    // The engine takes ownership of the provider, so nothing here deletes it.
    engine.addImageProvider(QString::fromLatin1(TintedSvgProvider::providerId), new TintedSvgProvider(assetsRoot));
    engine.addImageProvider(QString::fromLatin1(RoundedImageProvider::providerId),
                            new RoundedImageProvider(assetsRoot));
}

QUrl AssetImageRequest::url(const char *provider) const
{
    QUrl url;
    url.setScheme(u"image"_s);
    url.setHost(QString::fromLatin1(provider));
    url.setPath(u'/' + assetPath);
    url.setQuery(query);
    return url;
}

AssetImageRequest AssetImageRequest::fromId(const QString &id)
{
    // Without a `?` queryAt is -1, and left(-1) returns the whole id: `a/b.svg` gives that path
    // and no query.
    const qsizetype queryAt = id.indexOf(u'?');
    return {id.left(queryAt), QUrlQuery(queryAt < 0 ? QString() : id.mid(queryAt + 1))};
}
