#include "services/notice_fetcher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using Outcome = NoticeFetcher::Outcome;

// One special day that closes at 15:00. Tests compare the end of the kept file with these exact
// bytes, the line break included, and one data row changes the closing time by searching for its
// text.
const char goodBody[] = R"({"version": 1, "special": [{"date": "2026-12-24", "branch": "both", "open": "09:00",
    "close": "15:00", "reason": {"en": "Christmas Eve"}}]})";

/// The site's answer to every path, or to one.
QJsonObject answer(int status, const QString &body, const QJsonObject &more = {})
{
    // The status and the body are set last, so they win over fields of the same name in `more`.
    QJsonObject answer = more;
    answer[u"status"_s] = status;
    answer[u"body"_s] = body;
    return answer;
}

/// A test site of notice_site.py, started for the test and ended with it.
class Site {
public:
    Site(const QString &folder, const QString &name, bool isStranger)
        : m_plan(QDir(folder).filePath(name + u".plan"_s))
        , m_log(QDir(folder).filePath(name + u".log"_s))
    {
        // Written before the server starts, so that it finds a plan from the beginning.
        plan({{u"*"_s, answer(200, QString::fromLatin1(goodBody))}});
        QStringList arguments{QStringLiteral(ZELVANO_SOURCE_DIR "/tests/support/notice_site.py"), u"serve"_s, folder,
                              m_plan, m_log};
        if (isStranger)
            arguments.append(u"--stranger"_s);
        m_server.start(u"/usr/bin/python3"_s, arguments);
        // The server prints "port " and its number once it is up: "port 40123" gives 40123 from
        // the sixth character on. If nothing comes within 30 s, or something else does, the port
        // stays 0 and initTestCase() stops the run.
        if (m_server.waitForReadyRead(30000)) {
            const QByteArray line = m_server.readLine().trimmed();
            if (line.startsWith("port "))
                m_port = line.mid(5).toInt();
        }
    }
    ~Site()
    {
        // Waiting after the kill makes sure that the process is gone before its QProcess is, which
        // would otherwise complain of a process still running.
        m_server.kill();
        m_server.waitForFinished();
    }

    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] QUrl url(const QString &path = u"/app/notices.json"_s) const
    {
        return QUrl(u"https://127.0.0.1:%1%2"_s.arg(m_port).arg(path));
    }
    // Replaces the whole plan. The server keeps running, and a test may change the plan between
    // two fetches, as redirects() does.
    void plan(const QJsonObject &plan) const
    {
        QFile file(m_plan);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QJsonDocument(plan).toJson());
    }
    /// The requests the site got, in order: each one's headers by name, and its path as ":path".
    [[nodiscard]] QList<QMap<QString, QString>> requests() const
    {
        // The log mixes two kinds of entries, requests with their headers and answers with the
        // bytes sent, so each reader picks out its own kind.
        QList<QMap<QString, QString>> requests;
        for (const QJsonObject &entry : entries()) {
            if (!entry.contains(u"headers"_s))
                continue;
            QMap<QString, QString> headers;
            // Each header is logged as a pair of name and value. A name that came twice would keep
            // its last value.
            for (const QJsonValue &pair : entry.value(u"headers"_s).toArray())
                headers.insert(pair.toArray().at(0).toString(), pair.toArray().at(1).toString());
            // No real header name begins with a colon, so the path cannot collide with one.
            headers.insert(u":path"_s, entry.value(u"path"_s).toString());
            requests.append(headers);
        }
        return requests;
    }
    /// How the answers ended: the body bytes each sent before it ended.
    [[nodiscard]] QList<qint64> sent() const
    {
        QList<qint64> sent;
        for (const QJsonObject &entry : entries()) {
            if (entry.contains(u"sent"_s))
                sent.append(entry.value(u"sent"_s).toInteger());
        }
        return sent;
    }
    // Without the log file entries() gives an empty list, so the next test counts its requests
    // from zero.
    void forget() const { QFile::remove(m_log); }

