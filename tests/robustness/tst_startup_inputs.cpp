// The zelvano program started with bad input: malformed options, device languages it has no texts for, a damaged
// program folder and a desktop without its services. Every case ends the way the program promises: it starts on a
// fallback, or it refuses with one line saying why. It never dies of a signal and never hangs.
#include "folder_watch.h"
#include "hostile_bus.h"
#include "program_run.h"
#include "scene_dump.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace scene_dump;

namespace {

// A start takes a second or two; only a hang comes near this.
constexpr int hangTimeoutMs = 60000;

// What the program refuses a bad option value with: the reason, then this hint.
constexpr QByteArrayView helpHint = "Try 'zelvano --help'.";

using Run = ProgramRun;

// What is wrong with the way a run ended, or an empty string: it ends by itself and not by a signal.
QByteArray endingProblem(const Run &run)
{
    if (!run.started)
        return run.err;
    if (!run.finished)
        return "still running after " + QByteArray::number(hangTimeoutMs / 1000) + " s; stderr: " + run.err;
    if (run.crashed)
        return "ended by a signal; stderr: " + run.err;
    return {};
}

QList<QByteArray> lines(const QByteArray &text)
{
    QList<QByteArray> result = text.split('\n');
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// An environment with changes applied in order: "NAME=value" sets a variable, "-NAME" removes it.
QProcessEnvironment changedEnvironment(QProcessEnvironment environment, const QStringList &changes)
{
    for (const QString &change : changes) {
        if (change.startsWith(u'-')) {
            environment.remove(change.mid(1));
        } else {
            const qsizetype equals = change.indexOf(u'=');
            environment.insert(change.left(equals), change.mid(equals + 1));
        }
    }
    return environment;
}

bool showsText(const QJsonObject &scene, const QString &text)
{
    return !itemsWhere(scene, u"text"_s, text).isEmpty();
}

// The navigation labels of the iOS tab bar, the shell that shows all four in every width.
const QStringList english{u"Home"_s, u"Showroom"_s, u"Work"_s, u"Company"_s};
const QStringList dutch{u"Home"_s, u"Showroom"_s, u"Werken"_s, u"Bedrijf"_s};

// The page background right of the content, as the Windows look draws it.
const QColor lightBackground(0xFFFCFCFF);
const QColor darkBackground(0xFF131313);

} // namespace

/// The desktop portal's settings, answering every Read with a colour scheme after a pause. It lives on a thread of
/// its own, as the test waits for the program meanwhile.
class LatePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    /// `beforeReply` runs on the portal's thread just before each answer goes out.
    LatePortal(const QDBusConnection &bus, uint scheme, int delayMs, std::function<void()> beforeReply)
        : m_bus(bus)
        , m_scheme(scheme)
        , m_delayMs(delayMs)
        , m_beforeReply(std::move(beforeReply))
    {}

public slots:
    Q_SCRIPTABLE QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        Q_UNUSED(nameSpace);
        Q_UNUSED(key);
        setDelayedReply(true);
        // Wrapped twice, as the portal sends it.
        const QDBusMessage reply =
            message().createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(m_scheme)))));
        QTimer::singleShot(m_delayMs, this, [this, reply] {
            if (m_beforeReply)
                m_beforeReply();
            m_bus.send(reply);
        });
        return {};
    }

private:
    QDBusConnection m_bus;
    uint m_scheme;
    int m_delayMs;
    std::function<void()> m_beforeReply;
};

/// A session bus of the test's own: dbus-daemon without service files, so that nothing can be started on it, the
/// portal included; on it, when asked, the portal's settings (LatePortal) on a thread of their own.
class PrivateSessionBus {
public:
    /// Starts the daemon with its socket and configuration in `folder`; `address()` is empty when it did not start.
    explicit PrivateSessionBus(const QString &folder)
    {
        const QString program = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        QFile config(folder + u"/bus.conf"_s);
        if (program.isEmpty() || !config.open(QIODevice::WriteOnly))
            return;
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:path=" +
                     QFile::encodeName(folder + u"/bus"_s) +
                     "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        m_daemon.setProgram(program);
        m_daemon.setArguments({u"--config-file="_s + config.fileName(), u"--nofork"_s, u"--print-address=1"_s});
        m_daemon.setStandardErrorFile(QProcess::nullDevice());
        m_daemon.start();
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(hangTimeoutMs))
            m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    }

    ~PrivateSessionBus()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
        if (m_portal) {
            // Gone on its own thread, before the thread ends.
            QMetaObject::invokeMethod(
                m_portal.get(), [this] { m_portal.reset(); }, Qt::BlockingQueuedConnection);
            QDBusConnection::disconnectFromBus(m_connection);
            m_thread.quit();
            m_thread.wait();
        }
    }
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    [[nodiscard]] static bool isInstalled() { return !QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty(); }
    [[nodiscard]] const QString &address() const { return m_address; }

    /// Serves the portal's settings, answering each read of the colour scheme with `scheme` after `delayMs`;
    /// `beforeReply` runs just before each answer goes out.
    [[nodiscard]] bool servePortal(uint scheme, int delayMs, std::function<void()> beforeReply = {})
    {
        m_connection = u"late-portal-"_s + m_address;
        QDBusConnection connection = QDBusConnection::connectToBus(m_address, m_connection);
        if (!connection.isConnected())
            return false;
        m_thread.start();
        m_portal = std::make_unique<LatePortal>(connection, scheme, delayMs, std::move(beforeReply));
        m_portal->moveToThread(&m_thread);
        return connection.registerObject(u"/org/freedesktop/portal/desktop"_s, m_portal.get(),
                                         QDBusConnection::ExportScriptableSlots) &&
               connection.registerService(u"org.freedesktop.portal.Desktop"_s);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QString m_connection;
    QThread m_thread;
    std::unique_ptr<LatePortal> m_portal;
};

namespace {

// The portal's colour-scheme value for dark.
constexpr uint preferDark = 1;

// Runs `program` as the user nobody, as root must for cases of files it may not write: root writes anything.
Run runAsNobody(const QString &setpriv, const QString &program, const QStringList &arguments,
                const QString &workingFolder)
{
    return runProgram(
        setpriv, QStringList{u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, u"--"_s, program} + arguments,
        QProcessEnvironment::systemEnvironment(), workingFolder);
}

} // namespace

/// The session bus a start finds.
enum class Bus {
    FromEnvironment, // whatever the row's environment names, if anything
    Private,         // a bus of the test's own with no services on it
    LateDarkPortal,  // the same with a portal that prefers dark and answers each read after 300 ms
    SlowDarkPortal,  // the same answering after 1.5 s, when a person's start has given up waiting
    Silent,          // HostileBus's behaviours
    Garbage,
    SilentAfterAuthentication,
};
Q_DECLARE_METATYPE(Bus)

/// What the language of a start should be.
enum class Language { English, Dutch, Refused };
Q_DECLARE_METATYPE(Language)

/// One thing done to a copy of the program folder.
struct Damage {
    enum Kind {
        Remove,        // the file or folder is gone
        Garbage,       // a file of the same name holding random bytes
        CutShort,      // only the first `keep` bytes are left
        Empty,         // an empty file
        ReplaceWith,   // a copy of another file of the program folder, `other`
        FileForFolder, // a plain file where a folder belongs
        Unreadable,    // no permissions at all
        Fifo,          // a named pipe that nobody writes to: a read waits for good
        FolderForFile, // an empty folder where a file belongs
        LinkLoop,      // a symbolic link to itself
    };
    Damage() = default;
    Damage(Kind kind, qint64 keep = 0, QString other = {})
        : kind(kind)
        , keep(keep)
        , other(std::move(other))
    {}

    Kind kind = Remove;
    qint64 keep = 0;
    QString other;
};
Q_DECLARE_METATYPE(Damage)

