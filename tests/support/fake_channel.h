#pragma once

#include "services/platform_services.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

/// A platform channel that records every call and answers from a table: success with an empty object unless
/// told otherwise. Replies can be held back to test what waits for them.
class FakeChannel final : public PlatformChannel {
public:
    struct Call {
        QString service;
        QString method;
        QJsonObject arguments;
    };

    QSet<QString> services;
    QSet<QString> failing; // "service.method" answered with failure
    QSet<QString> held;    // "service.method" whose replies wait in `pending`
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
            reply(true, QJsonObject());
    }

    [[nodiscard]] QStringList callNames() const
    {
        QStringList names;
        for (const Call &call : calls)
            names.append(call.service + u'.' + call.method);
        return names;
    }

    /// Answers the first held reply of `key` with success.
    bool release(const QString &key)
    {
        for (qsizetype i = 0; i < pending.size(); ++i) {
            if (pending[i].first == key) {
                auto reply = std::move(pending[i].second);
                pending.removeAt(i);
                reply(true, QJsonObject());
                return true;
            }
        }
        return false;
    }
};
