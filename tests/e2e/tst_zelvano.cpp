// The zelvano program as a user or a reviewer runs it, headless.
#include "pixels.h"
#include "program_run.h"
#include "scene_dump.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace scene_dump;

namespace {

using Run = ProgramRun;

// Runs the program once to its end and hands back its exit code, standard output and standard
// error, which the tests read as exitCode, out and err. The default environment is copied from the
// test process at each call; softwareFallbackSaysSo passes its own instead, to control what the
// program finds on PATH.
Run zelvano(const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    // ZELVANO_PROGRAM comes from the build and must expand to a string literal, because
    // QStringLiteral takes nothing else.
    return runProgram(QStringLiteral(ZELVANO_PROGRAM), arguments, environment);
}

// The colour drawn most often inside `area`: a button's face behind its label and icon.

QRect rectOf(const QJsonObject &item)
{
    // The dump holds fractional geometry, while pixel tests need whole pixels. toAlignedRect
    // rounds outwards, so the result covers the entire item: x 10.4 with width 20.2 ends at 30.6
    // and becomes x 10 with width 21. A missing key reads as 0, so an empty object gives an empty
    // rectangle at the origin.
    return QRectF(item.value(u"x"_s).toDouble(), item.value(u"y"_s).toDouble(), item.value(u"width"_s).toDouble(),
                  item.value(u"height"_s).toDouble())
        .toAlignedRect();
}

} // namespace

// Tests the program from the outside: a slot builds a command line, runs it through zelvano(),
// checks the exit code, and then reads what the run left in m_dir, either a scene dump in JSON or
// a PNG. A slot whose name ends in _data fills the rows for the slot of the same name without the
// suffix, and Qt Test calls the latter once per row with a fresh run of the program.
class TestZelvano : public QObject {
    Q_OBJECT

private slots:
    // When this check fails Qt Test runs none of the other slots, so they may all build paths in
    // m_dir without testing it again.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void selfTest();
    void helpAndVersion();
    void splashAtOneSecond();
    void starterAfterSplash();
    void screenshot();
    void badOptions_data();
    void badOptions();
    void shellPerLook_data();
    void shellPerLook();
    void themeOverride_data();
    void themeOverride();
    void navigationByWidth_data();
    void navigationByWidth();
    void screenOption_data();
    void screenOption();
    void companyScreenInDutch();
    void openingStatus_data();
    void openingStatus();
    void checkNotices();
    void previewNotices_data();
    void previewNotices();
    void previewRefusesABrokenDocument();
    void appleShells_data();
    void appleShells();
    void appleAndWindowsStartUpsOnLinux();
    void contactButtonFace_data();
    void contactButtonFace();
    void contactRowInNarrowWindows_data();
    void contactRowInNarrowWindows();
    void shortRailShowsItScrolls();
    void capturesRepeatByteForByte();
    void softwareFallbackSaysSo_data();
    void softwareFallbackSaysSo();

private:
    // Shared by all slots and removed with its contents when the test object is destroyed. Several
    // slots use one file name for all their rows, so a row overwrites the file of the row before
    // it and must read its own before the next starts.
    QTemporaryDir m_dir;
};

void TestZelvano::selfTest()
{
    const Run run = zelvano({u"--self-test"_s});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // A zero exit code is not enough here: a warning on standard error fails the test too, in
    // either spelling.
    QVERIFY2(!run.err.contains("warning") && !run.err.contains("Warning"), run.err.constData());
}

void TestZelvano::helpAndVersion()
{
    const Run help = zelvano({u"--help"_s});
    QCOMPARE(help.exitCode, 0);
    // Every option has its description after a gap of two spaces or more, on its line or indented on the next:
    // help2man takes a single space for part of the option.
    const QStringList lines = QString::fromUtf8(help.out).split(u'\n');
    // Captures an option with its argument up to the first gap of two or more blanks that text
    // follows. The lazy match stops there: "  --look <name>  The style" gives "--look <name>".
    static const QRegularExpression described(u"^  (-\\S.*?)\\s{2,}\\S"_s);
    // This pattern also matches a line that carries its description, so it must be tried only
    // after the other one has failed. Otherwise the next line would wrongly be required to be an
    // indented description.
    static const QRegularExpression alone(u"^  (-\\S.*\\S)$"_s);
    QString options;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const QRegularExpressionMatch match = described.match(lines[i]); match.hasMatch()) {
            // The blank added after each option ends its name for the search below. With it,
            // "--screen " cannot be found inside "--screenshot", nor "--at " inside a longer
            // option that starts the same way.
            options += match.captured(1) + u' ';
        } else if (const QRegularExpressionMatch option = alone.match(lines[i]); option.hasMatch()) {
            // The bound is tested first, so an option on the very last line fails the check and
            // does not read past the list. The next line needs at least ten leading spaces and
            // some text; a line of blanks alone does not count as a description.
            QVERIFY2(i + 1 < lines.size() && lines[i + 1].startsWith(u"          "_s) &&
                         !lines[i + 1].trimmed().isEmpty(),
                     qPrintable(lines[i]));
            options += option.captured(1) + u' ';
        }
    }
    for (const QString &option :
         {u"--look "_s, u"--locale "_s, u"--theme "_s, u"--size "_s, u"--screen "_s, u"--now "_s, u"--screenshot "_s,
          u"--dump-scene "_s, u"--at "_s, u"--self-test "_s, u"--help "_s, u"--version "_s})
        QVERIFY2(options.contains(option), qPrintable(option + u"is not described: "_s + options));
    const Run version = zelvano({u"--version"_s});
    QCOMPARE(version.exitCode, 0);
    // The comparison covers the whole output, so an extra line fails. qVersion() is the Qt library
    // that this test runs with, which means the program has to run with the same one.
    QCOMPARE(version.out, QByteArray("zelvano 2.0.0\nQt ").append(qVersion()).append('\n'));
}