class TestStartupInputs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void badOptionValues_data();
    void badOptionValues();
    void repeatedOptions_data();
    void repeatedOptions();
    void deviceLanguage_data();
    void deviceLanguage();
    void damagedProgramFolder_data();
    void damagedProgramFolder();
    void desktopWithoutServices_data();
    void desktopWithoutServices();
    void startWithoutDisplay_data();
    void startWithoutDisplay();
    void captureTargets_data();
    void captureTargets();
    void captureTargetsTheCallerMayNotWrite_data();
    void captureTargetsTheCallerMayNotWrite();
    void captureNameSwappedInASharedFolder_data();
    void captureNameSwappedInASharedFolder();
    void captureNameNotUtf8();
    void longTargetNameIsReplaced();
    void lowOpenFileLimit();
    void runtimeFolderNameTakenByAnotherUser();

private:
    [[nodiscard]] Run zelvano(const QStringList &arguments, const QProcessEnvironment &environment) const
    {
        return runProgram(m_program, arguments, environment, m_row->path(), hangTimeoutMs);
    }
    [[nodiscard]] Run zelvano(const QStringList &arguments) const
    {
        return zelvano(arguments, QProcessEnvironment::systemEnvironment());
    }
    [[nodiscard]] QString rowPath(const QString &name) const { return m_row->filePath(name); }
    // Copies the program with everything it loads (the engine, the plugins and data/) into `folder`.
    [[nodiscard]] bool copyProgramFolder(const QString &folder) const;
    [[nodiscard]] static bool ownCopy(const QString &path);
    // A file of the caller's that no one else can reach, "vault/secret" in the row's folder.
    [[nodiscard]] bool makeSecret() const;
    [[nodiscard]] bool secretIsKept() const;

    QString m_program;
    QString m_programFolder;
    std::unique_ptr<QTemporaryDir> m_row; // a fresh working folder for each run
};

void TestStartupInputs::initTestCase()
{
    m_program = QFileInfo(QStringLiteral(ZELVANO_PROGRAM)).absoluteFilePath();
    m_programFolder = QFileInfo(m_program).absolutePath();
    QVERIFY2(QFileInfo(m_program).isExecutable(), qPrintable(m_program));
    QVERIFY(QFileInfo::exists(m_programFolder + u"/data/app.so"_s));
    QVERIFY(QFileInfo(m_programFolder + u"/data/tavrin_assets"_s).isDir());
}

void TestStartupInputs::init()
{
    m_row = std::make_unique<QTemporaryDir>();
    QVERIFY(m_row->isValid());
}

bool TestStartupInputs::copyProgramFolder(const QString &folder) const
{
    // The build folder also holds the test programs; only the program and the libraries it loads are shipped.
    const QDir source(m_programFolder);
    QStringList files = source.entryList({u"*.so"_s, u"*.so.*"_s}, QDir::Files);
    files.append(QFileInfo(m_program).fileName());
    QDirIterator data(m_programFolder + u"/data"_s, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (data.hasNext())
        files.append(source.relativeFilePath(data.next()));
    // Hard links where the folders share a file system (the library alone is some 50 MB, and a copy per case made
    // most of this test's time): each case replaces the file it damages rather than writing into it, and a file
    // whose rights a case changes gets a copy of its own first (`ownCopy`).
    for (const QString &file : std::as_const(files)) {
        const QString target = folder + u'/' + file;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return false;
        if (::link(QFile::encodeName(source.filePath(file)).constData(), QFile::encodeName(target).constData()) != 0 &&
            !QFile::copy(source.filePath(file), target))
            return false;
    }
    return true;
}

// Replaces a hard link of the copied program folder by a copy of the file, so that changing its rights leaves the
// build's own file alone.
bool TestStartupInputs::ownCopy(const QString &path)
{
    const QString copy = path + u".copy"_s;
    return QFile::copy(path, copy) && QFile::remove(path) && QFile::rename(copy, path);
}

bool TestStartupInputs::makeSecret() const
{
    QFile secret(rowPath(u"vault/secret"_s));
    return QDir().mkdir(rowPath(u"vault"_s)) &&
           QFile::setPermissions(rowPath(u"vault"_s),
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) &&
           secret.open(QIODevice::WriteOnly) && secret.write("secret") == 6 &&
           secret.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool TestStartupInputs::secretIsKept() const
{
    QFile secret(rowPath(u"vault/secret"_s));
    return secret.open(QIODevice::ReadOnly) && secret.readAll() == "secret" &&
           QDir(rowPath(u"vault"_s)).entryList(QDir::Files | QDir::Hidden) == QStringList{u"secret"_s};
}

// Bad option values and malformed command lines the end-to-end test does not cover: each is refused with exit code
// 2, one line naming what is wrong and the hint, and nothing on stdout.
void TestStartupInputs::badOptionValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("named"); // what the line must show

    const QList<QPair<const char *, QStringList>> values{
        {"--size",
         {u"-1x5"_s, u"10x"_s, u"x10"_s, u"99999999x1"_s, u"16385x10"_s, u"1e3x2"_s, u""_s, u"12 x 34"_s, u"12X34"_s,
          u"8x6x4"_s, u"+8x6"_s, u"0x10"_s,
          // Arabic-Indic and full-width digits
          u"\u0661\u0662x\u0663\u0664"_s, u"\uff11\uff12x\uff13\uff14"_s}},
        {"--at", {u"-1"_s, u"600001"_s, u"99999999999"_s, u"soon"_s, u"1.5"_s, u""_s, u"1e3"_s, u"\u0661\u0660"_s}},
        {"--screen", {u"4"_s, u"-1"_s, u"two"_s, u""_s, u"1.0"_s, u" 1"_s}},
        {"--look", {u""_s, u"Android"_s, u"beos"_s, u"ios "_s}},
        {"--theme", {u""_s, u"Dark"_s, u"auto"_s}},
    };
    for (const auto &[option, list] : values) {
        const QString name = QString::fromLatin1(option);
        for (const QString &value : list) {
            QTest::addRow("%s '%s'", option, qPrintable(value))
                << QStringList{name, value} << QByteArray("'" + value.toUtf8() + "' for " + option);
        }
    }
    QTest::newRow("--size= empty inline") << QStringList{u"--size="_s} << QByteArray("'' for --size");
    // The shop's clocks skip from 02:00 to 03:00 on the last Sunday of March: that time shows nowhere in the shop.
    QTest::newRow("--now in the hour skipped in spring")
        << QStringList{u"--now"_s, u"2026-03-29T02:30"_s} << QByteArray("'2026-03-29T02:30' for --now does not exist");

    for (const char *option :
         {"--size", "--at", "--screen", "--look", "--theme", "--locale", "--screenshot", "--dump-scene"}) {
        QTest::addRow("%s without a value", option) << QStringList{u"--self-test"_s, QString::fromLatin1(option)}
                                                    << QByteArray("missing value for " + QByteArray(option));
    }
    // A value is whatever follows, so a forgotten value takes the next option for one.
    QTest::newRow("value taken from the next option")
        << QStringList{u"--size"_s, u"--self-test"_s} << QByteArray("'--self-test' for --size");

    for (const char *flag : {"--self-test=1", "--help=yes", "--version="})
        QTest::addRow("%s", flag) << QStringList{QString::fromLatin1(flag)} << QByteArray("takes no value");

    for (const char *unknown :
         {"-x", "-", "--", "---size", "--Size", "--self_test", "--size-x", "--size:800x600", "picture.png"}) {
        QTest::addRow("unknown %s", unknown)
            << QStringList{QString::fromLatin1(unknown)} << QByteArray("unknown option '" + QByteArray(unknown) + "'");
    }
    // The first error wins; a good value later does not repair it, nor does --help.
    QTest::newRow("bad then good size") << QStringList{u"--size"_s, u"0x0"_s, u"--size"_s, u"800x600"_s}
                                        << QByteArray("'0x0' for --size");
    QTest::newRow("good then bad size") << QStringList{u"--size"_s, u"800x600"_s, u"--size"_s, u"0x0"_s}
                                        << QByteArray("'0x0' for --size");
    QTest::newRow("help after an unknown option")
        << QStringList{u"--frobnicate"_s, u"--help"_s} << QByteArray("unknown option '--frobnicate'");
    QTest::newRow("unknown option after help")
        << QStringList{u"--help"_s, u"--frobnicate"_s} << QByteArray("unknown option '--frobnicate'");

    // Control characters in an argument cannot break the line or reach the terminal.
    QTest::newRow("line feed in an unknown option")
        << QStringList{u"--fast\nslow"_s} << QByteArray("unknown option '--fast\\x0aslow'");
    QTest::newRow("terminal escape in a value")
        << QStringList{u"--theme"_s, u"\x1b[2Jdark"_s} << QByteArray("'\\x1b[2Jdark' for --theme");
    QTest::newRow("right-to-left override in a value")
        << QStringList{u"--theme"_s, u"\u202Ekrad"_s} << QByteArray("'\\xe2\\x80\\xaekrad' for --theme");

    QTest::newRow("scene into a missing folder")
        << QStringList{u"--dump-scene"_s, u"no/such/folder/scene.json"_s} << QByteArray("dump-scene");
    QTest::newRow("screenshot onto a folder") << QStringList{u"--screenshot"_s, u"."_s} << QByteArray("screenshot");
    QTest::newRow("empty scene path") << QStringList{u"--dump-scene="_s} << QByteArray("dump-scene");
}

void TestStartupInputs::badOptionValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, named);
    const Run run = zelvano(arguments);
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    const QList<QByteArray> errLines = lines(run.err);
    QCOMPARE(errLines.size(), 2);
    QVERIFY2(errLines[0].startsWith("zelvano: ") && errLines[0].contains(named), run.err.constData());
    QCOMPARE(errLines[1], helpHint);
    QVERIFY2(!run.err.contains('\x1b'), run.err.constData());
    // Nothing was captured.
    QCOMPARE(QDir(m_row->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// An option given twice: the last value counts, and only the last capture path is written.
void TestStartupInputs::repeatedOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("size");         // of the scene; empty: not checked
    QTest::addColumn<QStringList>("shown");  // object names or texts in the scene
    QTest::addColumn<QStringList>("hidden"); // object names or texts not in it

    const QStringList linux{u"--look"_s, u"linux"_s};
    QTest::newRow("size") << linux + QStringList{u"--size"_s, u"300x200"_s, u"--size"_s, u"640x480"_s}
                          << QSize(640, 480) << QStringList{u"AppScreen1"_s} << QStringList();
    QTest::newRow("screen") << linux + QStringList{u"--screen"_s, u"1"_s, u"--screen"_s, u"2"_s} << QSize()
                            << QStringList{u"AppScreen3"_s} << QStringList{u"AppScreen2"_s};
    QTest::newRow("look") << QStringList{u"--look"_s, u"ios"_s, u"--look=macos"_s} << QSize()
                          << QStringList{u"MacApp"_s} << QStringList{u"IosApp"_s};
    QTest::newRow("locale") << QStringList{u"--look"_s, u"ios"_s, u"--locale"_s, u"nl_NL"_s, u"--locale=en_GB"_s}
                            << QSize() << QStringList{u"Company"_s} << QStringList{u"Bedrijf"_s};
    QTest::newRow("scene path") << linux + QStringList{u"--dump-scene"_s, u"earlier.json"_s} << QSize()
                                << QStringList{u"AppScreen1"_s} << QStringList();
    QTest::newRow("self-test") << linux + QStringList{u"--self-test"_s, u"--self-test"_s} << QSize()
                               << QStringList{u"AppScreen1"_s} << QStringList();
}

void TestStartupInputs::repeatedOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QSize, size);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    const Run run = zelvano(arguments + QStringList{u"--dump-scene"_s, u"scene.json"_s});
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(QDir(m_row->path()).entryList(QDir::Files), QStringList{u"scene.json"_s});
    const QJsonObject scene = scene_dump::read(rowPath(u"scene.json"_s));
    if (!size.isEmpty())
        QCOMPARE(QSize(scene.value(u"width"_s).toInt(), scene.value(u"height"_s).toInt()), size);
    for (const QString &piece : shown)
        QVERIFY2(!findNamed(scene, piece).isEmpty() || showsText(scene, piece), qPrintable(piece));
    for (const QString &piece : hidden)
        QVERIFY2(findNamed(scene, piece).isEmpty() && !showsText(scene, piece), qPrintable(piece));
}

