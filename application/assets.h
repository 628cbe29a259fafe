#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// Resolves the asset paths written in the code ("assets/images/logo.png") against the asset folder.
class Assets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Assets *create(QQmlEngine *, QJSEngine *) { return new Assets; }

    /// The folder that holds "assets/...": the engine's asset folder in the app, the source tree in tests.
    static void setRoot(const QString &folder);
    [[nodiscard]] static QString root();

    /// The file URL of an asset path; an empty URL for a path that leaves the asset folder.
    [[nodiscard]] Q_INVOKABLE static QUrl url(const QString &assetPath);
    [[nodiscard]] static QString filePath(const QString &assetPath);

private:
    using QObject::QObject;
};
