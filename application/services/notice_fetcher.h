#pragma once

#include "services/notice_document.h"
#include "services/shop_clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

class QNetworkAccessManager;

/// Where the shop's document is published and where the app keeps its last good copy.
struct NoticeSource {
    /// An https address.
    QUrl url;
    /// The file of the kept copy.
    QString keptCopy;
};

/// Keeps the shop's document up to date: reads the kept copy, asks the shop's website for a newer document and keeps
/// each good one. Only HTTPS, checked against the system's certificate store, no redirect to another host, 10 s for
/// the whole exchange, at most 64 KiB, conditional on the kept copy's tag, no cookies and nothing that tells one user
/// or device from another. The network work runs in Qt Network's own thread; what comes back is read here, and the
/// copy is written by a thread of its own.
class NoticeFetcher : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        New,       ///< a good document came, and is kept
        Unchanged, ///< the kept copy is the site's (304 Not Modified)
        Refused,   ///< the site's answer breaks a rule (its size, its type, the document's rules)
        Failed,    ///< no answer to use: offline, an error status, a certificate, a redirect, the time limit
        Cancelled, ///< cancelled before it ended
    };
    Q_ENUM(Outcome)

    NoticeFetcher(NoticeSource source, std::shared_ptr<const ShopClock> clock, QObject *parent = nullptr);
    /// Cancels a fetch that runs and waits for a copy being written.
    ~NoticeFetcher() override;

    /// The kept copy where it is good; a damaged or unreadable one is passed over with one line in the log (and
    /// replaced by the next good document).
    [[nodiscard]] std::optional<NoticeDocument> readKeptCopy();
    /// Asks the site for the document; nothing while a fetch runs.
    void fetch();
    /// Fetches where no check was made yet or the last one began more than an hour ago.
    void fetchIfStale();
    void cancel();
    [[nodiscard]] bool isFetching() const { return m_reply != nullptr; }

    /// What the app says it is, and nothing more: "Zelvano/2.0.0".
    [[nodiscard]] static QByteArray userAgent();
    /// The kept copy's file in the user's cache folder.
    [[nodiscard]] static QString defaultKeptCopy();

    static constexpr int timeLimitMs = 10000;
    static constexpr qint64 recheckAfterMs = 60 * 60 * 1000;

signals:
    /// A good document came (it is being kept).
    void documentArrived(const NoticeDocument &document);
    /// A fetch ended; `detail` says why where it brought no document.
    void finished(NoticeFetcher::Outcome outcome, const QString &detail);
    /// The kept copy was written, or could not be (`isWritten` false, with a line in the log).
    void keptCopyWritten(bool isWritten);

private:
    void readAvailable();
    void checkHeaders();
    void stop(Outcome outcome, const QString &why);
    void replyFinished();
    void end(Outcome outcome, const QString &detail);
    void keep(const QByteArray &document, const QByteArray &tag);
    [[nodiscard]] QDate today() const;

    NoticeSource m_source;
    std::shared_ptr<const ShopClock> m_clock;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    /// Why the fetch was stopped before its end, and how it ends.
    std::optional<std::pair<Outcome, QString>> m_stopped;
    bool m_isConditional = false;
    QTimer m_timeLimit;
    QDateTime m_lastCheck;
    /// The kept copy's entity tag; empty where there is no good copy.
    QByteArray m_tag;
    QThreadPool m_writer;
};