void TestZelvano::splashAtOneSecond()
{
    const QString path = m_dir.filePath(u"splash.json"_s);
    // The moment for the dump is given in milliseconds after the start. One second falls within
    // the splash; starterAfterSplash looks again at 4000, when the splash has gone.
    const Run run = zelvano({u"--dump-scene"_s, path, u"--at"_s, u"1000"_s});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject scene = scene_dump::read(path);
    const auto flowers = findNamed(scene, u"flower"_s);
    QCOMPARE(flowers.size(), 1);
    const QJsonObject flower = flowers.first();
    QCOMPARE(flower.value(u"type"_s).toString(), u"Image"_s);
    QCOMPARE(flower.value(u"source"_s).toString(), u"assets/images/splash/flower.png"_s);
    const double width = flower.value(u"width"_s).toDouble();
    // The width is checked as a range with both ends excluded: 0 would mean a flower that takes no
    // room, and 300 or more is too large for this moment.
    QVERIFY2(width > 0 && width < 300, qPrintable(QString::number(width)));
    QCOMPARE(flower.value(u"visible"_s).toBool(), true);
}

void TestZelvano::starterAfterSplash()
{
    const QString path = m_dir.filePath(u"starter.json"_s);
    const Run run = zelvano({u"--dump-scene"_s, path, u"--at"_s, u"4000"_s, u"--size"_s, u"1000x700"_s});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject scene = scene_dump::read(path);
    QCOMPARE(scene.value(u"width"_s).toDouble(), 1000.0);
    QCOMPARE(scene.value(u"height"_s).toDouble(), 700.0);
    // Exactly one starter and no splash at all, so a splash that stays in the scene behind the
    // starter fails as well.
    QCOMPARE(findAll(scene, u"AppStarter"_s).size(), 1);
    QVERIFY(findAll(scene, u"RunSplash"_s).isEmpty());
}

void TestZelvano::screenshot()
{
    const QString path = m_dir.filePath(u"shot.png"_s);
    const Run run = zelvano({u"--screenshot"_s, path, u"--at"_s, u"1000"_s, u"--size"_s, u"640x480"_s});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QImage image(path);
    QVERIFY(!image.isNull());
    // Dividing by the pixel ratio compares the size in the units of --size. An image of 1280x960
    // that carries a ratio of 2 would pass just as one of 640x480 with a ratio of 1.
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(640, 480));
    // The splash frame is white in the middle of the light page.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).lightness() > 200, true);
}

void TestZelvano::badOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("look") << QStringList{u"--look"_s, u"amiga"_s};
    // Well formed as a size but empty: the program has to refuse the value, not only a wrong
    // pattern.
    QTest::newRow("size") << QStringList{u"--size"_s, u"0x0"_s};
    QTest::newRow("theme") << QStringList{u"--theme"_s, u"blue"_s};
    // Nobody can create a directory under /proc, not even root, so this path fails whatever
    // account runs the tests.
    QTest::newRow("unwritable screenshot") << QStringList{u"--screenshot"_s, u"/proc/nope/x.png"_s};
    QTest::newRow("unknown") << QStringList{u"--frobnicate"_s};
    // A blank stands where the other tests write a T between date and time, and that alone makes
    // the value unacceptable.
    QTest::newRow("now") << QStringList{u"--now"_s, u"2026-12-16 10:00"_s};
}

void TestZelvano::badOptions()
{
    QFETCH(QStringList, arguments);
    const Run run = zelvano(arguments);
    // All rows share one contract: exit code 2, a message on standard error that starts with the
    // program's name, and nothing on standard output, so a script that reads the output never
    // takes an error for a result.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.startsWith("zelvano: "));
    QCOMPARE(run.err.count('\n'), 2); // the error and the hint
    QVERIFY(run.out.isEmpty());
}

void TestZelvano::shellPerLook_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("shell");
    QTest::newRow("android") << u"android"_s << u"AndroidApp"_s;
    // Four looks share the Android shell, and only ios and macos have one of their own. The look
    // "other" is accepted as an option but gets the indicator that no shell exists for it.
    QTest::newRow("web") << u"web"_s << u"AndroidApp"_s;
    QTest::newRow("windows") << u"windows"_s << u"AndroidApp"_s;
    QTest::newRow("linux") << u"linux"_s << u"AndroidApp"_s;
    QTest::newRow("ios") << u"ios"_s << u"IosApp"_s;
    QTest::newRow("macos") << u"macos"_s << u"MacApp"_s;
    QTest::newRow("other") << u"other"_s << u"noShellIndicator"_s;
}

