/*
 * Checks how program arguments become options, through parseCommandLine and the helpers for window
 * sizes, shop times and capture paths. Most tests are driven by tables: a function ending in _data
 * fills rows, and Qt Test runs the function named without that ending once per row, which fetches
 * the columns by name. A parse is judged by its two results, an error text that is empty on
 * success and the options. The path tests use real files, links and pipes in a temporary folder,
 * and the last test checks which switches the options hand on to the engine.
 */
#include "command_line.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using zelvano::parseCommandLine;

namespace {

// Converts to UTF-8, so the result can hold no malformed bytes. Tests that need those build their
// vector from QByteArray instead.
std::vector<std::string> words(const QStringList &list)
{
    std::vector<std::string> result;
    for (const QString &word : list)
        result.push_back(word.toStdString());
    return result;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void goodOptions();
    void badValues_data();
    void badValues();
    void argumentsInErrorsArePrintable_data();
    void argumentsInErrorsArePrintable();
    void sizes_data();
    void sizes();
    void shopClock_data();
    void shopClock();
    void capturePaths();
    void engineSwitches();
};

void TestCommandLine::goodOptions()
{
    // Mixes the two spellings of a value, "--locale=nl_NL" in one word and "--theme dark" in two,
    // so both are covered by a single parse.
    const auto result = parseCommandLine(
        words({QStringLiteral("--look"), QStringLiteral("ios"), QStringLiteral("--locale=nl_NL"),
               QStringLiteral("--theme"), QStringLiteral("dark"), QStringLiteral("--size"), QStringLiteral("1180x760"),
               QStringLiteral("--screen"), QStringLiteral("3"), QStringLiteral("--at"), QStringLiteral("0"),
               QStringLiteral("--now"), QStringLiteral("2028-02-29T23:59")}));
    // Checked first because a failed comparison ends the test: the optionals dereferenced below
    // need not hold a value after a failed parse.
    QCOMPARE(result.error, std::string());
    QCOMPARE(result.options.look, std::string("ios"));
    QCOMPARE(result.options.locale, std::string("nl_NL"));
    QCOMPARE(result.options.theme, std::string("dark"));
    QCOMPARE(result.options.size->width, 1180);
    QCOMPARE(result.options.size->height, 760);
    QCOMPARE(*result.options.screen, 3);
    // Zero is a time that was given, not an absent one, so the optional must hold it.
    QCOMPARE(*result.options.atMs, 0L);
    // 2028 is a leap year, so 29 February exists, and 23:59 is the last minute a day has.
    QCOMPARE(result.options.now, std::string("2028-02-29T23:59"));
    QVERIFY(!result.options.captures());

    // Running without arguments is valid, not an error.
    QVERIFY(parseCommandLine({}).error.empty());
    QVERIFY(parseCommandLine(words({QStringLiteral("--help")})).options.help);
    const auto notices = parseCommandLine({"--notices", "preview.json", "--check-notices=notices.json"});
    QCOMPARE(notices.error, std::string());
    QCOMPARE(notices.options.noticesPath, std::string("preview.json"));
    QCOMPARE(notices.options.checkNoticesPath, std::string("notices.json"));
    QVERIFY(!notices.options.captures());
    // The self-test counts as a capture although it names no output file.
    QVERIFY(parseCommandLine(words({QStringLiteral("--self-test")})).options.captures());
}

void TestCommandLine::badValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A part of the error text rather than the whole, so the wording can change as long as the
    // message still names the option or the word at fault.
    QTest::addColumn<QString>("mentions");
    QTest::newRow("unknown look") << QStringList{u"--look"_s, u"symbian"_s} << u"--look"_s;
    QTest::newRow("empty look") << QStringList{u"--look="_s} << u"--look"_s;
    // Differs from the row above: here no word follows the option, while "--look=" gives a value
    // that is empty. Both are refused.
    QTest::newRow("look missing value") << QStringList{u"--look"_s} << u"missing value"_s;
    QTest::newRow("theme") << QStringList{u"--theme"_s, u"sepia"_s} << u"--theme"_s;
    QTest::newRow("locale with spaces") << QStringList{u"--locale"_s, u"nl NL"_s} << u"--locale"_s;
    QTest::newRow("locale too long") << QStringList{u"--locale"_s, u"dutch_NL"_s} << u"--locale"_s;
    QTest::newRow("empty locale") << QStringList{u"--locale="_s} << u"--locale"_s;
    QTest::newRow("size") << QStringList{u"--size"_s, u"big"_s} << u"--size"_s;
    QTest::newRow("screen 4") << QStringList{u"--screen"_s, u"4"_s} << u"--screen"_s;
    QTest::newRow("screen -1") << QStringList{u"--screen"_s, u"-1"_s} << u"--screen"_s;
    QTest::newRow("now without time") << QStringList{u"--now"_s, u"2026-12-16"_s} << u"--now"_s;
    QTest::newRow("now with space") << QStringList{u"--now"_s, u"2026-12-16 10:00"_s} << u"--now"_s;
    QTest::newRow("now 24:00") << QStringList{u"--now=2026-12-16T24:00"_s} << u"--now"_s;
    QTest::newRow("now 30 February") << QStringList{u"--now=2026-02-30T10:00"_s} << u"--now"_s;
    // 2026 is not divisible by four, so its February ends at 28. The parse in goodOptions accepts
    // the same day in 2028.
    QTest::newRow("now 29 February of a common year") << QStringList{u"--now=2026-02-29T10:00"_s} << u"--now"_s;
    QTest::newRow("now with seconds") << QStringList{u"--now=2026-12-16T10:00:00"_s} << u"--now"_s;
    // "+9:00" is as long as "09:00", so a length check followed by a number conversion that takes
    // signs would let it through.
    QTest::newRow("now with sign") << QStringList{u"--now=2026-12-16T+9:00"_s} << u"--now"_s;
    QTest::newRow("at negative") << QStringList{u"--at"_s, u"-5"_s} << u"--at"_s;
    QTest::newRow("at text") << QStringList{u"--at"_s, u"soon"_s} << u"--at"_s;
    // 99999999999 is beyond 32 bits but fits in 64, so where long has 64 bits a parser that only
    // caught overflow would accept it.
    QTest::newRow("at huge") << QStringList{u"--at"_s, u"99999999999"_s} << u"--at"_s;
    QTest::newRow("flag with value") << QStringList{u"--self-test=yes"_s} << u"takes no value"_s;
    QTest::newRow("unknown option") << QStringList{u"--fast"_s} << u"--fast"_s;
    QTest::newRow("stray word") << QStringList{u"hello"_s} << u"hello"_s;
    QTest::newRow("screenshot into missing folder")
        << QStringList{u"--screenshot"_s, u"/nonexistent/folder/x.png"_s} << u"screenshot"_s;
    // The folder above /tmp exists, so this row fails on the target itself being a folder, unlike
    // the row before it.
    QTest::newRow("dump onto a folder") << QStringList{u"--dump-scene"_s, u"/tmp"_s} << u"dump-scene"_s;
    QTest::newRow("notices without a file") << QStringList{u"--notices="_s} << u"--notices"_s;
    QTest::newRow("check-notices missing value") << QStringList{u"--check-notices"_s} << u"missing value"_s;
}