// The device's language from the environment, and --locale standing in for it. Dutch has texts of its own; every
// other language, no language at all and names that are no locale get British English.
void TestStartupInputs::deviceLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("localeOption"); // empty: none given
    QTest::addColumn<Language>("language");

    // The tests pin LC_ALL and LANG; each row starts from a machine that names no language.
    const QStringList none{u"-LC_ALL"_s, u"-LC_MESSAGES"_s, u"-LANG"_s, u"-LANGUAGE"_s};
    const QList<QPair<QString, Language>> names{
        {u"C"_s, Language::English},           {u"POSIX"_s, Language::English},
        {u"C.UTF-8"_s, Language::English},     {u"xx_YY"_s, Language::English},
        {u"sr_RS@latin"_s, Language::English}, {u"iw_IL"_s, Language::English},
        {u"in_ID"_s, Language::English},       {u"no_NO"_s, Language::English},
        {u"de_DE.UTF-8"_s, Language::English}, {u"nl_BE.UTF-8"_s, Language::Dutch},
        {u"nl_NL"_s, Language::Dutch},         {u"nl"_s, Language::Dutch},
    };
    for (const auto &[name, language] : names) {
        QTest::addRow("LANG=%s", qPrintable(name)) << none + QStringList{u"LANG="_s + name} << QString() << language;
    }
    QTest::newRow("LANG empty") << none + QStringList{u"LANG="_s} << QString() << Language::English;
    QTest::newRow("no LANG") << none << QString() << Language::English;
    // LANGUAGE's first entry counts, but not beside the C locale.
    QTest::newRow("LANGUAGE=nl:en") << none + QStringList{u"LANG=en_GB.UTF-8"_s, u"LANGUAGE=nl:en"_s} << QString()
                                    << Language::Dutch;
    QTest::newRow("LANGUAGE=en:nl") << none + QStringList{u"LANG=nl_NL.UTF-8"_s, u"LANGUAGE=en:nl"_s} << QString()
                                    << Language::English;
    QTest::newRow("LANGUAGE=nl:en, LANG=C")
        << none + QStringList{u"LANG=C"_s, u"LANGUAGE=nl:en"_s} << QString() << Language::English;
    QTest::newRow("LANGUAGE=nl:en alone") << none + QStringList{u"LANGUAGE=nl:en"_s} << QString() << Language::English;
    QTest::newRow("LC_ALL over LANG") << none + QStringList{u"LC_ALL=nl_NL.UTF-8"_s, u"LANG=en_GB.UTF-8"_s} << QString()
                                      << Language::Dutch;
    QTest::newRow("LC_ALL=C over LANG") << none + QStringList{u"LC_ALL=C"_s, u"LANG=nl_NL.UTF-8"_s} << QString()
                                        << Language::English;
    QTest::newRow("LC_MESSAGES over LANG")
        << none + QStringList{u"LC_MESSAGES=nl_NL.UTF-8"_s, u"LANG=en_GB.UTF-8"_s} << QString() << Language::Dutch;

    // --locale takes a language and a region, not the codeset or modifier of a POSIX name.
    const QList<QPair<QString, Language>> options{
        {u"xx_YY"_s, Language::English},       {u"iw_IL"_s, Language::English},
        {u"in_ID"_s, Language::English},       {u"no_NO"_s, Language::English},
        {u"sr_RS"_s, Language::English},       {u"nl_BE"_s, Language::Dutch},
        {u"nl-BE"_s, Language::Dutch},         {u"NL"_s, Language::Dutch},
        {u"nl_nl"_s, Language::Dutch},         {u"C"_s, Language::Refused},
        {u"POSIX"_s, Language::Refused},       {u"C.UTF-8"_s, Language::Refused},
        {u"nl_BE.UTF-8"_s, Language::Refused}, {u"sr_RS@latin"_s, Language::Refused},
        {u"nl:en"_s, Language::Refused},       {u"zh-Hant-TW"_s, Language::Refused},
    };
    for (const auto &[name, language] : options)
        QTest::addRow("--locale %s", qPrintable(name)) << QStringList() << name << language;
    // The option wins over the device.
    QTest::newRow("--locale en_GB on a Dutch device")
        << none + QStringList{u"LANG=nl_NL.UTF-8"_s} << u"en_GB"_s << Language::English;
    QTest::newRow("--locale nl_NL on an unknown device")
        << none + QStringList{u"LANG=xx_YY"_s} << u"nl_NL"_s << Language::Dutch;
}

