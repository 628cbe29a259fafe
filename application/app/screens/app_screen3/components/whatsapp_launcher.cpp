#include "app/screens/app_screen3/components/whatsapp_launcher.h"

#include "app_session.h"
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
    const auto done = [self = QPointer(this), url](bool opened) {
        if (!opened && self)
            emit self->failed(u"Could not launch "_s + url.toString());
    };
    // Made outside the app's QML engine, it has no launcher to hand the address to.
    if (const AppSession *session = AppSession::of(this))
        session->links().launch(url, LinkLauncher::Target::Default, done);
    else
        done(false);
}
