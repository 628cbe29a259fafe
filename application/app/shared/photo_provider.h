#pragma once

#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>
#include <QUrl>

class QThreadPool;

/// Decodes the app's photographs at the size they are shown, several at a time on a thread pool, first asked
/// first decoded. Qt Quick's own loader decodes local files one after another on a single thread, the last one
/// asked first: a screen's photographs out of sight were decoded before those in view.
/// URLs: image://photo/<asset path>
class PhotoProvider : public QQuickAsyncImageProvider {
public:
    static constexpr auto providerId = "photo";

    /// Decodes the photographs of the folder `assetsRoot` on `pool` (the global pool when null).
    explicit PhotoProvider(QString assetsRoot, QThreadPool *pool = nullptr);

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    /// The image URL of an asset photograph.
    [[nodiscard]] static QUrl url(const QString &assetPath);
    /// The size a photograph of `natural` pixels is decoded at when `requested` is asked for: scaled at its
    /// own aspect ratio to cover the size asked for (a missing side follows the other), never enlarged.
    [[nodiscard]] static QSize decodedSize(QSize natural, QSize requested);

private:
    QString m_assetsRoot;
    QThreadPool *m_pool;
};
