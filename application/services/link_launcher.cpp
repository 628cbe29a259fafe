#include "link_launcher.h"

#include "logging.h"
#include "platform_services.h"

#include <QJSEngine>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const QString launcherService = u"url_launcher"_s;

void reportFailure(const QUrl &url)
{
    qCWarning(lcLinks).noquote() << u"Could not launch link "_s + url.toString(QUrl::FullyEncoded);
}

} // namespace

LinkLauncher *LinkLauncher::instance()
{
    static LinkLauncher *const launcher = new LinkLauncher;
    return launcher;
}

LinkLauncher *LinkLauncher::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void LinkLauncher::open(const QUrl &url)
{
    launch(url, Target::NewWindow, [url](bool opened) {
        if (!opened)
            reportFailure(url);
    });
}

void LinkLauncher::launch(const QUrl &url, Target target, std::function<void(bool opened)> done)
{
    PlatformChannel &channel = PlatformServices::channel();
    if (!channel.hasService(launcherService)) {
        done(false);
        return;
    }
    const QJsonObject arguments{{u"url"_s, url.toString(QUrl::FullyEncoded)},
                                {u"newWindow"_s, target == Target::NewWindow}};
    channel.call(launcherService, u"launch"_s, arguments,
                 [done = std::move(done)](bool success, const QJsonValue &) { done(success); });
}