private:
    [[nodiscard]] QList<QJsonObject> entries() const
    {
        // The log is read anew at each call, which lets the tests poll it while the server is
        // still writing. A log that does not exist yet means no entries.
        QList<QJsonObject> entries;
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return entries;
        // One JSON object to a line. A line caught half written parses to an empty object, which
        // has neither headers nor a byte count, so requests() and sent() both pass over it.
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                entries.append(QJsonDocument::fromJson(line).object());
        }
        return entries;
    }

    QString m_plan;
    QString m_log;
    QProcess m_server;
    int m_port = 0;
};

// What one finished() signal carried: how the fetch ended and the explanation that came with it.
struct Ended {
    Outcome outcome = Outcome::Cancelled;
    QString detail;
};

} // namespace

/// Fetching the shop's document from a real HTTPS site on the loopback: what is sent, what is taken, what is refused
/// and kept, and the limits of time and size. The test process trusts the test run's authority through Qt's default
/// TLS configuration, as a program trusts the system's store; the program itself is checked against the system's
/// store in tests/desktop.
class TestNoticeFetcher : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void goodDocumentIsTakenAndKept();
    void keptCopyMakesTheRequestConditional();
    void answersThatBringNothing_data();
    void answersThatBringNothing();
    void largeBodiesAreCut_data();
    void largeBodiesAreCut();
    void slowSiteMeetsTheTimeLimit();
    void redirects();
    void untrustedCertificateIsRefused();
    void offlineAndPlainAddresses();
    void damagedKeptCopiesArePassedOver_data();
    void damagedKeptCopiesArePassedOver();
    void cancelledWhenItGoes();
    void checksAgainAfterAnHour();

private:
    [[nodiscard]] std::unique_ptr<NoticeFetcher> fetcher(const QUrl &url);
    Ended fetchOnce(NoticeFetcher &fetcher, int timeoutMs = 30000);
    [[nodiscard]] QByteArray keptBytes() const;

    // Holds the certificate, plans, logs and kept copies. It is declared before the sites, so it
    // is destroyed after them.
    QTemporaryDir m_dir;
    std::unique_ptr<Site> m_site;
    std::unique_ptr<Site> m_stranger;
    QString m_keptCopy;
    // What the clock takes as the time since its start. Tests move the time by writing to it,
    // forwards or back.
    qint64 m_elapsedMs = 0;
    std::shared_ptr<StartedShopClock> m_clock;
};

void TestNoticeFetcher::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess authority;
    // The authority comes before the sites: the script writes its files into the folder from which
    // the sites are then started.
    authority.start(u"/usr/bin/python3"_s,
                    {QStringLiteral(ZELVANO_SOURCE_DIR "/tests/support/notice_site.py"), u"authority"_s, m_dir.path()});
    QVERIFY(authority.waitForFinished(60000));
    QVERIFY2(authority.exitCode() == 0, authority.readAllStandardError().constData());
    m_site = std::make_unique<Site>(m_dir.path(), u"site"_s, false);
    m_stranger = std::make_unique<Site>(m_dir.path(), u"stranger"_s, true);
    // A port of 0 means that a site did not come up, and no later test could say anything useful.
    QVERIFY(m_site->port() > 0 && m_stranger->port() > 0);
    // The list of authorities is replaced, not added to, so the test's own is the only one
    // trusted. The setting is for the whole process and has to be made before the first
    // connection.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(m_dir.filePath(u"ca.pem"_s)));
    QSslConfiguration::setDefaultConfiguration(tls);
    // The clock calls the function each time it needs the elapsed time, so later writes to
    // m_elapsedMs count. It starts at 10:00 on 16 December 2026.
    m_clock = std::make_shared<StartedShopClock>(*ShopClock::parseShopTime(u"2026-12-16T10:00"_s),
                                                 [this] { return m_elapsedMs; });
}

void TestNoticeFetcher::cleanupTestCase()
{
    // Stops both servers while their folder still exists.
    m_site.reset();
    m_stranger.reset();
}

