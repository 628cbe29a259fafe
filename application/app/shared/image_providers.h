#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>

class QQmlEngine;

/// Adds the app's image providers (tinted SVGs, images with rounded corners) to an engine that shows the app; they
/// draw the assets of the folder `assetsRoot`.
void installImageProviders(QQmlEngine &engine, const QString &assetsRoot);

/// What the app's image providers are asked to draw: an asset path and the drawing's settings.
struct AssetImageRequest {
    QString assetPath;
    QUrlQuery query;

    /// The URL of the drawing by `provider`: image://<provider>/<asset path>?<query>.
    [[nodiscard]] QUrl url(const char *provider) const;
    /// The request an image id of such a URL (what follows the provider's name) stands for.
    [[nodiscard]] static AssetImageRequest fromId(const QString &id);
};