void TestStartupInputs::deviceLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, localeOption);
    QFETCH(Language, language);
    QStringList arguments{u"--look"_s, u"ios"_s, u"--dump-scene"_s, u"scene.json"_s};
    if (!localeOption.isNull())
        arguments << u"--locale"_s << localeOption;
    const Run run = zelvano(arguments, changedEnvironment(QProcessEnvironment::systemEnvironment(), environment));
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    if (language == Language::Refused) {
        QCOMPARE(run.exitCode, 2);
        const QList<QByteArray> errLines = lines(run.err);
        QCOMPARE(errLines.size(), 2);
        QVERIFY2(errLines[0].contains(QByteArray("'" + localeOption.toUtf8() + "' for --locale")), run.err.constData());
        QVERIFY(!QFileInfo::exists(rowPath(u"scene.json"_s)));
        return;
    }
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QJsonObject scene = scene_dump::read(rowPath(u"scene.json"_s));
    QCOMPARE(textsNamed(scene, u"iosTabLabel"_s), language == Language::Dutch ? dutch : english);
}

// One thing in a copy of the program folder damaged. Without the application library or the asset folder the
// program refuses to start with one line naming the problem (and its own closing line); a single font or image
// gone bad is logged and left out, and the program starts.
void TestStartupInputs::damagedProgramFolder_data()
{
    QTest::addColumn<QString>("target"); // relative to the program folder
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QByteArrayList>("named"); // what one line of stderr must all show
    QTest::addColumn<int>("maxLines");         // of stderr
    QTest::addColumn<QString>("shownItem");    // an object name the scene shows when the program starts

    const QStringList selfTest{u"--look"_s, u"linux"_s, u"--self-test"_s};
    auto refused = [&selfTest](const char *name, const QString &target, const Damage &damage,
                               const QByteArrayList &named) {
        QTest::newRow(name) << target << damage << selfTest << false << named << 2 << QString();
    };
    auto started = [](const char *name, const QString &target, const Damage &damage, const QStringList &arguments,
                      const QByteArrayList &named, int maxLines, const QString &shownItem) {
        QTest::newRow(name) << target << damage << arguments << true << named << maxLines << shownItem;
    };

    const QString library = u"data/app.so"_s;
    refused("library missing", library, Damage::Remove, {"data/app.so", "missing"});
    refused("library garbage", library, Damage::Garbage, {"data/app.so", "ELF"});
    refused("library empty", library, Damage::Empty, {"data/app.so", "short"});
    // Cut inside the ELF header, inside the program headers, and inside what the loader maps.
    refused("library cut inside the header", library, {Damage::CutShort, 40}, {"data/app.so", "short"});
    refused("library cut inside the program headers", library, {Damage::CutShort, 100}, {"data/app.so", "short"});
    refused("library cut at 4 KiB", library, {Damage::CutShort, 4096}, {"data/app.so", "short"});
    refused("library cut at 1 MiB", library, {Damage::CutShort, 1 << 20}, {"data/app.so", "short"});
    refused("library without the entry", library, {Damage::ReplaceWith, 0, u"libscreen_info_plugin.so"_s},
            {"application library", "no entry main"});
    refused("library unreadable", library, Damage::Unreadable, {"data/app.so", "read"});
    refused("library a named pipe", library, Damage::Fifo, {"data/app.so", "not a regular file"});

    const QString assets = u"data/tavrin_assets"_s;
    refused("asset folder missing", assets, Damage::Remove, {"data/tavrin_assets", "missing"});
    refused("asset folder a file", assets, Damage::FileForFolder, {"data/tavrin_assets", "not a folder"});
    refused("asset folder unreadable", assets, Damage::Unreadable, {"data/tavrin_assets", "read"});
    refused("font a named pipe", u"data/tavrin_assets/assets/fonts/Ubuntu/Ubuntu-Regular.ttf"_s, Damage::Fifo,
            {"Ubuntu-Regular.ttf", "not a regular file"});
    refused("photo a named pipe", u"data/tavrin_assets/assets/images/homeheader.jpg"_s, Damage::Fifo,
            {"homeheader.jpg", "not a regular file"});

    // A face of the Material shell's typography: the shell waits for its fonts, then shows the Home screen.
    const QString font = u"data/tavrin_assets/assets/fonts/Ubuntu/Ubuntu-Regular.ttf"_s;
    const QString home = u"AppScreen1"_s;
    started("font missing", font, Damage::Remove, selfTest, {"Ubuntu-Regular.ttf", "No such file"}, 1, home);
    started("font garbage", font, Damage::Garbage, selfTest, {"Ubuntu-Regular.ttf", "not a font"}, 1, home);
    started("font empty", font, Damage::Empty, selfTest, {"Ubuntu-Regular.ttf", "not a font"}, 1, home);
    started("font cut short", font, {Damage::CutShort, 100000}, selfTest, {"Ubuntu-Regular.ttf", "cut short"}, 1, home);
    started("font directory cut short", font, {Damage::CutShort, 20}, selfTest, {"Ubuntu-Regular.ttf", "cut short"}, 1,
            home);
    started("font of another family", font,
            {Damage::ReplaceWith, 0, u"data/tavrin_assets/assets/fonts/Roboto/Roboto-Regular.ttf"_s}, selfTest,
            {"Ubuntu-Regular.ttf", "Roboto"}, 1, home);
    started("icon font garbage", u"data/tavrin_assets/assets/fonts/MaterialIcons/MaterialIcons-Regular.ttf"_s,
            Damage::Garbage, selfTest, {"MaterialIcons-Regular.ttf", "not a font"}, 1, home);

    // The Home screen's header photograph. Cut short it keeps its header, so it is laid out, and the image decoder
    // says what is missing.
    const QString photo = u"data/tavrin_assets/assets/images/homeheader.jpg"_s;
    const QStringList capture{u"--look"_s, u"linux"_s};
    started("photo missing", photo, Damage::Remove, capture, {"homeheader.jpg"}, 1, home);
    started("photo garbage", photo, Damage::Garbage, capture, {"homeheader.jpg"}, 1, home);
    started("photo empty", photo, Damage::Empty, capture, {"homeheader.jpg"}, 1, home);
    started("photo cut short", photo, {Damage::CutShort, 20000}, capture, {"Corrupt JPEG data"}, 1, home);
    // Each named for what it is, where the image reader can only say "File not found".
    started("photo unreadable", photo, Damage::Unreadable, capture, {"homeheader.jpg", "it may not be read"}, 1, home);
    started("photo a folder", photo, Damage::FolderForFile, capture, {"homeheader.jpg", "it is a folder"}, 1, home);
    started("photo a link to itself", photo, Damage::LinkLoop, capture,
            {"homeheader.jpg", "it is a loop of symbolic links"}, 1, home);

    // The window icon, read once the first frame is shown: said once, however many frames follow at once.
    started("window icon missing", u"data/tavrin_assets/assets/images/logo.png"_s, Damage::Remove, capture,
            {"window icon", "logo.png", "it does not exist"}, 1, home);

    // The splash's flower, shown in the first second. Its Image names the file; cut short, libpng speaks up too.
    const QString flower = u"data/tavrin_assets/assets/images/splash/flower.png"_s;
    const QStringList splash{u"--look"_s, u"linux"_s, u"--at"_s, u"1000"_s};
    started("flower missing", flower, Damage::Remove, splash, {"flower.png"}, 1, u"flower"_s);
    started("flower garbage", flower, Damage::Garbage, splash, {"flower.png"}, 1, u"flower"_s);
    started("flower cut short", flower, {Damage::CutShort, 2000}, splash, {"flower.png"}, 2, u"flower"_s);

    // The app bar's tinted logo: the SVG reader, the tinting provider and the Image each name it once.
    const QString logo = u"data/tavrin_assets/assets/images/stichtingzelvano.svg"_s;
    started("logo missing", logo, Damage::Remove, capture, {"stichtingzelvano.svg"}, 3, home);
    started("logo garbage", logo, Damage::Garbage, capture, {"stichtingzelvano.svg"}, 3, home);
    started("logo cut short", logo, {Damage::CutShort, 100}, capture, {"stichtingzelvano.svg"}, 3, home);
}

