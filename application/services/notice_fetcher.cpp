#include "services/notice_fetcher.h"

#include "logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <build_settings.h>
#include <tavrin/printable.h>

using namespace Qt::StringLiterals;

namespace {

// The kept copy: a first line that says what the file is, the document's entity tag, an empty line and the
// document as the site sent it.
constexpr QByteArrayView keptCopyMark = "Zelvano notices 1\n";
constexpr QByteArrayView tagField = "ETag: ";
// The header of a kept copy is a few hundred bytes.
constexpr qint64 maxKeptCopyBytes = NoticeDocument::maxBytes + 1024;
constexpr qsizetype maxTagBytes = 256;

/// A jar that keeps no cookie and offers none, whatever the site sets.
class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    [[nodiscard]] QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

/// Whether `tag` is an entity tag as HTTP writes one (`"…"` or `W/"…"`, visible ASCII), short enough to keep: it is
/// sent back as a header, so nothing else may pass.
bool isEntityTag(const QByteArray &tag)
{
    static const QRegularExpression form(u"^(W/)?\"[\\x21\\x23-\\x7E]*\"$"_s);
    return tag.size() <= maxTagBytes && form.match(QString::fromLatin1(tag)).hasMatch();
}

/// The media type of a Content-Type header, without its parameters, in lower case.
QByteArray mediaType(const QByteArray &contentType)
{
    const qsizetype semicolon = contentType.indexOf(';');
    return (semicolon < 0 ? contentType : contentType.left(semicolon)).trimmed().toLower();
}

QString firstProblems(const QList<NoticeProblem> &problems)
{
    constexpr int told = 3;
    QStringList lines;
    for (qsizetype i = 0; i < problems.size() && i < told; ++i)
        lines.append(problems.at(i).toString());
    QString text = lines.join(u"; "_s);
    if (problems.size() > told)
        text += u" (and %1 more)"_s.arg(problems.size() - told);
    return text;
}

/// Writes the kept copy in one step: a new file beside the old one, renamed over it once it is whole.
bool writeKeptCopy(const QString &path, const QByteArray &document, const QByteArray &tag, QString &why)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        why = u"cannot make its folder"_s;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
        return false;
    }
    QByteArray bytes = keptCopyMark.toByteArray();
    if (!tag.isEmpty())
        bytes += tagField.toByteArray() + tag + '\n';
    bytes += '\n' + document;
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        why = file.errorString();
        return false;
    }
    return true;
}

} // namespace

NoticeFetcher::NoticeFetcher(NoticeSource source, std::shared_ptr<const ShopClock> clock, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_clock(std::move(clock))
{
    m_timeLimit.setSingleShot(true);
    m_timeLimit.setTimerType(Qt::PreciseTimer);
    // The limit is the network's, in real time: a slow site takes as long in a preview as for a person.
    m_timeLimit.setInterval(timeLimitMs);
    connect(&m_timeLimit, &QTimer::timeout, this,
            [this] { stop(Outcome::Failed, u"no whole answer within %1 s"_s.arg(timeLimitMs / 1000)); });
    m_writer.setMaxThreadCount(1);
}

NoticeFetcher::~NoticeFetcher()
{
    cancel();
    m_writer.waitForDone();
}

QByteArray NoticeFetcher::userAgent()
{
    return QByteArrayLiteral("Zelvano/") + BuildSettings::version;
}

QString NoticeFetcher::defaultKeptCopy()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/notices.json"_s;
}

QDate NoticeFetcher::today() const
{
    return m_clock->now().toTimeZone(ShopClock::timeZone()).date();
}

std::optional<NoticeDocument> NoticeFetcher::readKeptCopy()
{
    m_tag.clear();
    const QString path = m_source.keptCopy;
    const auto passOver = [&path](const QString &why) {
        qCWarning(lcNotices).noquote() << "Passed over the kept copy of the shop's notices" << tavrin::printable(path)
                                       << "-" << why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile())
        return passOver(u"it is not a regular file"_s);
    if (info.size() > maxKeptCopyBytes)
        return passOver(u"it is larger than a kept copy can be"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return passOver(file.errorString());
    const QByteArray bytes = file.read(maxKeptCopyBytes + 1);
    if (!bytes.startsWith(keptCopyMark))
        return passOver(u"it is damaged"_s);
    // The header's lines, up to the empty line before the document.
    QByteArray tag;
    qsizetype at = keptCopyMark.size();
    for (;;) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return passOver(u"it is damaged"_s);
        const QByteArray line = bytes.mid(at, end - at);
        at = end + 1;
        if (line.isEmpty())
            break;
        if (!line.startsWith(tagField) || !isEntityTag(line.mid(tagField.size())))
            return passOver(u"it is damaged"_s);
        tag = line.mid(tagField.size());
    }
    const NoticeReading reading = readNoticeDocument(bytes.mid(at), today());
    if (!reading.isGood())
        return passOver(tavrin::printable(firstProblems(reading.problems)));
    m_tag = tag;
    return reading.document;
}

