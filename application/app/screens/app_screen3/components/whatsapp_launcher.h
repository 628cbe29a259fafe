#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// Opens a WhatsApp conversation with the business. A failure is not handled here: it is announced through
/// `failed`, whose QML handler raises it as an error the app does not catch, so the QML engine reports it.
class WhatsAppLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// The business's WhatsApp address, parsed on first use and kept for the life of the process.
    [[nodiscard]] static QUrl whatsAppURL();

    /// Hands `whatsAppURL` to the system's URL launcher in its default mode; emits `failed` when it is not opened.
    Q_INVOKABLE void launchWhatsAppURL();

signals:
    /// The address could not be opened: "Could not launch " and the address.
    void failed(const QString &message);
};
