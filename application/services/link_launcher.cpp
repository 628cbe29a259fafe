#include "services/link_launcher.h"

#include "logging.h"
#include "services/platform_services.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const QString launcherService = u"url_launcher"_s;

void reportFailure(const QUrl &url)
{
    qCWarning(lcLinks).noquote() << u"Could not launch link "_s + url.toString(QUrl::FullyEncoded);
}

} // namespace

LinkLauncher::LinkLauncher(PlatformChannel &channel, QObject *parent)
    : QObject(parent)
    , m_channel(channel)
{}

void LinkLauncher::open(const QUrl &url) const
{
    launch(url, Target::NewWindow, [url](bool opened) {
        if (!opened)
            reportFailure(url);
    });
}

void LinkLauncher::launch(const QUrl &url, Target target, std::function<void(bool opened)> done) const
{
    if (!m_channel.hasService(launcherService)) {
        done(false);
        return;
    }
    const QJsonObject arguments{{u"url"_s, url.toString(QUrl::FullyEncoded)},
                                {u"newWindow"_s, target == Target::NewWindow}};
    m_channel.call(launcherService, u"launch"_s, arguments,
                   [done = std::move(done)](bool success, const QJsonValue &) { done(success); });
}
