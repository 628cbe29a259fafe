#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QQuickImageProvider>

/// An image that arrives when the test says so.
class HeldResponse : public QQuickImageResponse {
public:
    void arrive()
    {
        m_image = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::red);
        emit finished();
    }
    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

private:
    QImage m_image;
};

/// An image provider whose images stay loading until the test lets the last one asked for arrive.
class HeldImages : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse *requestImageResponse(const QString &, const QSize &) override
    {
        // Made on the image thread, answered from the test's: the response lives on the GUI thread.
        auto *response = new HeldResponse;
        response->moveToThread(QCoreApplication::instance()->thread());
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this, response] { m_waiting = response; });
        return response;
    }
    QPointer<HeldResponse> m_waiting;
};
