#include "whatsapp_launcher.h"

#include "services/link_launcher.h"
#include "theme/button_styling/contact_addresses.h"

#include <QPointer>

using namespace Qt::StringLiterals;

QUrl WhatsAppLauncher::whatsAppURL()
{
    static const QUrl url = ContactAddresses::whatsApp();
    return url;
}

void WhatsAppLauncher::launchWhatsAppURL()
{
    const QUrl url = whatsAppURL();
    LinkLauncher::launch(url, LinkLauncher::Target::Default, [self = QPointer(this), url](bool opened) {
        if (!opened && self)
            emit self->failed(u"Could not launch "_s + url.toString());
    });
}