void TestStartupInputs::damagedProgramFolder()
{
    QFETCH(QString, target);
    QFETCH(Damage, damage);
    QFETCH(QStringList, arguments);
    QFETCH(bool, starts);
    QFETCH(QByteArrayList, named);
    QFETCH(int, maxLines);
    QFETCH(QString, shownItem);
    // Root reads everything: as root (CI is), the program runs as an unprivileged user instead.
    const bool asOtherUser = damage.kind == Damage::Unreadable && geteuid() == 0;
    const QString setpriv = asOtherUser ? QStandardPaths::findExecutable(u"setpriv"_s) : QString();
    if (asOtherUser && setpriv.isEmpty())
        QSKIP("root reads everything, and setpriv (util-linux) is not there to drop the rights");

    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    QVERIFY(copyProgramFolder(copy.path()));
    const QString path = copy.filePath(target);
    const QFileInfo original(path);
    QVERIFY2(original.exists(), qPrintable(path));
    QByteArray content;
    switch (damage.kind) {
    case Damage::Remove:
        break;
    case Damage::Garbage: {
        content.resize(64 * 1024);
        QRandomGenerator random(20240611);
        random.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / sizeof(quint32));
        break;
    }
    case Damage::CutShort: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.size() > damage.keep, "the file is already shorter than what the case keeps");
        content = file.read(damage.keep);
        break;
    }
    case Damage::Empty:
        break;
    case Damage::ReplaceWith: {
        QFile other(copy.filePath(damage.other));
        QVERIFY2(other.open(QIODevice::ReadOnly), qPrintable(damage.other));
        content = other.readAll();
        break;
    }
    case Damage::FileForFolder:
        content = "not a folder\n";
        break;
    case Damage::Unreadable:
        QVERIFY(original.isDir() || ownCopy(path));
        QVERIFY(QFile::setPermissions(path, {}));
        break;
    case Damage::Fifo:
    case Damage::FolderForFile:
    case Damage::LinkLoop:
        break;
    }
    if (damage.kind != Damage::Unreadable) {
        QVERIFY(original.isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
        if (damage.kind == Damage::Fifo) {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (damage.kind == Damage::FolderForFile) {
            QVERIFY(QDir().mkdir(path));
        } else if (damage.kind == Damage::LinkLoop) {
            QVERIFY(::symlink(QFile::encodeName(original.fileName()).constData(),
                              QFile::encodeName(path).constData()) == 0);
        } else if (damage.kind != Damage::Remove) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
    }

    const QStringList programArguments = arguments + QStringList{u"--dump-scene"_s, u"scene.json"_s};
    Run run;
    if (asOtherUser) {
        // The user "nobody" must reach the copy and write its capture into the working folder; only the damaged
        // file is closed to it.
        const auto reachable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                               QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(copy.path(), reachable));
        QVERIFY(QFile::setPermissions(m_row->path(), reachable | QFileDevice::WriteOther));
        run = runAsNobody(setpriv, copy.filePath(u"zelvano"_s), programArguments, m_row->path());
    } else {
        run = runProgram(copy.filePath(u"zelvano"_s), programArguments, QProcessEnvironment::systemEnvironment(),
                         m_row->path());
    }
    // Leave the copy removable.
    if (damage.kind == Damage::Unreadable)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());

    const QList<QByteArray> errLines = lines(run.err);
    QVERIFY2(errLines.size() >= 1 && errLines.size() <= maxLines, run.err.constData());
    auto names = [&named](const QByteArray &line) {
        return std::all_of(named.cbegin(), named.cend(),
                           [&line](const QByteArray &piece) { return line.contains(piece); });
    };
    const auto naming = std::count_if(errLines.cbegin(), errLines.cend(), names);
    if (!starts) {
        QVERIFY2(run.exitCode != 0, run.err.constData());
        // The cause in one line, then the program's closing line.
        QVERIFY2(naming == 1 && names(errLines.first()), run.err.constData());
        QVERIFY2(errLines.last().startsWith("zelvano: "), run.err.constData());
        QVERIFY(!QFileInfo::exists(rowPath(u"scene.json"_s)));
        return;
    }
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(naming >= 1, run.err.constData());
    const QJsonObject scene = scene_dump::read(rowPath(u"scene.json"_s));
    QVERIFY2(!findNamed(scene, shownItem).isEmpty(), qPrintable(shownItem));
}

