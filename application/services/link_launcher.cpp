/*
 * Hands addresses to the platform's URL launcher: open() is launch() with a new window asked for
 * and a callback that logs a failure.
 */
#include "services/link_launcher.h"

#include "logging.h"

using namespace Qt::StringLiterals;

namespace {

void reportFailure(const QUrl &url)
{
    qCWarning(lcLinks).noquote() << u"Could not launch link "_s + url.toString(QUrl::FullyEncoded);
}

} // namespace

LinkLauncher::LinkLauncher(PlatformChannel &channel, QObject *parent)
    : QObject(parent)
    , m_launcher(channel)
{}

void LinkLauncher::open(const QUrl &url) const
{
    // The callback holds its own copy of the address, since the answer may come after open() has
    // returned.
    launch(url, Target::NewWindow, [url](bool opened) {
        if (!opened)
            reportFailure(url);
    });
}

void LinkLauncher::launch(const QUrl &url, Target target, std::function<void(bool opened)> done) const
{
    m_launcher.launch(url, target == Target::NewWindow, std::move(done));
}
