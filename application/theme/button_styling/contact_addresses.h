#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

/// The six contact buttons (QML: `Contacts.Call`, ...).
namespace Contacts {
Q_NAMESPACE

enum class Contact { Call, Email, WhatsApp, Sms, Facebook, Instagram };
Q_ENUM_NS(Contact)

} // namespace Contacts

using Contact = Contacts::Contact;

/// Every address the app hands to the system to reach the business, built from the build settings.
class ContactAddresses : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl call READ call CONSTANT)
    Q_PROPERTY(QUrl email READ email CONSTANT)
    Q_PROPERTY(QUrl whatsApp READ whatsApp CONSTANT)
    Q_PROPERTY(QUrl sms READ sms CONSTANT)
    Q_PROPERTY(QUrl facebook READ facebook CONSTANT)
    Q_PROPERTY(QUrl instagram READ instagram CONSTANT)
    Q_PROPERTY(QUrl orderPage READ orderPage CONSTANT)

public:
    /// "tel:" and the phone number in international form.
    [[nodiscard]] static QUrl call();
    /// "mailto:" with the fixed subject; its spaces travel as %20.
    [[nodiscard]] static QUrl email();
    /// The WhatsApp chat: the phone number without its plus sign.
    [[nodiscard]] static QUrl whatsApp();
    /// "sms:" and the phone number in international form.
    [[nodiscard]] static QUrl sms();
    [[nodiscard]] static QUrl facebook();
    [[nodiscard]] static QUrl instagram();
    /// The web shop's order page.
    [[nodiscard]] static QUrl orderPage();

    /// The address a contact button hands to the system.
    [[nodiscard]] Q_INVOKABLE static QUrl address(Contacts::Contact contact);
    /// The translation key of what a contact button opens, for assistive technology, where its label does not say
    /// it ("App", "Text"); empty otherwise.
    [[nodiscard]] Q_INVOKABLE static QString descriptionKey(Contacts::Contact contact);
};