void TestCommandLine::badValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentions);
    const auto result = parseCommandLine(words(arguments));
    QVERIFY(!result.error.empty());
    // The message has to stay on one line.
    QVERIFY2(result.error.find('\n') == std::string::npos, result.error.c_str());
    QVERIFY2(QString::fromStdString(result.error).contains(mentions), result.error.c_str());
}

void TestCommandLine::argumentsInErrorsArePrintable_data()
{
    // Raw bytes, as the system hands arguments over: not always UTF-8, and with any control characters.
    QTest::addColumn<QByteArrayList>("arguments");
    // The fragment expected in the message, with its single quotes. The doubled backslashes make
    // "\\x0a" four visible characters, while "\n" in the argument is one raw byte.
    QTest::addColumn<QByteArray>("quoted");
    QTest::newRow("line feed in an option") << QByteArrayList{"--fast\nmore"} << QByteArray("'--fast\\x0amore'");
    QTest::newRow("vertical tab in an option") << QByteArrayList{"--\x0b"} << QByteArray("'--\\x0b'");
    QTest::newRow("terminal escape in a value")
        << QByteArrayList{"--look", "\x1b[2Jios"} << QByteArray("'\\x1b[2Jios'");
    // The bytes C2 9B are the UTF-8 form of U+009B, a control character some terminals obey like
    // ESC [. Both bytes are escaped, not just the second.
    QTest::newRow("C1 control in a value") << QByteArrayList{"--locale=nl\xc2\x9bNL"} << QByteArray("'nl\\xc2\\x9bNL'");
    QTest::newRow("line separator in a value")
        << QByteArrayList{"--theme", "dark\xe2\x80\xa8light"} << QByteArray("'dark\\xe2\\x80\\xa8light'");
    QTest::newRow("DEL in a value") << QByteArrayList{"--at", "1\x7f"} << QByteArray("'1\\x7f'");
    // E2 80 AE is U+202E, which makes the text after it display backwards, so "krad" would read as
    // "dark". It lies outside the ASCII control range, so the check for control bytes in the test
    // would not notice it.
    QTest::newRow("right-to-left override in a value")
        << QByteArrayList{"--theme", "\xe2\x80\xaekrad"} << QByteArray("'\\xe2\\x80\\xaekrad'");
    QTest::newRow("isolate in an option") << QByteArrayList{"--\xe2\x81\xa7x"} << QByteArray("'--\\xe2\\x81\\xa7x'");
    QTest::newRow("Arabic letter mark in a value")
        << QByteArrayList{"--look", "\xd8\x9cios"} << QByteArray("'\\xd8\\x9cios'");
    // FF never occurs in UTF-8, and C0 AF is an overlong form of "/", which a strict decoder
    // rejects. Each such byte is escaped on its own and the readable rest of the path is kept.
    QTest::newRow("not UTF-8 in a path") << QByteArrayList{"--screenshot", "/nonexistent/\xff\xc0\xaf.png"}
                                         << QByteArray("'/nonexistent/\\xff\\xc0\\xaf.png'");
    // E2 80 are the first two bytes of a three-byte character, so a decoder must not read past the
    // end of the argument.
    QTest::newRow("cut-off UTF-8") << QByteArrayList{"--size", "800x\xe2\x80"} << QByteArray("'800x\\xe2\\x80'");
    // ED A0 80 would decode to U+D800, a surrogate, which UTF-8 does not allow although the bit
    // pattern looks well formed.
    QTest::newRow("UTF-16 surrogate as UTF-8")
        << QByteArrayList{"--look", "\xed\xa0\x80"} << QByteArray("'\\xed\\xa0\\x80'");
    // Printable text that is not ASCII stays as it is.
    QTest::newRow("accents kept") << QByteArrayList{"--theme", "donkergr\xc3\xbcn"}
                                  << QByteArray("'donkergr\xc3\xbcn'");
}

