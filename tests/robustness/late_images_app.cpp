// An application library for the capture tests: it shows one image whose provider never answers.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickItem>
#include <tavrin/app_context.h>

using namespace Qt::StringLiterals;

namespace {

/// An image answer that never comes.
class PendingResponse : public QQuickImageResponse {
public:
    [[nodiscard]] QQuickTextureFactory *textureFactory() const override { return nullptr; }
};

/// A provider whose images never arrive, as a stalled disk or network would leave them.
class StalledProvider : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse *requestImageResponse(const QString &, const QSize &) override { return new PendingResponse; }
};

} // namespace

extern "C" Q_DECL_EXPORT int lateImagesEntry()
{
    tavrin::AppContext *context = tavrin::AppContext::current();
    if (!context)
        return 1;
    context->qmlEngine()->addImageProvider(u"stalled"_s, new StalledProvider);
    QQmlComponent component(context->qmlEngine());
    component.setData("import QtQuick\nImage { source: \"image://stalled/photo\" }", QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root)
        return 1;
    context->setRootItem(root);
    return 0;
}
