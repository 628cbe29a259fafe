#include "photo_provider.h"

#include "assets.h"
#include "image_providers.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QQuickTextureFactory>
#include <QRunnable>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Decodings under way in the process.
std::atomic_int decodingsUnderWay = 0;

// How long decoding has to have rested before the heaps are trimmed.
constexpr int restBeforeTrimMs = 1000;

// Each decoding thread has a heap of its own in glibc, which keeps what was freed in it (the photographs of the
// screens let go): two decoding threads held about 4 MiB more than Qt's one loader thread did. The heaps give their
// free pages back once decoding has rested a while; trimming right after each decoding made every change of screen
// slower (the trim holds the heaps' locks, and the next pictures fault their pages in again).
void trimHeaps()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// On the application's thread: trims the heaps on the pool once no decoding has started for a while.
void trimWhenRested()
{
    static int lastRest = 0;
    const int rest = ++lastRest;
    QTimer::singleShot(restBeforeTrimMs, QCoreApplication::instance(), [rest] {
        if (rest == lastRest && decodingsUnderWay == 0)
            QThreadPool::globalInstance()->start(trimHeaps);
    });
}

// The decoding, run on the pool. It hands its result to the response through a queued signal, so a response
// deleted meanwhile is simply not told. One cancelled before it starts (the photograph asked for again at another
// size, as during a window resize, or its screen gone) is skipped: only its answer is sent.
class PhotoDecoding : public QObject, public QRunnable {
    Q_OBJECT

public:
    PhotoDecoding(QString file, QSize requested, std::shared_ptr<std::atomic_bool> cancelled)
        : m_file(std::move(file))
        , m_requested(requested)
        , m_cancelled(std::move(cancelled))
    {}

    void run() override
    {
        ++decodingsUnderWay;
        decode();
        if (--decodingsUnderWay == 0 && QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), trimWhenRested, Qt::QueuedConnection);
    }

signals:
    void decoded(const QImage &image, const QString &error);

private:
    void decode()
    {
        if (*m_cancelled) {
            emit decoded({}, u"Cancelled"_s);
            return;
        }
        if (m_file.isEmpty()) {
            emit decoded({}, u"Not an asset photograph"_s);
            return;
        }
        QImageReader reader(m_file);
        const QSize natural = reader.size();
        const QSize size = PhotoProvider::decodedSize(natural, m_requested);
        if (size.isValid() && size != natural)
            reader.setScaledSize(size);
        const QImage image = reader.read();
        emit decoded(image, image.isNull() ? u"Cannot decode %1: %2"_s.arg(m_file, reader.errorString()) : QString());
    }

    QString m_file;
    QSize m_requested;
    std::shared_ptr<std::atomic_bool> m_cancelled;
};

class PhotoResponse : public QQuickImageResponse {
public:
    PhotoResponse(QString file, QSize requested, QThreadPool *pool)
    {
        auto *decoding = new PhotoDecoding(std::move(file), requested, m_cancelled);
        connect(decoding, &PhotoDecoding::decoded, this, [this](const QImage &image, const QString &error) {
            m_image = image;
            m_error = error;
            emit finished();
        });
        pool->start(decoding);
    }

    [[nodiscard]] QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    [[nodiscard]] QString errorString() const override { return m_error; }
    // Still answered (finished), as the loader lets go of a response only then.
    void cancel() override { *m_cancelled = true; }

private:
    std::shared_ptr<std::atomic_bool> m_cancelled = std::make_shared<std::atomic_bool>(false);
    QImage m_image;
    QString m_error;
};

} // namespace

PhotoProvider::PhotoProvider(QString assetsRoot, QThreadPool *pool)
    : m_assetsRoot(std::move(assetsRoot))
    , m_pool(pool ? pool : QThreadPool::globalInstance())
{}

QUrl PhotoProvider::url(const QString &assetPath)
{
    return AssetImageRequest{assetPath, {}}.url(providerId);
}

QSize PhotoProvider::decodedSize(QSize natural, QSize requested)
{
    if (natural.isEmpty())
        return {};
    QSize size = natural;
    if (requested.width() > 0 && requested.height() > 0)
        size = natural.scaled(requested, Qt::KeepAspectRatioByExpanding);
    else if (requested.width() > 0)
        size = natural.scaled(requested.width(), natural.height(), Qt::KeepAspectRatio);
    else if (requested.height() > 0)
        size = natural.scaled(natural.width(), requested.height(), Qt::KeepAspectRatio);
    return size.width() > natural.width() || size.height() > natural.height() ? natural : size;
}

QQuickImageResponse *PhotoProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new PhotoResponse(Assets::filePathIn(m_assetsRoot, AssetImageRequest::fromId(id).assetPath), requestedSize,
                             m_pool);
}

#include "photo_provider.moc"