// A desktop without its services: no session bus (or a broken address), a bus without the desktop portal, one
// that never answers or answers nonsense, no programs on PATH, no URL handlers or desktop schemas, no usable runtime
// folder or display. The program starts clean and the light/dark setting falls back to the desktop's own setting,
// else light. A portal that answers late still decides the capture.
void TestStartupInputs::desktopWithoutServices_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<Bus>("bus");
    QTest::addColumn<QString>("colorScheme"); // the desktop's own setting, or empty for none
    QTest::addColumn<QColor>("background");

    const Bus none = Bus::FromEnvironment;
    QTest::newRow("no bus") << QStringList() << none << QString() << lightBackground;
    QTest::newRow("empty bus address") << QStringList{u"DBUS_SESSION_BUS_ADDRESS="_s} << none << QString()
                                       << lightBackground;
    QTest::newRow("bus socket missing") << QStringList{u"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"_s} << none
                                        << QString() << lightBackground;
    QTest::newRow("malformed bus address")
        << QStringList{u"DBUS_SESSION_BUS_ADDRESS=nonsense"_s} << none << QString() << lightBackground;
    QTest::newRow("bus refusing connections")
        << QStringList{u"DBUS_SESSION_BUS_ADDRESS=tcp:host=127.0.0.1,port=1"_s} << none << QString() << lightBackground;
    QTest::newRow("bus without a portal") << QStringList() << Bus::Private << QString() << lightBackground;
    QTest::newRow("bus that never answers") << QStringList() << Bus::Silent << QString() << lightBackground;
    QTest::newRow("bus that never answers, desktop prefers dark")
        << QStringList() << Bus::Silent << u"prefer-dark"_s << darkBackground;
    QTest::newRow("bus answering garbage") << QStringList() << Bus::Garbage << QString() << lightBackground;
    QTest::newRow("bus that never answers Hello")
        << QStringList() << Bus::SilentAfterAuthentication << QString() << lightBackground;
    QTest::newRow("portal answering dark late") << QStringList() << Bus::LateDarkPortal << QString() << darkBackground;
    // A capture waits for the answer as long as it promises to, not only as long as a person's start does.
    QTest::newRow("portal answering dark after 1.5 s")
        << QStringList() << Bus::SlowDarkPortal << QString() << darkBackground;
    QTest::newRow("no bus, desktop prefers dark") << QStringList() << none << u"prefer-dark"_s << darkBackground;
    QTest::newRow("no bus, desktop has no preference") << QStringList() << none << u"default"_s << lightBackground;
    QTest::newRow("no bus, desktop setting not a scheme") << QStringList() << none << u"sepia"_s << lightBackground;
    QTest::newRow("no desktop schemas") << QStringList{u"XDG_DATA_DIRS=empty"_s} << none << QString()
                                        << lightBackground;
    // Xvfb is not found either: the capture falls back to the software renderer and says so.
    QTest::newRow("no programs on PATH") << QStringList{u"PATH=empty"_s} << none << QString() << lightBackground;
    QTest::newRow("no URL handlers") << QStringList{u"XDG_DATA_HOME=empty"_s, u"XDG_DATA_DIRS=empty"_s,
                                                    u"XDG_CONFIG_DIRS=empty"_s}
                                     << none << QString() << lightBackground;
    QTest::newRow("no runtime folder") << QStringList{u"-XDG_RUNTIME_DIR"_s} << none << QString() << lightBackground;
    QTest::newRow("empty runtime folder") << QStringList{u"XDG_RUNTIME_DIR="_s} << none << QString() << lightBackground;
    QTest::newRow("runtime folder in a missing tree")
        << QStringList{u"XDG_RUNTIME_DIR=empty/no/such/tree"_s} << none << QString() << lightBackground;
    // The display named cannot be opened: the capture is made without one.
    QTest::newRow("stale X display") << QStringList{u"-QT_QPA_PLATFORM"_s, u"-WAYLAND_DISPLAY"_s, u"DISPLAY=:77"_s}
                                     << none << QString() << lightBackground;
    QTest::newRow("stale Wayland display")
        << QStringList{u"-QT_QPA_PLATFORM"_s, u"-DISPLAY"_s, u"WAYLAND_DISPLAY=nowhere-77"_s,
                       u"XDG_SESSION_TYPE=wayland"_s}
        << none << QString() << lightBackground;
    QTest::newRow("unknown platform") << QStringList{u"QT_QPA_PLATFORM=bogus"_s} << none << QString()
                                      << lightBackground;
}

void TestStartupInputs::desktopWithoutServices()
{
    QFETCH(QStringList, environment);
    QFETCH(Bus, bus);
    QFETCH(QString, colorScheme);
    QFETCH(QColor, background);

    // A home of the test's own, so that no setting of the machine's user counts; "empty" is an empty folder.
    const QString home = rowPath(u"home"_s);
    const QString empty = rowPath(u"empty"_s);
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(empty));
    for (QString &change : environment)
        change.replace(u"=empty"_s, u'=' + empty);
    QStringList changes{u"-DBUS_SESSION_BUS_ADDRESS"_s, u"HOME="_s + home,
                        u"XDG_CONFIG_HOME="_s + home + u"/.config"_s};
    if (!colorScheme.isEmpty()) {
        // GLib's key-file settings back end stands in for the desktop's settings store.
        const QString folder = home + u"/.config/glib-2.0/settings"_s;
        QVERIFY(QDir().mkpath(folder));
        QFile keyFile(folder + u"/keyfile"_s);
        QVERIFY(keyFile.open(QIODevice::WriteOnly));
        keyFile.write("[org/gnome/desktop/interface]\ncolor-scheme='" + colorScheme.toUtf8() + "'\n");
        keyFile.close();
        changes << u"GSETTINGS_BACKEND=keyfile"_s;
    }

    std::unique_ptr<PrivateSessionBus> privateBus;
    std::unique_ptr<HostileBus> hostile;
    if (bus == Bus::Private || bus == Bus::LateDarkPortal || bus == Bus::SlowDarkPortal) {
        if (!PrivateSessionBus::isInstalled())
            QSKIP("dbus-daemon is not installed");
        privateBus = std::make_unique<PrivateSessionBus>(m_row->path());
        QVERIFY(!privateBus->address().isEmpty());
        changes << u"DBUS_SESSION_BUS_ADDRESS="_s + privateBus->address();
        if (bus != Bus::Private)
            QVERIFY(privateBus->servePortal(preferDark, bus == Bus::LateDarkPortal ? 300 : 1500));
    } else if (bus != Bus::FromEnvironment) {
        const auto behaviour = bus == Bus::Silent    ? HostileBus::Silent
                               : bus == Bus::Garbage ? HostileBus::Garbage
                                                     : HostileBus::SilentAfterAuthentication;
        hostile = std::make_unique<HostileBus>(rowPath(u"bus"_s), behaviour);
        QVERIFY(!hostile->address().isEmpty());
        changes << u"DBUS_SESSION_BUS_ADDRESS="_s + hostile->address();
    }

    // The first frame comes in a few seconds however the bus behaves; a bus that is waited for without limit would
    // hold it for good, one that is waited for as long as libdbus waits for Hello for some 25 s.
    constexpr int liveMs = 20000;
    const Run run = runProgram(
        m_program, {u"--look"_s, u"windows"_s, u"--self-test"_s, u"--screenshot"_s, u"shot.png"_s},
        changedEnvironment(QProcessEnvironment::systemEnvironment(), changes + environment), m_row->path(), liveMs);
    privateBus.reset();
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    if (environment.contains(u"PATH="_s + empty)) {
        QVERIFY2(run.err.startsWith("zelvano: Xvfb is not installed;") && run.err.count('\n') == 1,
                 run.err.constData());
    } else {
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    }
    const QImage image(rowPath(u"shot.png"_s));
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixelColor(image.width() - 5, image.height() / 2), background);
}

// A start for a person where no display can be opened: one line naming what it tried, exit code 1, no abort.
void TestStartupInputs::startWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("named");

    const QStringList noDisplay{u"-QT_QPA_PLATFORM"_s, u"-DISPLAY"_s, u"-WAYLAND_DISPLAY"_s};
    QTest::newRow("stale X display") << noDisplay + QStringList{u"DISPLAY=:77"_s} << QByteArray("':77'");
    QTest::newRow("stale Wayland display")
        << noDisplay + QStringList{u"WAYLAND_DISPLAY=nowhere-77"_s, u"XDG_SESSION_TYPE=wayland"_s}
        << QByteArray("'nowhere-77'");
    QTest::newRow("unknown platform") << QStringList{u"QT_QPA_PLATFORM=bogus"_s} << QByteArray("'bogus'");
    QTest::newRow("no display at all") << noDisplay << QByteArray("DISPLAY");
    // A compositor that has gone leaves its socket behind: nothing listens there, and no session type says more.
    QTest::newRow("Wayland socket nobody listens on")
        << noDisplay + QStringList{u"WAYLAND_DISPLAY=@stale-socket"_s, u"-XDG_SESSION_TYPE"_s}
        << QByteArray("stale-socket' (WAYLAND_DISPLAY)");
}

