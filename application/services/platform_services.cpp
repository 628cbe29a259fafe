#include "platform_services.h"

using namespace Qt::StringLiterals;

namespace {

class NoServices final : public PlatformChannel {
public:
    [[nodiscard]] bool hasService(const QString &) const override { return false; }
    void call(const QString &service, const QString &, const QJsonObject &, tavrin::ServiceReply reply) override
    {
        reply(false, QJsonValue(u"no plugin "_s + service));
    }
};

NoServices g_noServices;
PlatformChannel *g_channel = &g_noServices;

} // namespace

PlatformChannel &PlatformServices::channel()
{
    return *g_channel;
}

void PlatformServices::setChannel(PlatformChannel *channel)
{
    g_channel = channel ? channel : &g_noServices;
}