void TestCommandLine::argumentsInErrorsArePrintable()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, quoted);
    std::vector<std::string> words;
    for (const QByteArray &argument : arguments)
        words.push_back(argument.toStdString());
    const std::string error = parseCommandLine(words).error;
    // Finding the escaped form shows that the argument is still reported, not dropped or cut
    // short.
    QVERIFY2(error.find(quoted.toStdString()) != std::string::npos, error.c_str());
    // Scans the whole message, not only the quoted part. The cast matters where char is signed:
    // the byte C3 of "donkergrün" would be -61, below 0x20, and the row for kept accents would
    // fail.
    QVERIFY2(std::none_of(error.begin(), error.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }),
             error.c_str());
}

void TestCommandLine::sizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width"); // 0: rejected
    QTest::addColumn<int>("height");
    QTest::newRow("plain") << u"949x700"_s << 949 << 700;
    QTest::newRow("smallest") << u"1x1"_s << 1 << 1;
    // 16384 is the largest side accepted; the row with 16385 is one past it.
    QTest::newRow("largest") << u"16384x16384"_s << 16384 << 16384;
    QTest::newRow("zero") << u"0x0"_s << 0 << 0;
    QTest::newRow("too wide") << u"16385x10"_s << 0 << 0;
    QTest::newRow("capital X") << u"800X600"_s << 0 << 0;
    QTest::newRow("no height") << u"800x"_s << 0 << 0;
    QTest::newRow("signs") << u"+800x600"_s << 0 << 0;
    QTest::newRow("spaces") << u"800 x 600"_s << 0 << 0;
    QTest::newRow("two x") << u"8x6x4"_s << 0 << 0;
    QTest::newRow("fraction") << u"800.5x600"_s << 0 << 0;
}