void TestZelvano::shellPerLook()
{
    QFETCH(QString, look);
    QFETCH(QString, shell);
    const QString path = m_dir.filePath(look + u".json"_s);
    const Run run = zelvano({u"--look"_s, look, u"--dump-scene"_s, path});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Stricter than the exit code: starting a shell must not print anything on standard error,
    // even when the run succeeds.
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QJsonObject scene = scene_dump::read(path);
    QCOMPARE(findNamed(scene, shell).size(), 1);
    // Finding the expected shell once does not rule out a second one loaded beside it, so the
    // three other names have to be absent.
    for (const QString &other : {u"AndroidApp"_s, u"IosApp"_s, u"MacApp"_s, u"noShellIndicator"_s}) {
        if (other != shell)
            QVERIFY2(findNamed(scene, other).isEmpty(), qPrintable(other));
    }
}

void TestZelvano::themeOverride_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("background");
    QTest::newRow("dark") << u"dark"_s << QColor(0xFF131313);
    QTest::newRow("light") << u"light"_s << QColor(0xFFFCFCFF);
}

void TestZelvano::themeOverride()
{
    QFETCH(QString, theme);
    QFETCH(QColor, background);
    const QString path = m_dir.filePath(theme + u".png"_s);
    const Run run = zelvano({u"--look"_s, u"windows"_s, u"--theme"_s, theme, u"--screenshot"_s, path});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QImage image(path);
    QVERIFY(!image.isNull());
    // Five pixels in from the right edge at half the height, the sample is expected to hit plain
    // background. The colour is compared exactly, without a tolerance, so a change to the theme's
    // background needs a change to the rows.
    QCOMPARE(image.pixelColor(image.width() - 5, image.height() / 2), background);
}

void TestZelvano::navigationByWidth_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // The widths 949 and 951 lie on either side of 950, which pins the change from the bar to the
    // rail to within two pixels. The row for 1401 only shows that the rail is extended by then,
    // not where that begins.
    QTest::newRow("949") << u"949x700"_s << QStringList{u"NavBar"_s, u"appBarBrightnessButton"_s}
                         << QStringList{u"RailTransition"_s, u"railBrightnessButton"_s};
    QTest::newRow("951") << u"951x700"_s << QStringList{u"navigationRail"_s, u"railBrightnessButton"_s}
                         << QStringList{u"BarTransition"_s, u"appBarBrightnessButton"_s};
    QTest::newRow("1401") << u"1401x800"_s << QStringList{u"extendedNavigationRail"_s, u"darkModeSwitch"_s}
                          << QStringList{u"BarTransition"_s, u"railBrightnessButton"_s};
}

void TestZelvano::navigationByWidth()
{
    QFETCH(QString, size);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QString path = m_dir.filePath(u"nav-"_s + size + u".json"_s);
    const Run run = zelvano({u"--look"_s, u"linux"_s, u"--size"_s, size, u"--dump-scene"_s, path});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject scene = scene_dump::read(path);
    // Both lists are needed: the present names show that the right navigation was built, and the
    // absent ones that the navigation and brightness control of another width were not left in the
    // scene.
    for (const QString &name : present)
        QVERIFY2(!findNamed(scene, name).isEmpty(), qPrintable(name));
    for (const QString &name : absent)
        QVERIFY2(findNamed(scene, name).isEmpty(), qPrintable(name));
    // The label beside the switch is looked for only at the width where the extended rail holds
    // it. It is found by its text, as collect() takes any key and value of the dump.
    if (size == u"1401x800"_s) {
        QList<QJsonObject> labels;
        collect(scene, u"text"_s, u"DarkMode Switch"_s, labels);
        QVERIFY(!labels.isEmpty());
    }
}

void TestZelvano::screenOption_data()
{
    QTest::addColumn<QStringList>("look");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("page");     // the shell's page that holds the screen
    QTest::addColumn<QString>("selected"); // the shell's own sign of the selection: a label, or nothing to check
    const QStringList linux{u"--look"_s, u"linux"_s};
    // Screens are numbered from 0 on the command line and from 1 in the type names, so --screen 2
    // has to show AppScreen3. All four Linux rows expect the same page type around the screen, and
    // the Apple rows expect a numbered one.
    for (int screen = 0; screen < 4; ++screen)
        QTest::addRow("linux %d", screen) << linux << screen << u"NavigationTransition"_s << QString();
    const QStringList ios{u"--look"_s, u"ios"_s};
    QTest::newRow("ios 3") << ios << 3 << u"IOSScreen4"_s << QString();
    QTest::newRow("ios 1") << ios << 1 << u"IOSScreen2"_s << QString();
    const QStringList mac{u"--look"_s, u"macos"_s, u"--size"_s, u"1280x860"_s};
    QTest::newRow("macos 2") << mac << 2 << u"MacScreen3"_s << u"Work"_s;
    QTest::newRow("macos 3") << mac << 3 << u"MacScreen4"_s << u"Company"_s;
}