void TestStartupInputs::startWithoutDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, named);
    // "@NAME" is a socket of that name in the row's folder, bound and closed again.
    for (QString &change : environment) {
        if (!change.contains(u"=@"_s))
            continue;
        const QString path = rowPath(change.mid(change.indexOf(u"=@"_s) + 2));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(fd >= 0 && name.size() < qsizetype(sizeof address.sun_path));
        std::copy(name.cbegin(), name.cend(), address.sun_path);
        QVERIFY(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
        ::close(fd);
        change = change.left(change.indexOf(u"=@"_s) + 1) + path;
    }
    const Run run = zelvano({}, changedEnvironment(QProcessEnvironment::systemEnvironment(), environment));
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    QCOMPARE(run.exitCode, 1);
    const QList<QByteArray> errLines = lines(run.err);
    QVERIFY2(errLines.size() == 1 && errLines[0].startsWith("zelvano: ") && errLines[0].contains(named),
             run.err.constData());
}

// Capture paths that name something other than a regular file, or one file twice: refused with exit code 2 and one
// line before anything starts, leaving what is there as it was.
void TestStartupInputs::captureTargets_data()
{
    QTest::addColumn<QString>("target"); // what is at the path given: fifo, device, dangling, loop, shared link, none
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("named");

    QTest::newRow("scene onto a named pipe")
        << u"fifo"_s << QStringList{u"--dump-scene"_s, u"target"_s} << QByteArray("named pipe");
    QTest::newRow("screenshot onto a named pipe")
        << u"fifo"_s << QStringList{u"--screenshot"_s, u"target"_s} << QByteArray("named pipe");
    QTest::newRow("screenshot onto a device")
        << u"device"_s << QStringList{u"--screenshot"_s, u"target"_s} << QByteArray("device");
    QTest::newRow("scene through a link to nothing")
        << u"dangling"_s << QStringList{u"--dump-scene"_s, u"target"_s} << QByteArray("does not exist");
    QTest::newRow("scene through a link to itself")
        << u"loop"_s << QStringList{u"--dump-scene"_s, u"target"_s} << QByteArray("a loop of symbolic links");
    // Planted by another user in a folder shared like /tmp, to a file of the caller's that others cannot reach: the
    // kernel follows such a link only where the machine asks it to, the capture never.
    QTest::newRow("screenshot through another user's link in a shared folder")
        << u"shared link"_s << QStringList{u"--screenshot"_s, u"target"_s}
        << QByteArray("another user's symbolic link in a folder shared with everyone");
    QTest::newRow("one path for both") << u"none"_s
                                       << QStringList{u"--screenshot"_s, u"target"_s, u"--dump-scene"_s, u"target"_s}
                                       << QByteArray("same file");
    QTest::newRow("one file under two names")
        << u"none"_s << QStringList{u"--screenshot"_s, u"target"_s, u"--dump-scene"_s, u"./target"_s}
        << QByteArray("same file");
}

void TestStartupInputs::captureTargets()
{
    QFETCH(QString, target);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, named);

    const QByteArray path = QFile::encodeName(rowPath(u"target"_s));
    mode_t kind = 0;
    if (target == u"fifo"_s) {
        QVERIFY(::mkfifo(path.constData(), 0600) == 0);
        kind = S_IFIFO;
    } else if (target == u"device"_s) {
        if (geteuid() != 0)
            QSKIP("only root makes device nodes");
        // The null device's numbers, made in the row's own folder.
        QVERIFY(::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0);
        kind = S_IFCHR;
    } else if (target == u"dangling"_s) {
        QVERIFY(::symlink("no-such-file", path.constData()) == 0);
        kind = S_IFLNK;
    } else if (target == u"loop"_s) {
        QVERIFY(::symlink("target", path.constData()) == 0);
        kind = S_IFLNK;
    } else if (target == u"shared link"_s) {
        if (geteuid() != 0)
            QSKIP("only root makes another user's link");
        QVERIFY(makeSecret());
        QVERIFY(::chmod(QFile::encodeName(m_row->path()).constData(), 01777) == 0);
        QVERIFY(::symlink(QFile::encodeName(rowPath(u"vault/secret"_s)).constData(), path.constData()) == 0);
        QVERIFY(::lchown(path.constData(), 65534, 65534) == 0);
        kind = S_IFLNK;
    }

    const Run run = zelvano(arguments + QStringList{u"--look"_s, u"linux"_s});
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    QCOMPARE(run.exitCode, 2);
    const QList<QByteArray> errLines = lines(run.err);
    QVERIFY2(errLines.size() == 2 && errLines[0].startsWith("zelvano: ") && errLines[0].contains(named),
             run.err.constData());
    QCOMPARE(errLines[1], helpHint);
    struct stat info {};
    if (kind == 0) {
        QVERIFY(!QFileInfo::exists(rowPath(u"target"_s)));
    } else {
        QVERIFY(::lstat(path.constData(), &info) == 0);
        QCOMPARE(info.st_mode & S_IFMT, kind);
    }
    // Nothing else was written either.
    QStringList left = kind == 0 ? QStringList() : QStringList{u"target"_s};
    if (target == u"shared link"_s) {
        QVERIFY(secretIsKept());
        left.append(u"vault"_s);
    }
    QCOMPARE(QDir(m_row->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             left);
}

// Files that a copy or a shell's redirection would not write either: the caller's own read-only file, and another
// user's file in a folder of the caller's, which replacing would give to the caller. Refused with exit code 2 and
// one line, and kept as they were. As the user nobody, since root may write anything.
void TestStartupInputs::captureTargetsTheCallerMayNotWrite_data()
{
    QTest::addColumn<bool>("othersFile"); // the file belongs to root (else to the caller)
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("named");
    QTest::newRow("one's own read-only file") << false << 0444 << QByteArray("it is read-only");
    QTest::newRow("another user's file in one's own folder")
        << true << 0644 << QByteArray("it belongs to another user and may not be written");
}

void TestStartupInputs::captureTargetsTheCallerMayNotWrite()
{
    QFETCH(bool, othersFile);
    QFETCH(int, mode);
    QFETCH(QByteArray, named);
    if (geteuid() != 0)
        QSKIP("run as root, which makes the files of two users");
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    if (setpriv.isEmpty())
        QSKIP("setpriv (util-linux) is not there to drop the rights");

    // The user's own folder, reachable through the row's.
    QVERIFY(::chmod(QFile::encodeName(m_row->path()).constData(), 0711) == 0);
    const QString folder = rowPath(u"own"_s);
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
    const QString target = folder + u"/shot.png"_s;
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
    file.close();
    const QByteArray name = QFile::encodeName(target);
    QVERIFY(::chmod(name.constData(), mode_t(mode)) == 0);
    if (!othersFile)
        QVERIFY(::chown(name.constData(), 65534, 65534) == 0);

    const Run run =
        runAsNobody(setpriv, m_program, {u"--look"_s, u"linux"_s, u"--screenshot"_s, u"own/shot.png"_s}, m_row->path());
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    QCOMPARE(run.exitCode, 2);
    const QList<QByteArray> errLines = lines(run.err);
    QVERIFY2(errLines.size() == 2 && errLines[0].contains("'own/shot.png'") && errLines[0].contains(named),
             run.err.constData());
    struct stat info {};
    QVERIFY(::stat(name.constData(), &info) == 0);
    QCOMPARE(info.st_uid, uid_t(othersFile ? 0 : 65534));
    QCOMPARE(info.st_mode & 07777, mode_t(mode));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"shot.png"_s});
}

// In a folder shared like /tmp (sticky, everyone may write), another user swaps the capture's name for a link to a
// file of the caller's that others cannot reach, after the command line was checked: before the capture is drawn
// (while the program waits for the desktop's light/dark answer, which the test's portal gives only once the link is
// there), or while the capture is being written. The caller's file is never replaced; the link is not followed.
void TestStartupInputs::captureNameSwappedInASharedFolder_data()
{
    QTest::addColumn<bool>("whileWritten"); // else before the capture is drawn
    QTest::newRow("before the capture is drawn") << false;
    QTest::newRow("while the capture is written") << true;
}