void NoticeFetcher::fetch()
{
    if (m_reply)
        return;
    m_lastCheck = m_clock->now();
    if (m_source.url.scheme() != u"https"_s || m_source.url.host().isEmpty()) {
        end(Outcome::Refused, u"the address is not an https address"_s);
        return;
    }
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        m_manager->setCookieJar(new NoCookies(m_manager));
    }
    QNetworkRequest request(m_source.url);
    // A redirect may change the path, never the scheme, the host or the port.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // What every copy of the app sends alike: its name and version, the languages the document holds, and no
    // compressed body (whose size says nothing of what it unpacks to).
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Accept-Language", "nl, en");
    request.setRawHeader("Accept-Encoding", "identity");
    m_isConditional = !m_tag.isEmpty();
    if (m_isConditional)
        request.setRawHeader("If-None-Match", m_tag);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);

    m_body.clear();
    m_stopped.reset();
    m_reply = m_manager->get(request);
    // Qt holds no more than one byte past the limit for us, however fast the site sends.
    m_reply->setReadBufferSize(NoticeDocument::maxBytes + 1);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &NoticeFetcher::checkHeaders);
    connect(m_reply, &QIODevice::readyRead, this, &NoticeFetcher::readAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &NoticeFetcher::replyFinished);
    m_timeLimit.start();
}

void NoticeFetcher::fetchIfStale()
{
    const QDateTime now = m_clock->now();
    // A clock set back counts as stale too.
    if (!m_lastCheck.isValid() || now < m_lastCheck || m_lastCheck.msecsTo(now) > recheckAfterMs)
        fetch();
}

void NoticeFetcher::cancel()
{
    if (m_reply)
        stop(Outcome::Cancelled, u"cancelled"_s);
}

void NoticeFetcher::checkHeaders()
{
    if (!m_reply || m_stopped)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > NoticeDocument::maxBytes) {
        stop(Outcome::Refused, u"the document is %1 bytes long; at most 64 KiB"_s.arg(length.toLongLong()));
        return;
    }
    const QByteArray type = mediaType(m_reply->rawHeader("Content-Type"));
    if (type != "application/json")
        stop(Outcome::Refused,
             u"the answer is not JSON but %1"_s.arg(type.isEmpty() ? u"of no type"_s : QString::fromLatin1(type)));
}

void NoticeFetcher::readAvailable()
{
    if (!m_reply || m_stopped)
        return;
    m_body += m_reply->read(NoticeDocument::maxBytes + 1 - m_body.size());
    if (m_body.size() > NoticeDocument::maxBytes)
        stop(Outcome::Refused, u"the document is larger than 64 KiB"_s);
}

void NoticeFetcher::stop(Outcome outcome, const QString &why)
{
    m_stopped = std::pair{outcome, why};
    // finished() follows at once, and ends the fetch there.
    m_reply->abort();
}

void NoticeFetcher::replyFinished()
{
    m_timeLimit.stop();
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (m_stopped) {
        const auto [outcome, why] = *m_stopped;
        m_stopped.reset();
        end(outcome, why);
        return;
    }
    m_body += reply->read(NoticeDocument::maxBytes + 1 - m_body.size());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError && status < 400) {
        end(Outcome::Failed, reply->error() == QNetworkReply::InsecureRedirectError
                                 ? u"the site redirects to another host or to plain HTTP, which the app does not "
                                   u"follow"_s
                                 : reply->errorString());
        return;
    }
    if (status == 304 && m_isConditional) {
        end(Outcome::Unchanged, {});
        return;
    }
    if (status != 200) {
        const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        end(Outcome::Failed, u"the site answered %1 %2"_s.arg(status).arg(phrase).trimmed());
        return;
    }
    if (m_body.size() > NoticeDocument::maxBytes) {
        end(Outcome::Refused, u"the document is larger than 64 KiB"_s);
        return;
    }
    const NoticeReading reading = readNoticeDocument(m_body, today());
    if (!reading.isGood()) {
        end(Outcome::Refused, firstProblems(reading.problems));
        return;
    }
    const QByteArray tag = reply->rawHeader("ETag");
    keep(m_body, isEntityTag(tag) ? tag : QByteArray());
    emit documentArrived(reading.document);
    end(Outcome::New, {});
}

void NoticeFetcher::end(Outcome outcome, const QString &detail)
{
    m_body.clear();
    const QString where = tavrin::printable(m_source.url.toDisplayString());
    if (outcome == Outcome::Refused) {
        qCWarning(lcNotices).noquote() << "Refused the shop's notices from" << where << "-" << tavrin::printable(detail)
                                       << "- the app keeps what it showed";
    } else if (outcome == Outcome::Failed) {
        // Being offline is the ordinary case of a phone or a laptop, not worth a line at every start: said when
        // asked (QT_LOGGING_RULES=zelvano.notices.debug=true).
        qCDebug(lcNotices).noquote() << "Could not fetch the shop's notices from" << where << "-"
                                     << tavrin::printable(detail) << "- the app keeps what it showed";
    }
    emit finished(outcome, detail);
}

void NoticeFetcher::keep(const QByteArray &document, const QByteArray &tag)
{
    m_tag = tag;
    const QString path = m_source.keptCopy;
    m_writer.start([this, path, document, tag] {
        QString why;
        const bool isWritten = writeKeptCopy(path, document, tag, why);
        if (!isWritten) {
            qCWarning(lcNotices).noquote() << "Cannot keep a copy of the shop's notices in" << tavrin::printable(path)
                                           << "-" << tavrin::printable(why);
        }
        // The fetcher waits for this thread before it goes, so the call finds it.
        QMetaObject::invokeMethod(
            this, [this, isWritten] { emit keptCopyWritten(isWritten); }, Qt::QueuedConnection);
    });
}
