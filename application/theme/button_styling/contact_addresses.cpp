/*
 * Builds the links that open a call, mail, message or web page, reading the number and addresses
 * from the build settings on every call. Call, mail and text message links share one helper, while
 * the others are put together or parsed on their own. address() picks one by contact; the order
 * page has no contact and is read directly.
 */
#include "theme/button_styling/contact_addresses.h"

#include "build_settings.h"

using namespace Qt::StringLiterals;

namespace {

QString phone()
{
    return QString::fromUtf8(BuildSettings::phone);
}

// With no host set, the link has no double slash: scheme tel and path 123 give tel:123.
QUrl withPath(const QString &scheme, const QString &path)
{
    QUrl url;
    url.setScheme(scheme);
    url.setPath(path);
    return url;
}

} // namespace

QUrl ContactAddresses::call()
{
    return withPath(u"tel"_s, phone());
}

QUrl ContactAddresses::email()
{
    QUrl url = withPath(u"mailto"_s, QString::fromUtf8(BuildSettings::email));
    url.setQuery(u"subject=Email via de App"_s);
    return url;
}

QUrl ContactAddresses::whatsApp()
{
    QUrl url;
    url.setScheme(u"whatsapp"_s);
    url.setHost(u"send"_s);
    QString digits = phone();
    digits.remove(u'+');
    url.setQuery(u"phone="_s + digits);
    return url;
}

QUrl ContactAddresses::sms()
{
    return withPath(u"sms"_s, phone());
}

QUrl ContactAddresses::facebook()
{
    return QUrl(QString::fromUtf8(BuildSettings::facebookUrl));
}

QUrl ContactAddresses::instagram()
{
    return QUrl(QString::fromUtf8(BuildSettings::instagramUrl));
}

QUrl ContactAddresses::orderPage()
{
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(QString::fromUtf8(BuildSettings::webDomain));
    url.setPath(u"/webshop/item/bloemen-bestellen"_s);
    return url;
}

QUrl ContactAddresses::address(Contact contact)
{
    switch (contact) {
    case Contact::Call:
        return call();
    case Contact::Email:
        return email();
    case Contact::WhatsApp:
        return whatsApp();
    case Contact::Sms:
        return sms();
    case Contact::Facebook:
        return facebook();
    case Contact::Instagram:
        return instagram();
    }
    // Reached only by a value outside the enum, which gets an empty URL.
    return {};
}

QString ContactAddresses::descriptionKey(Contact contact)
{
    switch (contact) {
    case Contact::WhatsApp:
        return u"whatsappDescription"_s;
    case Contact::Sms:
        return u"smsDescription"_s;
    default:
        return {};
    }
}
