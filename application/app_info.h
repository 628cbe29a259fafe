#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

/// The product's name and the business's details from the build settings, as the screens show them.
class AppInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(QString organizationName READ organizationName CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString appId READ appId CONSTANT)
    Q_PROPERTY(QString notice READ notice CONSTANT)
    Q_PROPERTY(QUrl developerUrl READ developerUrl CONSTANT)
    Q_PROPERTY(QString developerSite READ developerSite CONSTANT)
    Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString productName();
    /// The foundation the app belongs to; also what screen readers call its wordmark, in every language.
    [[nodiscard]] static QString organizationName();
    [[nodiscard]] static QString version();
    [[nodiscard]] static QString appId();
    [[nodiscard]] static QString notice();
    [[nodiscard]] static QUrl developerUrl();
    /// Where the developer link leads, as a reader says it: the host of the developer's address.
    [[nodiscard]] static QString developerSite();
    /// What the About page's version button says; the same in every language.
    [[nodiscard]] static QString versionLabel();
    /// What the About page says to a screen reader as it opens, since none of it takes the focus: the app's name
    /// (`name`, in the language shown), identifier, version and notice, each a sentence of its own.
    [[nodiscard]] Q_INVOKABLE static QString aboutSummary(const QString &name);
};
