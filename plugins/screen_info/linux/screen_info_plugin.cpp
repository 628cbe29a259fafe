// Screen information on Linux, from Qt's screens.
#include "platform_plugins.h"
#include "plugin_channel.h"
#include "qt_plugin_support.h"

#include <QCursor>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>

using namespace Qt::StringLiterals;
using namespace plugin_support;

namespace {

// Qt already gives both rectangles in device-independent pixels, so nothing is divided by the
// scale here: a panel 3840 pixels wide at ratio 2 has width 1920.
QJsonObject describe(const QScreen *screen)
{
    const QRect all = screen->geometry();
    const QRect work = screen->availableGeometry();
    return {{u"x"_s, all.x()},
            {u"y"_s, all.y()},
            {u"width"_s, all.width()},
            {u"height"_s, all.height()},
            {u"workX"_s, work.x()},
            {u"workY"_s, work.y()},
            {u"workWidth"_s, work.width()},
            {u"workHeight"_s, work.height()},
            {u"scale"_s, screen->devicePixelRatio()},
            {u"primary"_s, screen == QGuiApplication::primaryScreen()}};
}

void handle(void *, const char *method, const char *, TavrinReplyCallback reply, void *replyData)
{
    const QString name = QString::fromUtf8(method);
    // Both methods use this order, so the index cursorScreen answers is a position in the list
    // screens answers, as long as no display comes or goes between the two calls.
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (name == QLatin1String(plugin_channel::screen_info::screens)) {
        QJsonArray list;
        for (const QScreen *screen : screens)
            list.append(describe(screen));
        replyOk(reply, replyData, {{u"screens"_s, list}});
    } else if (name == QLatin1String(plugin_channel::screen_info::cursorScreen)) {
        // Null where the pointer lies on no screen, such as beside the shorter of two displays;
        // the primary screen then stands in.
        QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        replyOk(reply, replyData, {{u"index"_s, static_cast<int>(screens.indexOf(screen))}});
    } else {
        replyError(reply, replyData, u"unknown method "_s + name);
    }
}

} // namespace

void ScreenInfoPluginRegister(TavrinPluginRegistrarRef registrar)
{
    // The handler keeps nothing between calls, so it needs neither plugin data nor a release
    // function.
    TavrinRegistrarSetMethodHandler(registrar, handle, nullptr, nullptr);
}