void TestCommandLine::sizes()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    const auto size = zelvano::parseWindowSize(text.toStdString());
    // A width of 0 in the table stands for a refusal, which is unambiguous because 0x0 is itself
    // refused. The values are read only when there is a size.
    QCOMPARE(size.has_value(), width > 0);
    if (size) {
        QCOMPARE(size->width, width);
        QCOMPARE(size->height, height);
    }
}

// The times the shop's clock shows in Europe/Amsterdam: in spring the clocks skip from 02:00 to 03:00; in autumn
// 02:00 to 03:00 comes twice and is taken as it comes first.
void TestCommandLine::shopClock_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("shown");
    QTest::newRow("before the hour skipped") << u"2026-03-29T01:59"_s << true;
    // The gap includes its first minute and excludes its end: 02:00 does not exist, 03:00 does.
    QTest::newRow("the hour skipped begins") << u"2026-03-29T02:00"_s << false;
    QTest::newRow("inside the hour skipped") << u"2026-03-29T02:30"_s << false;
    QTest::newRow("the last minute skipped") << u"2026-03-29T02:59"_s << false;
    QTest::newRow("after the hour skipped") << u"2026-03-29T03:00"_s << true;
    // The change falls on the last Sunday of March, the 29th in 2026 and the 28th in 2027, so a
    // fixed date would not pass.
    QTest::newRow("the hour skipped the year after") << u"2027-03-28T02:15"_s << false;
    QTest::newRow("the same time a week later") << u"2026-04-05T02:30"_s << true;
    QTest::newRow("the hour that comes twice") << u"2026-10-25T02:30"_s << true;
}

void TestCommandLine::shopClock()
{
    QFETCH(QString, time);
    QFETCH(bool, shown);
    // True for the skipped times as well: this function accepts their form, and whether the clock
    // ever shows them is left to shopClockProblem.
    QVERIFY(zelvano::isShopTime(time.toStdString()));
    QCOMPARE(zelvano::shopClockProblem(time.toStdString()).empty(), shown);
    // The parser must reach the same verdict as the helper, so a skipped time is refused on the
    // command line too.
    const auto parsed = parseCommandLine({"--now", time.toStdString()});
    QCOMPARE(parsed.error.empty(), shown);
    if (!shown)
        QVERIFY2(parsed.error.find("does not exist") != std::string::npos, parsed.error.c_str());
}