void TestStartupInputs::captureNameSwappedInASharedFolder()
{
    QFETCH(bool, whileWritten);
    if (geteuid() != 0)
        QSKIP("only root makes another user's link");
    QVERIFY(makeSecret());
    QVERIFY(::chmod(QFile::encodeName(m_row->path()).constData(), 01777) == 0);
    const QByteArray shot = QFile::encodeName(rowPath(u"shot.png"_s));
    const QByteArray secret = QFile::encodeName(rowPath(u"vault/secret"_s));
    // What the other user does, as root can do it for them: a link of theirs in the shot's place.
    std::atomic_bool swapped = false;
    const auto swap = [&] {
        if (::symlink(secret.constData(), shot.constData()) == 0 && ::lchown(shot.constData(), 65534, 65534) == 0)
            swapped = true;
    };

    QStringList environment{u"-DBUS_SESSION_BUS_ADDRESS"_s};
    std::unique_ptr<PrivateSessionBus> bus;
    std::unique_ptr<FolderWatch> watch;
    if (whileWritten) {
        // The moment the capture's new file appears beside the name.
        watch = std::make_unique<FolderWatch>(m_row->path(), u".zelvano-"_s, swap);
        QVERIFY(watch->isWatching());
    } else {
        if (!PrivateSessionBus::isInstalled())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(QDir().mkdir(rowPath(u"session"_s)));
        bus = std::make_unique<PrivateSessionBus>(rowPath(u"session"_s));
        QVERIFY(!bus->address().isEmpty());
        QVERIFY(bus->servePortal(preferDark, 0, swap));
        environment = QStringList{u"DBUS_SESSION_BUS_ADDRESS="_s + bus->address()};
    }
    const Run run = zelvano({u"--look"_s, u"linux"_s, u"--screenshot"_s, u"shot.png"_s},
                            changedEnvironment(QProcessEnvironment::systemEnvironment(), environment));
    watch.reset();
    bus.reset();
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    QVERIFY(secretIsKept());
    QStringList left{u"shot.png"_s, u"vault"_s};
    if (!whileWritten)
        left.prepend(u"session"_s);
    if (swapped) {
        // Refused at the write, with one line.
        QCOMPARE(run.exitCode, 1);
        const QList<QByteArray> errLines = lines(run.err);
        QVERIFY2(errLines.size() == 1 && errLines[0].contains("another user's symbolic link"), run.err.constData());
        QVERIFY(QFileInfo(rowPath(u"shot.png"_s)).isSymLink());
    } else {
        // The capture was in its place before the other user came: their link could not be made.
        QVERIFY2(whileWritten && run.exitCode == 0, run.err.constData());
        QVERIFY(!QImage(rowPath(u"shot.png"_s)).isNull());
    }
    QCOMPARE(QDir(m_row->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), left);
}

// A name that is not UTF-8 is refused rather than written under another name. The system hands the program bytes;
// QProcess can only pass text, so a shell passes them.
void TestStartupInputs::captureNameNotUtf8()
{
    const Run run =
        runProgram(u"/bin/sh"_s, {u"-c"_s, u"exec \"$0\" --dump-scene \"$(printf 'caf\\351.json')\""_s, m_program},
                   QProcessEnvironment::systemEnvironment(), m_row->path(), hangTimeoutMs);
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    QCOMPARE(run.exitCode, 2);
    const QList<QByteArray> errLines = lines(run.err);
    QVERIFY2(errLines.size() == 2 && errLines[0].contains("'caf\\xe9.json'") && errLines[0].contains("UTF-8"),
             run.err.constData());
    QCOMPARE(QDir(m_row->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// An existing capture whose name is near the file system's limit of 255 bytes is replaced like any other: the new
// file is written under a short name beside it.
void TestStartupInputs::longTargetNameIsReplaced()
{
    const QString name = QString(250, u'x') + u".json"_s;
    QFile old(rowPath(name));
    QVERIFY2(old.open(QIODevice::WriteOnly) && old.write("old") == 3, qPrintable(old.errorString()));
    old.close();
    QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));

    const Run run = zelvano({u"--look"_s, u"linux"_s, u"--dump-scene"_s, name});
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(!findNamed(scene_dump::read(rowPath(name)), u"AppScreen1"_s).isEmpty());
    // Its permissions are kept.
    const QFileDevice::Permissions kept = QFileInfo(rowPath(name)).permissions();
    QVERIFY(kept.testFlag(QFileDevice::ReadGroup) && !kept.testFlag(QFileDevice::ReadOther));
    QCOMPARE(QDir(m_row->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{name});
}

// A soft limit on open files far below what the system allows (as `ulimit -S -n` sets it) is raised at start: the
// capture is the one made without it, icons and all, and nothing is said.
void TestStartupInputs::lowOpenFileLimit()
{
    const QStringList capture{u"--look"_s, u"linux"_s, u"--screen"_s, u"3"_s, u"--screenshot"_s};
    const Run plain = zelvano(capture + QStringList{u"plain.png"_s});
    QVERIFY2(plain.exitCode == 0, plain.err.constData());
    const Run limited = runProgram(u"/bin/sh"_s,
                                   QStringList{u"-c"_s, u"ulimit -S -n 32 && exec \"$0\" \"$@\""_s, m_program} +
                                       capture + QStringList{u"limited.png"_s},
                                   QProcessEnvironment::systemEnvironment(), m_row->path(), hangTimeoutMs);
    QVERIFY2(endingProblem(limited).isEmpty(), endingProblem(limited).constData());
    QVERIFY2(limited.exitCode == 0 && limited.err.isEmpty(), limited.err.constData());
    QFile first(rowPath(u"plain.png"_s));
    QFile second(rowPath(u"limited.png"_s));
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QVERIFY(first.readAll() == second.readAll());
}

// Without a runtime folder of the user's, where another user has already made the name the program used for one of
// its own: the program does without that folder, and without Qt's warning that it has none. In a file system
// namespace of the test's own, so that no other run on the machine sees the name taken.
void TestStartupInputs::runtimeFolderNameTakenByAnotherUser()
{
    if (geteuid() != 0)
        QSKIP("only root makes a folder for another user and a namespace of its own");
    const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
    if (unshare.isEmpty() ||
        runProgram(unshare, {u"--mount"_s, u"--propagation"_s, u"private"_s, u"true"_s}).exitCode != 0)
        QSKIP("unshare (util-linux) cannot make a mount namespace here");
    const QString taken = u"/tmp/zelvano-runtime-%1"_s.arg(geteuid());
    const QString prepare =
        u"mount -t tmpfs tmpfs /tmp && mkdir -m 700 %1 && chown 65534:65534 %1 && exec \"$0\" \"$@\""_s.arg(taken);
    const Run run =
        runProgram(unshare,
                   {u"--mount"_s, u"--propagation"_s, u"private"_s, u"--"_s, u"/bin/sh"_s, u"-c"_s, prepare, m_program,
                    u"--look"_s, u"linux"_s, u"--dump-scene"_s, u"scene.json"_s},
                   changedEnvironment(QProcessEnvironment::systemEnvironment(), {u"-XDG_RUNTIME_DIR"_s, u"-TMPDIR"_s}),
                   m_row->path(), hangTimeoutMs);
    QVERIFY2(endingProblem(run).isEmpty(), endingProblem(run).constData());
    QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), run.err.constData());
    QVERIFY(!findNamed(scene_dump::read(rowPath(u"scene.json"_s)), u"AppScreen1"_s).isEmpty());
}

QTEST_GUILESS_MAIN(TestStartupInputs)
#include "tst_startup_inputs.moc"
