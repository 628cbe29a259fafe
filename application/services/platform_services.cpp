/*
 * Refuses a call by invoking the reply before returning, with the service's name in the error
 * value.
 */
#include "services/platform_services.h"

using namespace Qt::StringLiterals;

void NoPlatformServices::call(const QString &service, const QString &, const QJsonObject &, tavrin::ServiceReply reply)
{
    reply(false, QJsonValue(u"no plugin "_s + service));
}