void TestZelvano::screenOption()
{
    QFETCH(QStringList, look);
    QFETCH(int, screen);
    QFETCH(QString, page);
    QFETCH(QString, selected);
    const QString path = m_dir.filePath(u"screen.json"_s);
    const Run run = zelvano(look + QStringList{u"--screen"_s, QString::number(screen), u"--dump-scene"_s, path});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject scene = scene_dump::read(path);
    // Checks all four screens for each row: the selected one exactly once and the others not at
    // all, so a screen that was built but not selected fails the test.
    for (int other = 0; other < 4; ++other)
        QCOMPARE(findAll(scene, u"AppScreen%1"_s.arg(other + 1)).size(), other == screen ? 1 : 0);
    // Searches again inside the page, since the count over the whole scene does not show where the
    // screen sits. If the page is missing, value(0) gives an empty object, the count is 0 and the
    // comparison fails without a crash.
    QCOMPARE(findAll(findAll(scene, page).value(0), u"AppScreen%1"_s.arg(screen + 1)).size(), 1);
    // The toolbar title exists only in the macOS rows. For the others the empty string means that
    // there is nothing to compare, not that an empty title is expected.
    if (!selected.isEmpty())
        QCOMPARE(textsNamed(findAll(scene, page).value(0), u"macToolbarTitle"_s), QStringList{selected});
}

void TestZelvano::companyScreenInDutch()
{
    const QString path = m_dir.filePath(u"company.json"_s);
    const Run run =
        zelvano({u"--look"_s, u"linux"_s, u"--screen"_s, u"3"_s, u"--locale"_s, u"nl_NL"_s, u"--dump-scene"_s, path});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject scene = scene_dump::read(path);
    for (const QString &piece : {u"Screen4Text"_s, u"addressCard"_s, u"OpeningHours"_s, u"AboutThisAppButton"_s})
        QVERIFY2(findNamed(scene, piece).size() == 1, qPrintable(piece));
    // The first row of the first branch, in Dutch.
    QList<QJsonObject> texts;
    // The search is limited to one branch, because both branches have rows with these names. A
    // missing branch leaves the list empty, and value(0) then yields an empty text that fails the
    // comparison below.
    collect(findNamed(scene, u"OpeningHoursElsward"_s).value(0), u"objectName"_s, u"dayName"_s, texts);
    QCOMPARE(texts.value(0).value(u"text"_s).toString(), u"Maandag"_s);
    QList<QJsonObject> hours;
    collect(findNamed(scene, u"OpeningHoursElsward"_s).value(0), u"objectName"_s, u"dayHours"_s, hours);
    QCOMPARE(hours.value(0).value(u"text"_s).toString(), u"13:00 tot 18:00"_s);
    // Rows follow the week from Monday at index 0, so index 6 is Sunday, which is closed. With
    // fewer than seven rows value(6) gives an empty text and the test fails.
    QCOMPARE(hours.value(6).value(u"text"_s).toString(), u"GESLOTEN"_s);
}

void TestZelvano::openingStatus_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("at"); // the capture's time after start
    QTest::addColumn<QString>("elsward");
    QTest::addColumn<QString>("moorvliet");
    // The expected texts contain the no-break space before am and pm, because this test compares
    // the text as the scene holds it. previewNotices goes through shownTexts instead and writes
    // ordinary spaces.
    QTest::newRow("Wednesday morning") << u"en_GB"_s << u"2026-12-16T10:00"_s << u"4000"_s
                                       << u"Open now · until 6:00\u00A0pm"_s << u"Open now · until 6:00\u00A0pm"_s;
    // At 10:00 on a Monday the two branches differ: Elsward opens the same day at 13:00, while
    // Moorvliet stays shut until Wednesday, so the status has to look beyond the next day and name
    // the weekday.
    QTest::newRow("Monday morning") << u"nl_NL"_s << u"2026-12-14T10:00"_s << u"4000"_s
                                    << u"Gesloten · opent vandaag om 13:00"_s
                                    << u"Gesloten · opent woensdag om 09:30"_s;
    // The shop's clock runs on the capture's own clock: ten minutes after 17:59 both branches have closed, however
    // long the capture took.
    QTest::newRow("ten minutes after a minute to closing")
        << u"en_GB"_s << u"2026-12-16T17:59"_s << u"600000"_s << u"Closed · opens tomorrow at 9:00\u00A0am"_s
        << u"Closed · opens tomorrow at 9:30\u00A0am"_s;
}

void TestZelvano::openingStatus()
{
    QFETCH(QString, locale);
    QFETCH(QString, now);
    QFETCH(QString, at);
    QFETCH(QString, elsward);
    QFETCH(QString, moorvliet);
    const QString path = m_dir.filePath(u"status.json"_s);
    const Run run = zelvano({u"--look"_s, u"linux"_s, u"--screen"_s, u"3"_s, u"--locale"_s, locale, u"--now"_s, now,
                             u"--at"_s, at, u"--dump-scene"_s, path});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject scene = scene_dump::read(path);
    const auto statusOf = [&scene](const QString &branch) {
        QList<QJsonObject> lines;
        collect(findNamed(scene, branch).value(0), u"objectName"_s, u"openingStatus"_s, lines);
        // Anything but exactly one status line gives an empty text. No row expects that, so a
        // missing and a doubled status both fail the comparison.
        return lines.size() == 1 ? lines.first().value(u"text"_s).toString() : QString();
    };
    QCOMPARE(statusOf(u"OpeningHoursElsward"_s), elsward);
    QCOMPARE(statusOf(u"OpeningHoursMoorvliet"_s), moorvliet);
}