void TestCommandLine::capturePaths()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string folder = dir.path().toStdString();
    // The test never creates this file: a path whose folder exists is acceptable before there is a
    // file.
    const std::string inside = folder + "/scene.json";
    QVERIFY(zelvano::isWritableFilePath(inside));
    QVERIFY(!zelvano::isWritableFilePath(folder));
    QVERIFY(!zelvano::isWritableFilePath(""));
    // A trailing slash names a folder, even where the path without it would do.
    QVERIFY(!zelvano::isWritableFilePath(inside + "/"));

    // A regular file, or a link to one, is replaced; anything else is refused with its reason.
    QVERIFY(QFile(dir.filePath(u"file"_s)).open(QIODevice::WriteOnly));
    QCOMPARE(zelvano::captureTargetProblem(folder + "/file"), std::string());
    // The link's target is relative and resolves against the folder holding the link, not the
    // working directory.
    QVERIFY(::symlink("file", (folder + "/link").c_str()) == 0);
    QCOMPARE(zelvano::captureTargetProblem(folder + "/link"), std::string());
    // Opening a pipe for writing normally blocks until a reader appears, so a check that opened
    // its target this way could hang here.
    QVERIFY(::mkfifo((folder + "/fifo").c_str(), 0600) == 0);
    QCOMPARE(zelvano::captureTargetProblem(folder + "/fifo"), std::string("it is a named pipe, not a regular file"));
    QVERIFY(::symlink("fifo", (folder + "/link-to-fifo").c_str()) == 0);
    QVERIFY(!zelvano::isWritableFilePath(folder + "/link-to-fifo"));
    // A missing file is fine as a target, as with scene.json above, but a link leading to a
    // missing file is not.
    QVERIFY(::symlink("nothing", (folder + "/dangling").c_str()) == 0);
    QCOMPARE(zelvano::captureTargetProblem(folder + "/dangling"),
             std::string("it is a symbolic link to a file that does not exist"));
    // E9 is "é" in Latin-1; in UTF-8 it opens a three-byte character, which the full stop after it
    // cannot continue.
    QCOMPARE(zelvano::captureTargetProblem(folder + "/caf\xe9.png"), std::string("the name is not UTF-8"));
    // "file" is a regular file, so nothing can lie inside it.
    QCOMPARE(zelvano::captureTargetProblem(folder + "/file/x"), std::string("its folder does not exist"));

    // Both spellings name a file the test has not created, so they must match without relying on
    // an existing file's identity.
    QVERIFY(zelvano::isSameFile(inside, folder + "/./scene.json"));
    QVERIFY(zelvano::isSameFile(folder + "/file", folder + "/link"));
    QVERIFY(!zelvano::isSameFile(folder + "/file", folder + "/scene.json"));
    // Each path is acceptable alone, but the link leads to the other path's file, so one output
    // would overwrite the other.
    const auto both = parseCommandLine({"--screenshot", folder + "/link", "--dump-scene", folder + "/file"});
    QVERIFY2(both.error.find("same file") != std::string::npos, both.error.c_str());

    if (::geteuid() != 0) { // root may write anywhere
        // Mode 0500 allows listing and entering the folder but not adding a file to it. Write
        // permission is given back afterwards, because QTemporaryDir needs it to remove the
        // contents.
        QVERIFY(::chmod(dir.path().toLocal8Bit().constData(), 0500) == 0);
        QVERIFY(!zelvano::isWritableFilePath(inside));
        ::chmod(dir.path().toLocal8Bit().constData(), 0700);
    }
}

void TestCommandLine::engineSwitches()
{
    QTemporaryDir dir;
    const std::string dump = QString(dir.path() + u"/scene.json"_s).toStdString();
    const auto capture = parseCommandLine({"--look", "macos", "--size", "1280x860", "--dump-scene", dump, "--screen",
                                           "1", "--now", "2026-12-16T10:00", "--notices", "preview.json"});
    QCOMPARE(capture.error, std::string());
    // The order is set by engineSwitches, not by the command line: --dump-scene is given third but
    // comes sixth. Without --at the capture time is 4000.
    const std::vector<std::string> expected{"look=macos",           "size=1280x860",        "screen=1",
                                            "now=2026-12-16T10:00", "notices=preview.json", "dump-scene=" + dump,
                                            "capture-at=4000"};
    QCOMPARE(capture.options.engineSwitches(), expected);

    // A time without a capture asks for nothing.
    const auto timeOnly = parseCommandLine({"--at", "1000"});
    QCOMPARE(timeOnly.options.engineSwitches(), std::vector<std::string>());
    const auto selfTest = parseCommandLine({"--self-test", "--at", "1000"});
    // The given 1000 takes the place of 4000, and options that were not set leave no switch. The
    // flag takes no value on the command line but is handed on as "self-test=1".
    const std::vector<std::string> selfTestSwitches{"capture-at=1000", "self-test=1"};
    QCOMPARE(selfTest.options.engineSwitches(), selfTestSwitches);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