void TestNoticeFetcher::init()
{
    // The quotes belong to the tag, as HTTP writes it, so they are in the plan and in the header
    // that the tests expect back.
    m_site->plan({{u"*"_s, answer(200, QString::fromLatin1(goodBody), {{u"etag"_s, u"\"v1\""_s}})}});
    m_site->forget();
    m_stranger->forget();
    // A folder of its own for each case.
    const QString name = QString::fromLatin1(QTest::currentTestFunction()) + u'-' +
                         QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(u"\\W"_s), u"_"_s);
    // The row "10 MB, said" of largeBodiesAreCut gives
    // cache/largeBodiesAreCut-10_MB__said/notices.json. The folder is not made here, so the
    // fetcher has to make it, and a test that puts a file there itself makes it first.
    m_keptCopy = m_dir.filePath(u"cache/%1/notices.json"_s.arg(name));
    m_elapsedMs = 0;
}

// Fetchers made within one test share the path and the clock, so a second one acts as a later
// start of the app.
std::unique_ptr<NoticeFetcher> TestNoticeFetcher::fetcher(const QUrl &url)
{
    return std::make_unique<NoticeFetcher>(NoticeSource{url, m_keptCopy}, m_clock);
}

Ended TestNoticeFetcher::fetchOnce(NoticeFetcher &fetcher, int timeoutMs)
{
    // The spy has to exist before fetch() is called, since a fetch may end inside that call.
    QSignalSpy finished(&fetcher, &NoticeFetcher::finished);
    fetcher.fetch();
    // If the signal came during fetch(), wait() would wait for a second one, so the spy is looked
    // at first. After a timeout the result carries a text of its own, which shows in the failed
    // comparison.
    if (finished.isEmpty() && !finished.wait(timeoutMs))
        return {Outcome::Cancelled, u"no end within the test's time"_s};
    return {finished.first().at(0).value<Outcome>(), finished.first().at(1).toString()};
}