namespace {

/// Elsward closes early on Wednesday 16 December 2026, Moorvliet stays shut the next day, and a notice says so.
const char previewDocument[] = R"({"version": 1,
  "special": [
    {"date": "2026-12-16", "branch": "elsward", "open": "09:00", "close": "15:00",
     "reason": {"nl": "Inventarisatie", "en": "Stock-taking"}},
    {"date": "2026-12-17", "branch": "moorvliet", "closed": true}],
  "notices": [
    {"text": {"nl": "Moorvliet is morgen dicht.", "en": "Moorvliet is closed tomorrow."},
     "first": "2026-12-16", "last": "2026-12-16", "branch": "moorvliet"}]})";

// Writes the bytes to a file in the directory and returns its path. An existing file is truncated,
// so rows can reuse a name. The file is closed when the function ends, which puts all bytes on
// disk before a caller starts the program. The path comes back even if opening failed; the
// program's own output then differs from what the caller expects.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

/// The texts of the items of that name, with the no-break spaces of times as spaces.
QStringList shownTexts(const QJsonObject &scene, const QString &objectName)
{
    QStringList texts = textsNamed(scene, objectName);
    // Replaces in place through a reference to each element, so the expected texts in the rows can
    // be typed with plain spaces.
    for (QString &text : texts)
        text.replace(QChar(0x00A0), u' ');
    return texts;
}

} // namespace

void TestZelvano::checkNotices()
{
    // Good on its day, as the shop checks it before publishing.
    const QString good = writeFile(m_dir, u"good.json"_s, previewDocument);
    const Run passed = zelvano({u"--check-notices"_s, good, u"--now"_s, u"2026-12-15T20:00"_s});
    QCOMPARE(passed.exitCode, 0);
    // The result of a check goes to standard output, the good one as well as the list of problems.
    // The counts are those of previewDocument: two entries under special and one under notices.
    QCOMPARE(passed.out, good.toUtf8() + ": good (2 special days, 1 notice)\n");
    // Two days later its first day lies before yesterday: a leftover, which the check names.
    const Run late = zelvano({u"--check-notices"_s, good, u"--now"_s, u"2026-12-18T09:00"_s});
    QCOMPARE(late.exitCode, 2);
    QCOMPARE(late.out, QByteArray("special[0].date: 2026-12-16 is before yesterday (2026-12-17)\n"
                                  "notices[0].last: 2026-12-16 is before yesterday (2026-12-17)\n"));

    // Every problem on a line of its own, with its place; text from the document is escaped.
    const QString broken = writeFile(
        m_dir, u"broken.json"_s,
        R"({"version": 1, "special": [{"date": "2026-12-24", "branch": "both", "open": "09:00", "close": "17:10"},
            {"date": "2026-12-25", "branch": "oost\u001b[2J", "closed": true}]})");
    // In the raw string the escape reaches the file as six plain characters, and only the JSON
    // parser turns it into a control character. The program has to print that as the visible text
    // \x1b, since a raw one would be acted on by a terminal.
    const Run failed = zelvano({u"--check-notices"_s, broken, u"--now"_s, u"2026-12-16T10:00"_s});
    QCOMPARE(failed.exitCode, 2);
    QCOMPARE(failed.out,
             QByteArray("special[0].close: 17:10 is not on the quarter hour\n"
                        "special[1].branch: 'oost\\x1b[2J' is not a branch (elsward, moorvliet or both)\n"));
    // Needs no --now, as a file that does not exist has no dates to judge. The path is printed as
    // it was given.
    const Run missing = zelvano({u"--check-notices"_s, m_dir.filePath(u"none.json"_s)});
    QCOMPARE(missing.exitCode, 2);
    QCOMPARE(missing.out, m_dir.filePath(u"none.json"_s).toUtf8() + ": there is no such file\n");
}

void TestZelvano::previewNotices_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("elswardStatus");
    QTest::addColumn<QStringList>("elswardDays");
    QTest::newRow("Company, en_GB") << u"en_GB"_s << u"3"_s << QStringList{u"Moorvliet is closed tomorrow."_s}
                                    << u"Open now · until 3:00 pm"_s
                                    << QStringList{u"Wed 16 Dec: 09:00 am to 3:00 pm · Stock-taking"_s};
    QTest::newRow("Company, nl_NL") << u"nl_NL"_s << u"3"_s << QStringList{u"Moorvliet is morgen dicht."_s}
                                    << u"Nu open · tot 15:00"_s
                                    << QStringList{u"wo 16 dec.: 09:00 tot 15:00 · Inventarisatie"_s};
    // The Home screen shows the notice but no opening hours, so the two Elsward columns stay empty
    // and the test skips them.
    QTest::newRow("Home, en_GB") << u"en_GB"_s << u"0"_s << QStringList{u"Moorvliet is closed tomorrow."_s} << QString()
                                 << QStringList();
}

