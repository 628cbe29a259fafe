// Reading the scene the program writes with --dump-scene: a tree of items, each with its type, objectName, text
// and children.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace scene_dump {

/// The scene in the file; empty when it cannot be read.
inline QJsonObject read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

/// The items under `node` (itself included) whose `key` is `value`, in scene order.
inline void collect(const QJsonObject &node, const QString &key, const QString &value, QList<QJsonObject> &found)
{
    if (node.value(key).toString() == value)
        found.append(node);
    for (const QJsonValue child : node.value(QStringLiteral("children")).toArray())
        collect(child.toObject(), key, value, found);
}

inline QList<QJsonObject> itemsWhere(const QJsonObject &scene, const QString &key, const QString &value)
{
    QList<QJsonObject> found;
    collect(scene, key, value, found);
    return found;
}

/// The items of a QML type.
inline QList<QJsonObject> findAll(const QJsonObject &scene, const QString &type)
{
    return itemsWhere(scene, QStringLiteral("type"), type);
}

inline QList<QJsonObject> findNamed(const QJsonObject &scene, const QString &objectName)
{
    return itemsWhere(scene, QStringLiteral("objectName"), objectName);
}

/// The texts of the items of that name, in scene order.
inline QStringList textsNamed(const QJsonObject &scene, const QString &objectName)
{
    QStringList texts;
    for (const QJsonObject &item : findNamed(scene, objectName))
        texts << item.value(QStringLiteral("text")).toString();
    return texts;
}

} // namespace scene_dump
