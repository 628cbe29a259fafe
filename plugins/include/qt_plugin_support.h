// Small helpers for the plugins written against Qt: argument parsing and replies.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <tavrin/tavrin_plugin.h>

namespace plugin_support {

inline QJsonObject arguments(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json ? json : "{}")).object();
}

inline void replyOk(TavrinReplyCallback reply, void *replyData, const QJsonObject &result = {})
{
    reply(replyData, true, QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
}

inline void replyError(TavrinReplyCallback reply, void *replyData, const QString &reason)
{
    // A JSON string: the reason with quotes and backslashes escaped by the JSON writer.
    const QByteArray json = QJsonDocument(QJsonArray{reason}).toJson(QJsonDocument::Compact);
    reply(replyData, false, json.mid(1, json.size() - 2).constData());
}

} // namespace plugin_support