void TestZelvano::previewNotices()
{
    QFETCH(QString, locale);
    QFETCH(QString, screen);
    QFETCH(QStringList, cards);
    QFETCH(QString, elswardStatus);
    QFETCH(QStringList, elswardDays);
    const QString document = writeFile(m_dir, u"preview.json"_s, previewDocument);
    const QString path = m_dir.filePath(u"notices.json"_s);
    // The clock is set to the one day on which the notice is valid. It is also the day Elsward
    // closes at 15:00, so its status has to say 3:00 pm, where the usual hours in openingStatus
    // give 6:00.
    const QStringList arguments{
        u"--look"_s,   u"linux"_s, u"--size"_s, u"1280x1400"_s,        u"--screen"_s,     screen,
        u"--locale"_s, locale,     u"--now"_s,  u"2026-12-16T10:00"_s, u"--dump-scene"_s, path};
    const Run run = zelvano(arguments + QStringList{u"--notices"_s, document});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject scene = scene_dump::read(path);
    QCOMPARE(shownTexts(scene, u"noticeText"_s), cards);
    // Looks only inside Elsward, so the special day of the other branch, on the 17th, must not
    // turn up among its rows.
    if (!elswardStatus.isEmpty()) {
        const QJsonObject elsward = findNamed(scene, u"OpeningHoursElsward"_s).value(0);
        QCOMPARE(shownTexts(elsward, u"openingStatus"_s), QStringList{elswardStatus});
        QCOMPARE(shownTexts(elsward, u"specialDay"_s), elswardDays);
    }
    // Without the document, a capture shows no notices: it fetches nothing and reads no kept copy.
    const Run without = zelvano(arguments);
    QVERIFY2(without.exitCode == 0, without.err.constData());
    QVERIFY(shownTexts(scene_dump::read(path), u"noticeText"_s).isEmpty());
}

void TestZelvano::previewRefusesABrokenDocument()
{
    const QString broken = writeFile(m_dir, u"broken-preview.json"_s, R"({"version": 2})");
    // The self-test alone ends with 0, so exit code 2 has to come from the document: it is refused
    // before the self-test can report success.
    const Run run = zelvano({u"--notices"_s, broken, u"--self-test"_s});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, "zelvano: the notices of '" + broken.toUtf8() +
                          "' cannot be shown:\n"
                          "version: is 2; this app reads version 1\n");
}

void TestZelvano::appleShells_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("order"); // the sidebar's order button
    const QStringList ios{u"--look"_s, u"ios"_s};
    const QStringList mac{u"--look"_s, u"macos"_s, u"--size"_s, u"1280x860"_s};
    const QStringList english{u"Home"_s, u"Showroom"_s, u"Work"_s, u"Company"_s};
    const QStringList dutch{u"Home"_s, u"Showroom"_s, u"Werken"_s, u"Bedrijf"_s};
    // Types shown once each.
    const QStringList iosHome{u"IosTabBar"_s, u"IOSScreen1"_s, u"AppBarTitle"_s, u"AppScreen1"_s};
    const QStringList macHome{u"MacSidebar"_s, u"MacScreen1"_s, u"AppScreen1"_s};
    QTest::newRow("ios en_GB") << ios + QStringList{u"--locale"_s, u"en_GB"_s} << u"iosTabLabel"_s << english << iosHome
                               << QString();
    // The first two labels are the same in both languages; only Werken and Bedrijf show that the
    // locale reached the tabs. The order button's text is empty for iOS, where the test does not
    // read it.
    QTest::newRow("ios nl_NL") << ios + QStringList{u"--locale"_s, u"nl_NL"_s} << u"iosTabLabel"_s << dutch << iosHome
                               << QString();
    QTest::newRow("macos en_GB") << mac + QStringList{u"--locale"_s, u"en_GB"_s} << u"macSidebarLabel"_s << english
                                 << macHome << u"Order Flowers"_s;
    QTest::newRow("macos nl_NL") << mac + QStringList{u"--locale"_s, u"nl_NL"_s} << u"macSidebarLabel"_s << dutch
                                 << macHome << u"Bloemen Bestellen"_s;
}

void TestZelvano::appleShells()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, labelName);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, present);
    QFETCH(QString, order);
    const QString path = m_dir.filePath(u"apple.json"_s);
    const Run run = zelvano(arguments + QStringList{u"--dump-scene"_s, path});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QJsonObject scene = scene_dump::read(path);
    // Compares the whole list, so the number of labels and their order count as well as the words.
    QCOMPARE(textsNamed(scene, labelName), labels);
    for (const QString &type : present)
        QVERIFY2(findAll(scene, type).size() == 1, qPrintable(type));
    // The Home screen sits under the logo bar (iOS) or the toolbar (macOS), in the first tab or page.
    if (labelName == u"iosTabLabel"_s) {
        const QJsonObject page = findAll(scene, u"IOSScreen1"_s).value(0);
        QCOMPARE(findAll(page, u"AppBarTitle"_s).size(), 1);
        QCOMPARE(findAll(page, u"AppScreen1"_s).size(), 1);
    } else {
        QCOMPARE(textsNamed(scene, u"macOrderButton"_s), QStringList{order});
        const QJsonObject page = findAll(scene, u"MacScreen1"_s).value(0);
        // The title in the toolbar has to match the first entry of the sidebar, since no --screen
        // is given and the shell opens on its first page.
        QCOMPARE(textsNamed(page, u"macToolbarTitle"_s), QStringList{labels.first()});
        QCOMPARE(findAll(page, u"AppScreen1"_s).size(), 1);
    }
}

