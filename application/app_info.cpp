/*
 * Gives the screens the app's names, version and developer details, mostly converted from the
 * UTF-8 constants of the build settings.
 */
#include "app_info.h"

#include "build_settings.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString AppInfo::productName()
{
    return u"Zelvano"_s;
}

QString AppInfo::organizationName()
{
    return u"Stichting Zelvano"_s;
}

QString AppInfo::version()
{
    return QString::fromUtf8(BuildSettings::version);
}

QString AppInfo::appId()
{
    return QString::fromUtf8(BuildSettings::appId);
}

QString AppInfo::notice()
{
    return QString::fromUtf8(BuildSettings::notice);
}

QUrl AppInfo::developerUrl()
{
    // Strict parsing turns a malformed address into an invalid, empty URL instead of correcting
    // it, and developerSite() is then empty too.
    return QUrl(QString::fromUtf8(BuildSettings::developerUrl), QUrl::StrictMode);
}

QString AppInfo::developerSite()
{
    return developerUrl().host();
}

QString AppInfo::versionLabel()
{
    return u"Versie: "_s + version();
}

QString AppInfo::aboutSummary(const QString &name)
{
    return QStringList{name, appId(), versionLabel(), notice()}.join(u". "_s);
}
