#pragma once

#include "services/link_launcher.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

/// Opens a WhatsApp conversation with the business. A failure is not handled here: it is announced through
/// `failed`, whose QML handler raises it as an error the app does not catch, so the QML engine reports it.
class WhatsAppLauncher : public QObject {
    Q_OBJECT
    /// The link facility it launches through, set by its owner; without one every launch fails.
    Q_PROPERTY(LinkLauncher *links READ links WRITE setLinks NOTIFY linksChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] LinkLauncher *links() const { return m_links; }
    void setLinks(LinkLauncher *links);

    /// The business's WhatsApp address, parsed on first use and kept for the life of the process.
    [[nodiscard]] static QUrl whatsAppURL();

    /// Hands `whatsAppURL` to the system's URL launcher in its default mode; emits `failed` when it is not opened.
    Q_INVOKABLE void launchWhatsAppURL();

signals:
    /// The address could not be opened: "Could not launch " and the address.
    void failed(const QString &message);
    void linksChanged();

private:
    QPointer<LinkLauncher> m_links;
};