void TestZelvano::appleAndWindowsStartUpsOnLinux()
{
    // The macOS and Windows start-up sequences run on Linux too: a Linux desktop has neither window effects nor the
    // macOS window utilities, so those steps are passed over without a word, and the window manager still gives
    // the window the platform's start size.
    for (const auto &[look, size] :
         {std::pair(u"macos"_s, QSize(1280, 860)), std::pair(u"windows"_s, QSize(1180, 760))}) {
        const QString path = m_dir.filePath(look + u"-start.json"_s);
        // No --size is passed, so the size in the dump is the one that the start-up itself gave
        // the window. With the option, the check would only confirm its own input.
        const Run run = zelvano({u"--look"_s, look, u"--dump-scene"_s, path});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QJsonObject scene = scene_dump::read(path);
        // toInt() gives 0 for a number with a fraction, so a window of 1279.5 pixels fails and is
        // not rounded to a match.
        QCOMPARE(QSize(scene.value(u"width"_s).toInt(), scene.value(u"height"_s).toInt()), size);
    }
}

// The Work screen's contact button shows its face in the capture as on a desktop: Qt Quick's OpenGL renderer draws
// it where the software renderer left only the label floating on the card.
void TestZelvano::contactButtonFace_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("face");
    QTest::newRow("dark") << u"dark"_s << QColor(0xFF484F52);
    QTest::newRow("light") << u"light"_s << QColor(0xFFF0F3F5);
}

void TestZelvano::contactButtonFace()
{
    QFETCH(QString, theme);
    QFETCH(QColor, face);
    const QString shot = m_dir.filePath(u"work-"_s + theme + u".png"_s);
    const QString dump = m_dir.filePath(u"work-"_s + theme + u".json"_s);
    // One run makes both files, so the button's place in the dump belongs to the very picture that
    // is sampled.
    const Run run = zelvano({u"--look"_s, u"linux"_s, u"--theme"_s, theme, u"--size"_s, u"950x900"_s, u"--screen"_s,
                             u"2"_s, u"--screenshot"_s, shot, u"--dump-scene"_s, dump});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QImage image(shot);
    QVERIFY(!image.isNull());
    const QList<QJsonObject> buttons = findNamed(scene_dump::read(dump), u"ContactButton"_s);
    QCOMPARE(buttons.size(), 1);
    const QRect button = rectOf(buttons.first());
    // The rectangle from the dump is used directly as pixels of the image. This check fails with
    // the coordinates when the button is partly outside, before colours are counted there.
    QVERIFY2(image.rect().contains(button),
             qPrintable(u"%1,%2 %3x%4"_s.arg(button.x()).arg(button.y()).arg(button.width()).arg(button.height())));
    QCOMPARE(dominantColour(image, button), face);
}

void TestZelvano::contactRowInNarrowWindows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("lines");
    // Widths at which the Apple looks' row used to break three and one.
    QTest::newRow("macos 580") << QStringList{u"--look"_s, u"macos"_s, u"--size"_s, u"580x900"_s} << 2;
    // The number of lines does not simply follow the width of the window: 960 expects two lines
    // although 620, below, expects one.
    QTest::newRow("macos 960") << QStringList{u"--look"_s, u"macos"_s, u"--size"_s, u"960x900"_s} << 2;
    QTest::newRow("macos 570 nl") << QStringList{u"--look"_s,  u"macos"_s,    u"--size"_s,
                                                 u"570x900"_s, u"--locale"_s, u"nl_NL"_s}
                                  << 2;
    QTest::newRow("ios 366") << QStringList{u"--look"_s, u"ios"_s, u"--size"_s, u"366x900"_s} << 2;
    QTest::newRow("macos 620") << QStringList{u"--look"_s, u"macos"_s, u"--size"_s, u"620x900"_s} << 1;
}

void TestZelvano::contactRowInNarrowWindows()
{
    // The Company screen's four contact buttons: on one line, or two lines of two, all of one height.
    QFETCH(QStringList, arguments);
    QFETCH(int, lines);
    const QString path = m_dir.filePath(u"contacts.json"_s);
    const Run run = zelvano(arguments + QStringList{u"--screen"_s, u"3"_s, u"--dump-scene"_s, path});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject row = findNamed(scene_dump::read(path), u"contactRow"_s).value(0);
    // Groups the buttons by their top edge, so the number of keys is the number of lines. rectOf
    // has rounded the edge down to a whole pixel, so buttons at 100.2 and 100.6 still share a
    // line.
    QMap<double, QStringList> byLine;
    double height = -1;
    for (const QString &name : {u"CallButton"_s, u"EmailButton"_s, u"WhatsAppButton"_s, u"SMSButton"_s}) {
        const QList<QJsonObject> found = itemsWhere(row, u"objectName"_s, name);
        QCOMPARE(found.size(), 1);
        const QRect button = rectOf(found.first());
        byLine[button.y()] << name;
        // The height starts at -1, so the first button has nothing to be compared with. From then
        // on each one is compared with its predecessor, which makes all four equal.
        if (height >= 0)
            QCOMPARE(button.height(), height);
        height = button.height();
    }
    QCOMPARE(byLine.size(), lines);
    for (const QStringList &line : byLine)
        QCOMPARE(line.size(), 4 / lines);
}

