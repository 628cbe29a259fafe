/*
 * Opens the WhatsApp address through the LinkLauncher its owner sets, and turns a failed launch or
 * an absent launcher into the `failed` signal.
 */
#include "app/screens/app_screen3/components/whatsapp_launcher.h"

#include "services/link_launcher.h"
#include "theme/button_styling/contact_addresses.h"

using namespace Qt::StringLiterals;

QUrl WhatsAppLauncher::whatsAppURL()
{
    static const QUrl url = ContactAddresses::whatsApp();
    return url;
}

void WhatsAppLauncher::setLinks(LinkLauncher *links)
{
    if (links == m_links)
        return;
    m_links = links;
    emit linksChanged();
}

void WhatsAppLauncher::launchWhatsAppURL()
{
    const QUrl url = whatsAppURL();
    // Holds a QPointer rather than `this`, so a result that arrives after this object is destroyed
    // emits nothing.
    const auto done = [self = QPointer(this), url](bool opened) {
        if (!opened && self)
            emit self->failed(u"Could not launch "_s + url.toString());
    };
    if (m_links)
        m_links->launch(url, LinkLauncher::Target::Default, done);
    else
        done(false);
}