QByteArray TestNoticeFetcher::keptBytes() const
{
    // A missing file and an empty one both give no bytes; where the difference matters the tests
    // ask QFile::exists().
    QFile file(m_keptCopy);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestNoticeFetcher::goodDocumentIsTakenAndKept()
{
    const auto fetching = fetcher(m_site->url());
    QSignalSpy arrived(fetching.get(), &NoticeFetcher::documentArrived);
    QSignalSpy kept(fetching.get(), &NoticeFetcher::keptCopyWritten);
    const Ended ended = fetchOnce(*fetching);
    QCOMPARE(ended.outcome, Outcome::New);
    QCOMPARE(arrived.size(), 1);
    const auto document = arrived.first().first().value<NoticeDocument>();
    QCOMPARE(document.specialDays.size(), 1);
    QCOMPARE(document.specialDays.first().closes, QTime(15, 0));
    // wait() counts signals from now on, so the copy has to be reported as written after
    // finished(), not before it.
    QVERIFY(kept.wait(10000));
    QVERIFY(kept.first().first().toBool());
    // The kept file has a header of its own before the document, so just its end is compared.
    QVERIFY(keptBytes().endsWith(goodBody));

    // What the request says: the app's name and version and what it reads, alike from every copy of the app.
    const QList<QMap<QString, QString>> requests = m_site->requests();
    QCOMPARE(requests.size(), 1);
    // Each expected header is taken out of the copy as it is checked. The last comparison is with
    // an empty map, so one header more than these fails the test.
    QMap<QString, QString> headers = requests.first();
    QCOMPARE(headers.take(u":path"_s), u"/app/notices.json"_s);
    QCOMPARE(headers.take(u"Host"_s), u"127.0.0.1:%1"_s.arg(m_site->port()));
    QCOMPARE(headers.take(u"User-Agent"_s), u"Zelvano/2.0.0"_s);
    QCOMPARE(headers.take(u"Accept"_s), u"application/json"_s);
    QCOMPARE(headers.take(u"Accept-Language"_s), u"nl, en"_s);
    QCOMPARE(headers.take(u"Accept-Encoding"_s), u"identity"_s);
    QCOMPARE(headers.take(u"Connection"_s), u"Keep-Alive"_s);
    QCOMPARE(headers, (QMap<QString, QString>()));
}

void TestNoticeFetcher::keptCopyMakesTheRequestConditional()
{
    // The site sets a cookie with its answer; the app never sends one back.
    m_site->plan(
        {{u"*"_s, answer(200, QString::fromLatin1(goodBody),
                         {{u"etag"_s, u"\"v1\""_s}, {u"headers"_s, QJsonObject{{u"Set-Cookie"_s, u"id=42"_s}}}})}});
    {
        // The braces end this fetcher before the next one begins, so nothing but the file passes
        // between them.
        const auto first = fetcher(m_site->url());
        QSignalSpy kept(first.get(), &NoticeFetcher::keptCopyWritten);
        QCOMPARE(fetchOnce(*first).outcome, Outcome::New);
        QVERIFY(kept.wait(10000));
        // Again with the same fetcher: the tag of the copy it kept, and 304.
        QCOMPARE(fetchOnce(*first).outcome, Outcome::Unchanged);
    }
    const QByteArray kept = keptBytes();
    // A later start reads the kept copy first, and asks for a newer one only.
    const auto later = fetcher(m_site->url());
    // This fetcher has asked the site nothing yet, so the tag in its request below can come from
    // nowhere but the kept file.
    const std::optional<NoticeDocument> document = later->readKeptCopy();
    QVERIFY(document.has_value());
    QCOMPARE(document->specialDays.size(), 1);
    QSignalSpy arrived(later.get(), &NoticeFetcher::documentArrived);
    QCOMPARE(fetchOnce(*later).outcome, Outcome::Unchanged);
    QVERIFY(arrived.isEmpty());
    // An answer of 304 leaves the file as it was, byte for byte.
    QCOMPARE(keptBytes(), kept);

    const QList<QMap<QString, QString>> requests = m_site->requests();
    // The first request had no copy to go by, the second came from the same fetcher, and the third
    // from the later one, which read the file.
    QCOMPARE(requests.size(), 3);
    QVERIFY(!requests.at(0).contains(u"If-None-Match"_s));
    QCOMPARE(requests.at(1).value(u"If-None-Match"_s), u"\"v1\""_s);
    QCOMPARE(requests.at(2).value(u"If-None-Match"_s), u"\"v1\""_s);
    for (const auto &headers : requests)
        QVERIFY(!headers.contains(u"Cookie"_s));
}

void TestNoticeFetcher::answersThatBringNothing_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("detail");
    const QString body = QString::fromLatin1(goodBody);
    QTest::newRow("404") << answer(404, u"not here"_s, {{u"type"_s, u"text/plain"_s}}) << Outcome::Failed
                         << u"the site answered 404 Not Found"_s;
    QTest::newRow("500") << answer(500, u"oops"_s, {{u"type"_s, u"text/plain"_s}}) << Outcome::Failed
                         << u"the site answered 500 Internal Server Error"_s;
    QTest::newRow("204, nothing") << answer(204, {}) << Outcome::Failed << u"the site answered 204 No Content"_s;
    QTest::newRow("a web page") << answer(200, body, {{u"type"_s, u"text/html; charset=utf-8"_s}}) << Outcome::Refused
                                << u"the answer is not JSON but text/html"_s;
    // The empty type makes the site's answer one without a type, and that is refused just as a
    // wrong type is.
    QTest::newRow("no type") << answer(200, body, {{u"type"_s, QString()}}) << Outcome::Refused
                             << u"the answer is not JSON but of no type"_s;
    // The text is 14 characters long, so the error is reported at column 15, where it breaks off.
    QTest::newRow("broken JSON") << answer(200, u"{\"version\": 1,"_s) << Outcome::Refused
                                 << u"the document is not JSON: unterminated object at line 1, column 15"_s;
    // sliced(0) makes a copy for replace() to work on, because replace() changes the string in
    // place and `body` is const.
    QTest::newRow("a rule broken") << answer(200, body.sliced(0).replace(u"15:00"_s, u"17:10"_s)) << Outcome::Refused
                                   << u"special[0].close: 17:10 is not on the quarter hour"_s;
    // The type is compared without regard to case, and the charset after the semicolon does not
    // count.
    QTest::newRow("JSON with its charset")
        << answer(200, body, {{u"type"_s, u"Application/JSON; charset=utf-8"_s}}) << Outcome::New << QString();
    // A 304 to a request that asked for no such thing brings nothing either.
    QTest::newRow("304 unasked") << answer(304, {}) << Outcome::Failed << u"the site answered 304 Not Modified"_s;
}

