/*
 * Turns a postal address into a single search query and puts it into the map URL that suits the
 * platform flags, which open() hands to the link launcher.
 */
#include "app/screens/app_screen4/components/route_link.h"

#include "services/link_launcher.h"

using namespace Qt::StringLiterals;

QUrl RouteLink::urlFor(const QString &address, const OsFlags &flags)
{
    // Empty lines are dropped, so a blank line in the address leaves no doubled comma.
    const QString oneLine = address.split(u'\n', Qt::SkipEmptyParts).join(u", "_s);
    // Encoded before joining, since a raw "&" or "#" would cut the query short.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(oneLine));
    if (flags.droid)
        return QUrl(u"geo:0,0?q="_s + encoded, QUrl::StrictMode);
    if (flags.isApple())
        return QUrl(u"https://maps.apple.com/?q="_s + encoded, QUrl::StrictMode);
    return QUrl(u"https://www.openstreetmap.org/search?query="_s + encoded, QUrl::StrictMode);
}

QUrl RouteLink::url(const QString &address) const
{
    return urlFor(address, m_flags);
}

void RouteLink::open(const QString &address) const
{
    m_links.open(url(address));
}