void TestZelvano::shortRailShowsItScrolls()
{
    // In a window too short for the rail, its scroll indicator is drawn along the rail's edge and a fade lies over
    // its foot, where the light/dark button is out of sight.
    const QString shot = m_dir.filePath(u"rail.png"_s);
    const QString dump = m_dir.filePath(u"rail.json"_s);
    // At 1180 the window is wide enough for the rail and below the width of 1401 that
    // navigationByWidth tests for the extended one; the height of 300 is what makes the rail
    // scroll.
    const Run run = zelvano(
        {u"--look"_s, u"linux"_s, u"--size"_s, u"1180x300"_s, u"--screenshot"_s, shot, u"--dump-scene"_s, dump});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject scene = scene_dump::read(dump);
    const QJsonObject indicator = findNamed(scene, u"railScrollIndicator"_s).value(0);
    const QJsonArray handle = indicator.value(u"children"_s).toArray();
    // A missing indicator gives an empty array and fails here, so first() below is never called
    // without an element.
    QCOMPARE(handle.size(), 1);
    const QRect drawn = rectOf(handle.first().toObject());
    const auto shownNamed = [&scene](const QString &name) {
        qsizetype shown = 0;
        // An item may be in the scene without being shown, so only those marked visible count. The
        // result is 0 for a hidden fade as well as for one that does not exist.
        for (const QJsonObject &item : findNamed(scene, name))
            shown += item.value(u"visible"_s).toBool() ? 1 : 0;
        return shown;
    };
    QCOMPARE(shownNamed(u"railBottomFade"_s), 1);
    QCOMPARE(shownNamed(u"railTopFade"_s), 0);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    // The same area moved 12 pixels to the left serves as the reference. If the handle is in the
    // scene but not painted, both areas have the same dominant colour and the test fails, which
    // the dump alone would not reveal.
    const QRect beside = drawn.translated(-12, 0);
    QVERIFY(dominantColour(image, drawn) != dominantColour(image, beside));
}

// The same options give the same file, run after run, on the OpenGL renderer as on the engine's clock.
void TestZelvano::capturesRepeatByteForByte()
{
    // The clock is fixed along with the look, theme, size and screen, because this screen must not
    // change with the time at which the two runs happen.
    const QStringList options{u"--look"_s,   u"linux"_s,    u"--theme"_s, u"dark"_s,  u"--size"_s,
                              u"1000x680"_s, u"--screen"_s, u"2"_s,       u"--now"_s, u"2026-12-16T10:00"_s};
    QByteArray first;
    for (const QString &name : {u"repeat-1.png"_s, u"repeat-2.png"_s}) {
        const QString path = m_dir.filePath(name);
        const Run run = zelvano(options + QStringList{u"--screenshot"_s, path});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Needed for the comparison below, which takes an empty first as the sign of the first
        // run. If the first capture were empty, the second would take its place and the test would
        // pass without comparing anything.
        QVERIFY(!bytes.isEmpty());
        if (first.isEmpty())
            first = bytes;
        else
            QVERIFY2(bytes == first, "two captures with the same options differ");
    }
}

// Without a private X server a capture is still made, by Qt's software renderer, and the program says so in one
// line naming why.
void TestZelvano::softwareFallbackSaysSo_data()
{
    QTest::addColumn<QByteArray>("xvfb"); // the script found as Xvfb on PATH; empty: none
    QTest::addColumn<QByteArray>("why");
    QTest::newRow("Xvfb missing") << QByteArray() << QByteArray("Xvfb is not installed");
    QTest::newRow("Xvfb failing") << QByteArray("#!/bin/sh\nexit 1\n") << QByteArray("Xvfb did not start");
}

void TestZelvano::softwareFallbackSaysSo()
{
    QFETCH(QByteArray, xvfb);
    QFETCH(QByteArray, why);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    if (!xvfb.isEmpty()) {
        QFile script(bin.filePath(u"Xvfb"_s));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(xvfb);
        // Closed before the program runs: the bytes may still be in the file's buffer until then,
        // and Linux refuses to execute a file that is open for writing.
        script.close();
        // Without the execute permission the script would not count as a program on PATH, and the
        // row would not reach the case of an Xvfb that starts and fails.
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces PATH and does not extend it, so an Xvfb installed on the machine cannot be found.
    // The script still works, because it names its shell by an absolute path and exit is built
    // into the shell.
    environment.insert(u"PATH"_s, bin.path());
    const QString path = m_dir.filePath(u"fallback.png"_s);
    // Both rows write to this path. A picture left by the first would otherwise hide that the
    // second run made none.
    QFile::remove(path);
    const Run run = zelvano({u"--look"_s, u"linux"_s, u"--theme"_s, u"dark"_s, u"--screenshot"_s, path}, environment);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QByteArray> said = run.err.trimmed().split('\n');
    // trimmed() drops the final line break, which would otherwise add an empty element to the
    // list. Any further message, such as a warning from Qt, makes a second line and fails.
    QCOMPARE(said.size(), 1);
    const QByteArray expected = QByteArray("zelvano: ").append(why);
    QVERIFY2(said.first().startsWith(expected) && said.first().contains("software renderer"), run.err.constData());
    const QImage image(path);
    QVERIFY(!image.isNull());
    // The same dark background as in themeOverride, so the fallback has to draw the real page and
    // not just save an image of the right kind.
    QCOMPARE(image.pixelColor(image.width() - 5, image.height() / 2), QColor(0xFF131313));
}

// A core application is enough here: the windows belong to the programs that are started, and this
// process only reads images and JSON, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestZelvano)
#include "tst_zelvano.moc"
