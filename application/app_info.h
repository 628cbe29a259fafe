#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

/// The product's name and the business's details from the build settings, as the screens show them.
class AppInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString appId READ appId CONSTANT)
    Q_PROPERTY(QString notice READ notice CONSTANT)
    Q_PROPERTY(QUrl developerUrl READ developerUrl CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString productName();
    [[nodiscard]] static QString version();
    [[nodiscard]] static QString appId();
    [[nodiscard]] static QString notice();
    [[nodiscard]] static QUrl developerUrl();
};