void TestNoticeFetcher::answersThatBringNothing()
{
    QFETCH(QJsonObject, answer);
    QFETCH(Outcome, outcome);
    QFETCH(QString, detail);
    m_site->plan({{u"*"_s, answer}});
    const auto fetching = fetcher(m_site->url());
    // QTest fails the test if an expected message does not come, so this also demands the warning
    // for each refused answer. It must be set before the fetch.
    if (outcome == Outcome::Refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Refused the shop's notices from "_s));
    QSignalSpy arrived(fetching.get(), &NoticeFetcher::documentArrived);
    const Ended ended = fetchOnce(*fetching);
    QCOMPARE(ended.outcome, outcome);
    QCOMPARE(ended.detail, detail);
    QCOMPARE(arrived.size(), outcome == Outcome::New ? 1 : 0);
    // The copy is written after finished(), so a short wait gives a mistaken write the time to
    // show.
    if (outcome != Outcome::New) {
        // Nothing kept either.
        QTest::qWait(50);
        QVERIFY(!QFile::exists(m_keptCopy));
    }
}

void TestNoticeFetcher::largeBodiesAreCut_data()
{
    QTest::addColumn<bool>("hasLength");
    QTest::addColumn<QString>("detail");
    // With a stated length the fetcher can refuse by that number and quote it. In the next row no
    // length is given, so the limit shows while the bytes come in, and the message has no total.
    QTest::newRow("10 MB, said") << true << u"the document is 10485760 bytes long; at most 64 KiB"_s;
    QTest::newRow("10 MB, unsaid") << false << u"the document is larger than 64 KiB"_s;
}

void TestNoticeFetcher::largeBodiesAreCut()
{
    QFETCH(bool, hasLength);
    QFETCH(QString, detail);
    // 10485760 bytes, the number in the first row's message. The body stays empty in the plan,
    // which gives the site a size instead.
    constexpr qint64 tenMegabytes = 10 * 1024 * 1024;
    m_site->plan({{u"*"_s, answer(200, {}, {{u"size"_s, tenMegabytes}, {u"length"_s, hasLength}})}});
    const auto fetching = fetcher(m_site->url());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Refused the shop's notices from "_s));
    const Ended ended = fetchOnce(*fetching);
    QCOMPARE(ended.outcome, Outcome::Refused);
    QCOMPARE(ended.detail, detail);
    // The site could not send it all: the app stopped reading, and hung up.
    QTRY_COMPARE_WITH_TIMEOUT(m_site->sent().size(), 1, 20000);
    // Buffers on the way can take more than the 64 KiB the app allows, so the test asks just that
    // the site did not get rid of the whole 10 MB.
    QVERIFY2(m_site->sent().first() < tenMegabytes, qPrintable(QString::number(m_site->sent().first())));
}

void TestNoticeFetcher::slowSiteMeetsTheTimeLimit()
{
    // Two slow sites at once: one that does not answer for 30 s, and one whose every byte comes in time but whose whole
    // answer does not (the limit is the whole exchange's).
    m_site->plan({{u"/silent.json"_s, answer(200, QString::fromLatin1(goodBody), {{u"delay"_s, 30}})},
                  {u"/trickle.json"_s, answer(200, QString::fromLatin1(goodBody), {{u"trickle"_s, 0.5}})}});
    // Both fetchers have the same path for their copy, which does no harm here, as neither gets a
    // document to keep.
    const auto silent = fetcher(m_site->url(u"/silent.json"_s));
    const auto trickle = fetcher(m_site->url(u"/trickle.json"_s));
    QSignalSpy silentEnded(silent.get(), &NoticeFetcher::finished);
    QSignalSpy trickleEnded(trickle.get(), &NoticeFetcher::finished);
    // While the app waits, its event loop runs on: a timer of 50 ms keeps coming.
    QElapsedTimer since;
    since.start();
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer beat;
    beat.setInterval(50);
    connect(&beat, &QTimer::timeout, this, [&] {
        // The longest time between two beats: beats at 50, 100 and 400 ms leave 300. `last` starts
        // at 0, so a delay before the first beat counts too.
        longestGap = std::max(longestGap, since.elapsed() - last);
        last = since.elapsed();
    });
    // The timer starts before the fetches, so a fetch() that held up the loop itself would show as
    // a gap.
    beat.start();
    silent->fetch();
    trickle->fetch();
    // Both fetches run side by side, so the wait is about one time limit and not two; 30 s leave
    // room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(silentEnded.size() == 1 && trickleEnded.size() == 1, 30000);
    beat.stop();
    for (QSignalSpy *ended : {&silentEnded, &trickleEnded}) {
        QCOMPARE(ended->first().at(0).value<Outcome>(), Outcome::Failed);
        QCOMPARE(ended->first().at(1).toString(), u"no whole answer within 10 s"_s);
    }
    // The clock was started before the fetches, so an end before the full limit would show here.
    QVERIFY(since.elapsed() >= NoticeFetcher::timeLimitMs);
    // A loop held up by the fetch would miss the whole wait.
    QVERIFY2(longestGap < NoticeFetcher::timeLimitMs / 2, qPrintable(QString::number(longestGap)));
}

void TestNoticeFetcher::redirects()
{
    // On the same site, to another path: followed.
    m_site->plan(
        {{u"/app/notices.json"_s, answer(302, {}, {{u"headers"_s, QJsonObject{{u"Location"_s, u"/app/v2.json"_s}}}})},
         {u"/app/v2.json"_s, answer(200, QString::fromLatin1(goodBody))}});
    // The temporary fetcher lives until the whole statement is done, which is long enough for
    // fetchOnce() to return.
    QCOMPARE(fetchOnce(*fetcher(m_site->url())).outcome, Outcome::New);
    // One request met the redirect and one followed it.
    QCOMPARE(m_site->requests().size(), 2);
    QCOMPARE(m_site->requests().last().value(u":path"_s), u"/app/v2.json"_s);

    // To another host (here the same address on another port, another origin): refused, and never asked.
    const QString elsewhere = m_stranger->url().toString();
    m_site->plan({{u"*"_s, answer(302, {}, {{u"headers"_s, QJsonObject{{u"Location"_s, elsewhere}}}})}});
    const Ended ended = fetchOnce(*fetcher(m_site->url()));
    QCOMPARE(ended.outcome, Outcome::Failed);
    // The detail matters here: the stranger's certificate is not trusted, so a fetcher that did
    // follow would leave the stranger's log empty as well.
    QCOMPARE(ended.detail, u"the site redirects to another host or to plain HTTP, which the app does not follow"_s);
    QVERIFY(m_stranger->requests().isEmpty());
    // Nor to plain HTTP.
    m_site->plan(
        {{u"*"_s, answer(301, {},
                         {{u"headers"_s, QJsonObject{{u"Location"_s, u"http://127.0.0.1:%1/app/notices.json"_s.arg(
                                                                         m_site->port())}}}})}});
    QCOMPARE(fetchOnce(*fetcher(m_site->url())).outcome, Outcome::Failed);
}

void TestNoticeFetcher::untrustedCertificateIsRefused()
{
    const auto fetching = fetcher(m_stranger->url());
    QSignalSpy arrived(fetching.get(), &NoticeFetcher::documentArrived);
    const Ended ended = fetchOnce(*fetching);
    QCOMPARE(ended.outcome, Outcome::Failed);
    // The exact wording belongs to the TLS library, so just this part of it is looked for.
    QVERIFY2(ended.detail.contains(u"SSL"_s), qPrintable(ended.detail));
    QVERIFY(arrived.isEmpty());
    // The connection fails during the handshake, before a request has been sent.
    QVERIFY(m_stranger->requests().isEmpty());
}

void TestNoticeFetcher::offlineAndPlainAddresses()
{
    // Nothing listens: a quick failure, and the kept copy still serves.
    {
        // Puts a good copy in place for the offline fetcher below, which has another address but
        // the same path.
        const auto first = fetcher(m_site->url());
        QSignalSpy kept(first.get(), &NoticeFetcher::keptCopyWritten);
        QCOMPARE(fetchOnce(*first).outcome, Outcome::New);
        QVERIFY(kept.wait(10000));
    }
    // Lets the system choose a free port and gives it up again, so that a connection to it is
    // refused at once and does not run into the time limit.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const auto offline = fetcher(QUrl(u"https://127.0.0.1:%1/app/notices.json"_s.arg(port)));
    QVERIFY(offline->readKeptCopy().has_value());
    const Ended ended = fetchOnce(*offline);
    QCOMPARE(ended.outcome, Outcome::Failed);
    QCOMPARE(ended.detail, u"Connection refused"_s);
    // The failed fetch has left the kept copy alone.
    QVERIFY(keptBytes().endsWith(goodBody));

    // An address that is not https is never asked.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Refused the shop's notices from "_s));
    const Ended plain = fetchOnce(*fetcher(QUrl(u"http://127.0.0.1:%1/app/notices.json"_s.arg(m_site->port()))));
    QCOMPARE(plain.outcome, Outcome::Refused);
    QCOMPARE(plain.detail, u"the address is not an https address"_s);
}

void TestNoticeFetcher::damagedKeptCopiesArePassedOver_data()
{
    QTest::addColumn<QByteArray>("copy");
    QTest::addColumn<QString>("why");
    // The length is given because the first byte is zero, where a QByteArray made from a plain C
    // string would end.
    QTest::newRow("garbage") << QByteArray("\x00\x01garbage", 9) << u"it is damaged"_s;
    // A kept copy is a first line, header lines if there are some, an empty line and the document.
    // Here the empty line is missing, so the header has no end.
    QTest::newRow("cut short") << QByteArray("Zelvano notices 1\nETag: \"v1\"") << u"it is damaged"_s;
    QTest::newRow("a strange header") << QByteArray("Zelvano notices 1\nX: y\n\n{\"version\": 1}")
                                      << u"it is damaged"_s;
    // The form of the copy is right but its document breaks a rule, so the reason is the document
    // reader's own.
    QTest::newRow("a broken document") << QByteArray("Zelvano notices 1\n\n{\"version\": 2}")
                                       << u"version: is 2; this app reads version 1"_s;
    // 70000 blanks are more than the 65536 bytes a document may have, so the copy is refused for
    // its size.
    QTest::newRow("too large") << QByteArray("Zelvano notices 1\n\n") + QByteArray(70000, ' ')
                               << u"it is larger than a kept copy can be"_s;
}

void TestNoticeFetcher::damagedKeptCopiesArePassedOver()
{
    QFETCH(QByteArray, copy);
    QFETCH(QString, why);
    // init() chose the path without making its folder.
    QVERIFY(QDir().mkpath(QFileInfo(m_keptCopy).absolutePath()));
    QFile file(m_keptCopy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(copy);
    // Closing writes the bytes out before the fetcher reads the file.
    file.close();
    const auto fetching = fetcher(m_site->url());
    // The full text is expected, with the path and the reason, so each row has to be passed over
    // for its own reason.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(u"Passed over the kept copy of the shop's notices %1 - %2"_s.arg(m_keptCopy, why)));
    QVERIFY(!fetching->readKeptCopy().has_value());
    // The next good document replaces it, with an unconditional request.
    QSignalSpy kept(fetching.get(), &NoticeFetcher::keptCopyWritten);
    // A copy that could not be used does not stand in the way of a fetch, and its tag is not sent
    // along, as the next check shows.
    QCOMPARE(fetchOnce(*fetching).outcome, Outcome::New);
    QVERIFY(!m_site->requests().first().contains(u"If-None-Match"_s));
    QVERIFY(kept.wait(10000));
    QVERIFY(fetching->readKeptCopy().has_value());
}

void TestNoticeFetcher::cancelledWhenItGoes()
{
    // A pipe where the copy is kept is not read (it would wait for ever).
    QVERIFY(QDir().mkpath(QFileInfo(m_keptCopy).absolutePath()));
    QVERIFY(mkfifo(QFile::encodeName(m_keptCopy).constData(), 0600) == 0);
    auto fetching = fetcher(m_site->url());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u" - it is not a regular file$"_s));
    QVERIFY(!fetching->readKeptCopy().has_value());
    // The pipe has to go, or the last check of this test would find it in the place of a kept
    // copy.
    QVERIFY(QFile::remove(m_keptCopy));

    m_site->plan({{u"*"_s, answer(200, QString::fromLatin1(goodBody), {{u"delay"_s, 30}})}});
    QSignalSpy finished(fetching.get(), &NoticeFetcher::finished);
    fetching->fetch();
    QVERIFY(fetching->isFetching());
    // Once the request is in the log the site has it and is waiting out its 30 s, so the fetcher
    // is sure to go in the middle of an exchange.
    QTRY_COMPARE_WITH_TIMEOUT(m_site->requests().size(), 1, 10000);
    // The fetcher goes while the site still thinks: the fetch ends there, nothing is kept.
    fetching.reset();
    // The signal is sent while the fetcher is being destroyed. The spy is an object of its own and
    // keeps what it recorded.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<Outcome>(), Outcome::Cancelled);
    QVERIFY(!QFile::exists(m_keptCopy));
}

