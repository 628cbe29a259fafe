#include "services/link_launcher.h"

#include "app_session.h"
#include "logging.h"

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

LinkLauncher::LinkLauncher(const AppSession &session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{}

LinkLauncher *LinkLauncher::create(QQmlEngine *engine, QJSEngine *)
{
    return AppSession::handOut(AppSession::of(engine).links());
}

void LinkLauncher::open(const QUrl &url) const
{
    launch(url, Target::NewWindow, [url](bool opened) {
        if (!opened)
            reportFailure(url);
    });
}

void LinkLauncher::launch(const QUrl &url, Target target, std::function<void(bool opened)> done) const
{
    PlatformChannel &channel = m_session.channel();
    if (!channel.hasService(launcherService)) {
        done(false);
        return;
    }
    const QJsonObject arguments{{u"url"_s, url.toString(QUrl::FullyEncoded)},
                                {u"newWindow"_s, target == Target::NewWindow}};
    channel.call(launcherService, u"launch"_s, arguments,
                 [done = std::move(done)](bool success, const QJsonValue &) { done(success); });
}
