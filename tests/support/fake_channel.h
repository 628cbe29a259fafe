#pragma once

#include "services/platform_services.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>

/// A platform channel that records every call and answers from a table: success with `results` (an empty object
/// unless told otherwise). Replies can be held back to test what waits for them.
class FakeChannel final : public PlatformChannel {
public:
    struct Call {
        QString service;
        QString method;
        QJsonObject arguments;
    };

    QSet<QString> services;
    QSet<QString> failing;              // "service.method" answered with failure
    QSet<QString> held;                 // "service.method" whose replies wait in `pending`
    QHash<QString, QJsonValue> results; // "service.method" answered with this result instead of {}
    QList<Call> calls;
    QList<std::pair<QString, tavrin::ServiceReply>> pending;

    [[nodiscard]] bool hasService(const QString &service) const override { return services.contains(service); }

    void call(const QString &service, const QString &method, const QJsonObject &arguments,
              tavrin::ServiceReply reply) override
    {
        calls.append({service, method, arguments});
        const QString key = service + u'.' + method;
        if (held.contains(key)) {
            pending.append({key, std::move(reply)});
            return;
        }
        if (failing.contains(key))
            reply(false, QJsonValue(QStringLiteral("refused")));
        else
            reply(true, results.value(key, QJsonObject()));
    }

    [[nodiscard]] QStringList callNames() const
    {
        QStringList names;
        for (const Call &call : calls)
            names.append(call.service + u'.' + call.method);
        return names;
    }

    /// Answers the first held reply of `key`: success with `result` unless told otherwise.
    bool release(const QString &key, const QJsonValue &result = QJsonObject(), bool success = true)
    {
        for (qsizetype i = 0; i < pending.size(); ++i) {
            if (pending[i].first == key) {
                auto reply = std::move(pending[i].second);
                pending.removeAt(i);
                reply(success, result);
                return true;
            }
        }
        return false;
    }
};