void TestNoticeFetcher::checksAgainAfterAnHour()
{
    const auto fetching = fetcher(m_site->url());
    // A fetcher that has not fetched anything yet counts as stale.
    fetching->fetchIfStale();
    QTRY_VERIFY_WITH_TIMEOUT(!fetching->isFetching(), 10000);
    QCOMPARE(m_site->requests().size(), 1);
    // Within the hour: nothing.
    m_elapsedMs = NoticeFetcher::recheckAfterMs;
    // The clock stood at 0 during the first fetch, so its age is now exactly the limit, which is
    // still fresh. One millisecond more, below, makes it stale.
    fetching->fetchIfStale();
    QVERIFY(!fetching->isFetching());
    // Past it: again.
    m_elapsedMs = NoticeFetcher::recheckAfterMs + 1;
    fetching->fetchIfStale();
    QVERIFY(fetching->isFetching());
    QTRY_VERIFY_WITH_TIMEOUT(!fetching->isFetching(), 10000);
    QCOMPARE(m_site->requests().size(), 2);
    // A clock set back counts as stale.
    m_elapsedMs = 0;
    // The last fetch was at the limit plus 1 ms and the clock now says 0, so its age is negative.
    // Taken as fresh, it would hold back the next check until the clock had caught up.
    fetching->fetchIfStale();
    QVERIFY(fetching->isFetching());
    QTRY_VERIFY_WITH_TIMEOUT(!fetching->isFetching(), 10000);
}

// The core application is enough: it gives the event loop that the network, the timers and the
// processes need.
QTEST_GUILESS_MAIN(TestNoticeFetcher)
#include "tst_notice_fetcher.moc"
