/*
 * Tests the provider that registers font files with Qt one family at a time and reports each
 * outcome through a FontLoad. Many tests run it on a temporary folder that initTestCase() fills
 * with sound, damaged and linked fonts; the last ones run it on the bundled table and the source
 * tree. A load never finishes inside the call that starts it, so the tests turn the event loop
 * with QTRY_VERIFY until its state changes. Qt's font database is shared by the whole process,
 * which is why init() empties it before each test.
 */
#include "services/font_provider.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QJSEngine>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QString sourceRoot = QStringLiteral(ZELVANO_SOURCE_DIR);

// These paths are relative to an asset root, the form the family tables use. The same string thus
// names the original under sourceRoot and its copy in the fixture.
const QString montserratRegular = u"assets/fonts/Montserrat/Montserrat-Regular.ttf"_s;
const QString montserratBold = u"assets/fonts/Montserrat/Montserrat-Bold.ttf"_s;
const QString oswaldRegular = u"assets/fonts/Oswald/Oswald-Regular.ttf"_s;

// Asks for every bundled family and waits until all have loaded.
void loadEveryBundledFamily(FontProvider &provider)
{
    for (const FontFamilyFiles &entry : bundledFontFamilies())
        provider.load(entry.family);
    // Taken after the loop, since a combined result covers the loads under way when it is asked
    // for and not those requested later.
    FontLoad *pending = provider.pendingLoads();
    // Allows 30 seconds in place of the macro's default of five, as this waits for the whole
    // bundle.
    QTRY_VERIFY_WITH_TIMEOUT(pending->isFinished(), 30000);
    QVERIFY(!pending->hasFailed());
}

/// The fixture's families: two real ones copied from the bundle and one whose only file is garbage.
QList<FontFamilyFiles> fixtureFamilies()
{
    // Montserrat has two files so that a family of several faces is covered. The broken family
    // does no harm to tests that never ask for it, because a file is read only when its family is
    // loaded.
    return {
        {u"Montserrat"_s, {montserratRegular, montserratBold}},
        {u"Oswald"_s, {oswaldRegular}},
        {u"Broken"_s, {u"assets/fonts/broken/garbage.ttf"_s}},
    };
}

} // namespace

/// Tests of the font provider: loading by family, shared and combined results, and bad or missing files.
class TestFontProvider : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loadRegistersEveryFileOfTheFamily();
    void requestsOfOneFamilyShareOneLoad();
    void loadingIsTrueWhileAnyLoadIsUnderWay();

    void pendingLoadsFinishesAfterAllOrAtTheFirstFailure_data();
    void pendingLoadsFinishesAfterAllOrAtTheFirstFailure();
    void pendingLoadsIsFinishedWhenNothingIsUnderWay();
    void pendingLoadsTakenLaterCoversLaterLoads();

    void badFileFailsTheLoadWithOneWarning_data();
    void badFileFailsTheLoadWithOneWarning();
    void unknownFamilyFailsOnTheNextTurnOfTheLoop();

    void qmlCallsReachTheSameResults();

    void bundledTableNamesTheAppsFamilies();
    void bundledTableListsEveryBundledFontFile();
    void everyBundledFamilyLoadsUnderItsName();
    void registeredFilesStayOffTheHeap();

private:
    // Filled once by initTestCase() and only read by the tests after that, so no test depends on
    // what another did to it. The folder is deleted along with this object.
    QTemporaryDir m_fixture;
};

void TestFontProvider::initTestCase()
{
    QVERIFY(m_fixture.isValid());
    QDir root(m_fixture.path());
    for (const QString &file : {montserratRegular, montserratBold, oswaldRegular}) {
        // QFile::copy() does not create folders, so the file's folder is made first. For the
        // second Montserrat file it exists already, and mkpath() still returns true.
        QVERIFY(root.mkpath(QFileInfo(file).path()));
        QVERIFY2(QFile::copy(sourceRoot + u'/' + file, root.filePath(file)), qPrintable(file));
    }

    QVERIFY(root.mkpath(u"assets/fonts/broken"_s));
    // Reports failure when the file cannot be opened or is written short. The QFile closes as the
    // lambda returns, so the bytes are on disk before a test reads them.
    const auto write = [&root](const QString &name, const QByteArray &bytes) {
        QFile file(root.filePath(u"assets/fonts/broken/"_s + name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QFile real(root.filePath(montserratRegular));
    QVERIFY(real.open(QIODevice::ReadOnly));
    // The text is 53 bytes long, repeated to 2120. That is far more than the 64 bytes of the
    // truncated font below, and it leads to another warning: "not a font" instead of "cut short".
    QVERIFY(write(u"garbage.ttf"_s, QByteArray("This is no font, only text in a file named like one.\n").repeated(40)));
    QVERIFY(write(u"empty.ttf"_s, {}));
    // A TrueType file starts with a 12-byte header followed by 16-byte table records. 64 bytes
    // hold the header, three records and 4 bytes of the fourth, so the cut falls inside the table
    // directory.
    QVERIFY(write(u"truncated.ttf"_s, real.read(64)));
    // Its table directory whole, its tables not: Qt would register it and draw blanks.
    QVERIFY(real.seek(0));
    QVERIFY(write(u"half.ttf"_s, real.read(real.size() / 2)));

    // Links as the Debian package installs them: into the system's fonts, whose file may be missing.
    QVERIFY(QFile::link(u"../../../missing/Montserrat-Regular.ttf"_s,
                        root.filePath(u"assets/fonts/broken/dangling.ttf"_s)));
    // A relative link counts from the folder it lies in. From assets/fonts/broken, three steps up
    // lead to the fixture's root, where no "missing" folder was made; from this folder, one step
    // up leads to the Montserrat copy.
    QVERIFY(root.mkpath(u"assets/fonts/linked"_s));
    QVERIFY(
        QFile::link(u"../Montserrat/Montserrat-Regular.ttf"_s, root.filePath(u"assets/fonts/linked/Montserrat.ttf"_s)));
}

void TestFontProvider::init()
{
    // Fonts registered by one test must not answer for the next.
    QFontDatabase::removeAllApplicationFonts();
    // Warnings announced with ignoreMessage() are exempt, any other fails the test. This is also
    // what limits the failure tests to one warning: a second one would have no announcement left
    // to match.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

void TestFontProvider::loadRegistersEveryFileOfTheFamily()
{
    // Without this check, an installed Montserrat would satisfy the family lookup below even if
    // the provider registered nothing.
    QVERIFY2(!QFontDatabase::families().contains(u"Montserrat"_s), "a system Montserrat would hide the result");
    FontProvider provider(fixtureFamilies(), m_fixture.path());

    FontLoad *load = provider.load(u"Montserrat"_s);
    QVERIFY(load != nullptr);
    // Connecting after load() misses no signal, because the load finishes on a later turn of the
    // event loop; the next line confirms that.
    QSignalSpy finished(load, &FontLoad::finished);
    QVERIFY(!load->isFinished());
    QTRY_VERIFY(load->isFinished());
    QVERIFY(!load->hasFailed());
    QCOMPARE(finished.count(), 1);

    QVERIFY(QFontDatabase::families().contains(u"Montserrat"_s));
    const QStringList styles = QFontDatabase::styles(u"Montserrat"_s);
    // Each style comes from one of the two files, so finding both shows that the provider did not
    // stop after the first.
    QVERIFY2(styles.contains(u"Regular"_s) && styles.contains(u"Bold"_s), qPrintable(styles.join(u", "_s)));
    QFont bold(u"Montserrat"_s);
    bold.setWeight(QFont::Bold);
    // QFontInfo describes the font that was matched, not the one requested, so a silent fallback
    // to another family would show here.
    QCOMPARE(QFontInfo(bold).family(), u"Montserrat"_s);
    QCOMPARE(QFontInfo(bold).weight(), int(QFont::Bold));
}

void TestFontProvider::requestsOfOneFamilyShareOneLoad()
{
    FontProvider provider(fixtureFamilies(), m_fixture.path());
    FontLoad *first = provider.load(u"Montserrat"_s);
    QSignalSpy finished(first, &FontLoad::finished);
    // Compares pointers: a second request while the first is still under way must return the very
    // same object.
    QCOMPARE(provider.load(u"Montserrat"_s), first);
    QVERIFY(provider.load(u"Oswald"_s) != first);

    QTRY_VERIFY(first->isFinished());
    QCOMPARE(finished.count(), 1);
    // A request after the load has finished gets the finished result, not a second load.
    QCOMPARE(provider.load(u"Montserrat"_s), first);
    QVERIFY(first->isFinished() && !first->hasFailed());
}

void TestFontProvider::loadingIsTrueWhileAnyLoadIsUnderWay()
{
    FontProvider provider(fixtureFamilies(), m_fixture.path());
    QSignalSpy loadingChanged(&provider, &FontProvider::loadingChanged);
    QVERIFY(!provider.isLoading());

    FontLoad *montserrat = provider.load(u"Montserrat"_s);
    QVERIFY(provider.isLoading());
    QCOMPARE(loadingChanged.count(), 1);
    FontLoad *oswald = provider.load(u"Oswald"_s);
    // The signal tells of a change of state and not of a new load, so a second family leaves the
    // count at 1.
    QCOMPARE(loadingChanged.count(), 1);

    QTRY_VERIFY(!provider.isLoading());
    // Two loads give two signals in total: one when the first load began and one when the last of
    // them ended.
    QCOMPARE(loadingChanged.count(), 2);
    QVERIFY(montserrat->isFinished() && oswald->isFinished());

    // Oswald has finished, so asking again starts nothing: loading stays false and the count stays
    // at 2.
    provider.load(u"Oswald"_s);
    QVERIFY(!provider.isLoading());
    QCOMPARE(loadingChanged.count(), 2);
}

void TestFontProvider::pendingLoadsFinishesAfterAllOrAtTheFirstFailure_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("warning");

    QTest::newRow("all load") << QStringList{u"Montserrat"_s, u"Oswald"_s} << false << QString();
    // The broken family stands between two good ones, so the failure is neither the first request
    // nor the last.
    QTest::newRow("one fails") << QStringList{u"Montserrat"_s, u"Broken"_s, u"Oswald"_s} << true << u"garbage\\.ttf"_s;
}

void TestFontProvider::pendingLoadsFinishesAfterAllOrAtTheFirstFailure()
{
    QFETCH(QStringList, families);
    QFETCH(bool, failed);
    QFETCH(QString, warning);

    // Has to be set before the loads start. An announced message that never arrives fails the
    // test, so the row without a warning must announce none.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    FontProvider provider(fixtureFamilies(), m_fixture.path());
    QList<FontLoad *> loads;
    for (const QString &family : families)
        loads.append(provider.load(family));

    FontLoad *pending = provider.pendingLoads();
    QVERIFY(!pending->isFinished());
    QSignalSpy finished(pending, &FontLoad::finished);
    QTRY_VERIFY(pending->isFinished());
    // The combined result reports once, however many loads it covers.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(pending->hasFailed(), failed);

    const auto isFinished = [](const FontLoad *load) { return load->isFinished(); };
    const auto hasFailed = [](const FontLoad *load) { return load->isFinished() && load->hasFailed(); };
    // A failure ends the combined result at once, while other loads may still be running. In that
    // case only one failed load can be demanded; on success, each of them must have finished.
    if (failed)
        QVERIFY(std::any_of(loads.cbegin(), loads.cend(), hasFailed));
    else
        QVERIFY(std::all_of(loads.cbegin(), loads.cend(), isFinished));
    // Waits for loads that outlast the combined result, so that they end before the provider is
    // destroyed.
    QTRY_VERIFY(!provider.isLoading());
}

void TestFontProvider::pendingLoadsIsFinishedWhenNothingIsUnderWay()
{
    FontProvider provider(fixtureFamilies(), m_fixture.path());
    const FontLoad *idle = provider.pendingLoads();
    // With nothing to wait for, the result is finished from the start. A caller should look at
    // isFinished() and not rely on the signal alone.
    QVERIFY(idle->isFinished());
    QVERIFY(!idle->hasFailed());

    FontLoad *montserrat = provider.load(u"Montserrat"_s);
    QVERIFY(!provider.pendingLoads()->isFinished());
    QTRY_VERIFY(montserrat->isFinished());

    // Asked for anew, because the question is what a caller gets once the work is over.
    const FontLoad *afterwards = provider.pendingLoads();
    QVERIFY(afterwards->isFinished());
    QVERIFY(!afterwards->hasFailed());
}

void TestFontProvider::pendingLoadsTakenLaterCoversLaterLoads()
{
    FontProvider provider(fixtureFamilies(), m_fixture.path());
    FontLoad *montserrat = provider.load(u"Montserrat"_s);
    FontLoad *before = provider.pendingLoads();
    // While the set of running loads is unchanged, repeated calls return one object.
    QCOMPARE(provider.pendingLoads(), before);

    FontLoad *oswald = provider.load(u"Oswald"_s);
    FontLoad *after = provider.pendingLoads();
    // A new load leads to a new combined result; the earlier one is not stretched to cover it.
    QVERIFY(after != before);

    QTRY_VERIFY(after->isFinished());
    QVERIFY(!after->hasFailed());
    QVERIFY(montserrat->isFinished());
    QVERIFY(oswald->isFinished());
    // The older result covers Montserrat alone and stays valid to read after a newer one has been
    // handed out.
    QVERIFY(before->isFinished());
}

void TestFontProvider::badFileFailsTheLoadWithOneWarning_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("warning");
    // A real font in the same family is registered all the same: a sign that every file has been handled.
    QTest::addColumn<QString>("registeredFamily");

    // The patterns tell two kinds of failure apart: "Cannot read" for a file that is absent,
    // incomplete or out of bounds, "Cannot load" for bytes that were read but are no font.
    QTest::newRow("missing file") << QStringList{u"assets/fonts/broken/missing.ttf"_s}
                                  << u"^Cannot read the font file .*/assets/fonts/broken/missing\\.ttf - "_s
                                  << QString();
    // This row and the next put the missing file last and then first. In both, Montserrat must
    // still be registered, so a bad file does not keep its neighbours from being handled.
    QTest::newRow("missing beside a good file")
        << QStringList{montserratRegular, u"assets/fonts/broken/missing.ttf"_s}
        << u"^Cannot read the font file .*/missing\\.ttf - "_s << u"Montserrat"_s;
    QTest::newRow("good file beside a missing one")
        << QStringList{u"assets/fonts/broken/missing.ttf"_s, montserratBold}
        << u"^Cannot read the font file .*/missing\\.ttf - "_s << u"Montserrat"_s;
    // For a link, the warning also names the target, as the link's own path would seem to exist to
    // whoever looks for it.
    QTest::newRow("link to a missing file")
        << QStringList{u"assets/fonts/broken/dangling.ttf"_s}
        << u"^Cannot read the font file .*/dangling\\.ttf - .* \\(a link to .*/missing/Montserrat-Regular\\.ttf\\)$"_s
        << QString();
    // The closing [^(]*$ allows no bracket after the dash. The good link in the same family must
    // not lend its "a link to" note to the plain file that failed.
    QTest::newRow("link to a good file beside a missing one")
        << QStringList{u"assets/fonts/linked/Montserrat.ttf"_s, u"assets/fonts/broken/missing.ttf"_s}
        << u"^Cannot read the font file .*/missing\\.ttf - [^(]*$"_s << u"Montserrat"_s;
    // Either verb is accepted for a folder, so the test does not settle at which stage it is
    // turned down.
    QTest::newRow("folder") << QStringList{u"assets/fonts/broken"_s}
                            << u"^Cannot (read|load) the font file .*/assets/fonts/broken\\b"_s << QString();
    QTest::newRow("garbage bytes") << QStringList{u"assets/fonts/broken/garbage.ttf"_s}
                                   << u"^Cannot load the font file .*/garbage\\.ttf - not a font"_s << QString();
    QTest::newRow("empty file") << QStringList{u"assets/fonts/broken/empty.ttf"_s}
                                << u"^Cannot load the font file .*/empty\\.ttf - not a font"_s << QString();
    QTest::newRow("cut-off font") << QStringList{u"assets/fonts/broken/truncated.ttf"_s}
                                  << u"^Cannot read the font file .*/truncated\\.ttf - the file is cut short"_s
                                  << QString();
    // Here the warning gives both sizes, the bytes present and the least the font needs.
    QTest::newRow("font cut inside its tables")
        << QStringList{u"assets/fonts/broken/half.ttf"_s}
        << u"^Cannot read the font file .*/half\\.ttf - the file is cut short \\(\\d+ of at least \\d+ bytes\\)$"_s
        << QString();
    // The table promises Montserrat but the file holds Oswald. The load fails, yet the face is
    // registered under its real name, hence Oswald in the last column.
    QTest::newRow("another family's file") << QStringList{oswaldRegular}
                                           << u"^The font file .*/Oswald-Regular\\.ttf holds Oswald instead of "
                                              "Montserrat$"_s
                                           << u"Oswald"_s;
    // No such file was made, yet the warning speaks of the path and not of a missing file. It
    // quotes the path as the table has it, without the asset root in front.
    QTest::newRow("path leaving the asset folder")
        << QStringList{u"../outside.ttf"_s}
        << u"^Cannot read the font file \\.\\./outside\\.ttf - the path leaves the asset folder$"_s << QString();
}

void TestFontProvider::badFileFailsTheLoadWithOneWarning()
{
    QFETCH(QStringList, files);
    QFETCH(QString, warning);
    QFETCH(QString, registeredFamily);

    // One family with the row's files, always called Montserrat, so a file holding some other
    // family counts as a mismatch.
    FontProvider provider({{u"Montserrat"_s, files}}, m_fixture.path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    FontLoad *load = provider.load(u"Montserrat"_s);
    QSignalSpy finished(load, &FontLoad::finished);
    QTRY_VERIFY(load->isFinished());
    QVERIFY(load->hasFailed());
    QCOMPARE(finished.count(), 1);
    // Needs waiting for, because the load may report its failure before the remaining files have
    // been registered.
    if (!registeredFamily.isEmpty())
        QTRY_VERIFY(QFontDatabase::families().contains(registeredFamily));

    // Asking again hands out the failed result; nothing is read, and nothing logged, a second time.
    QCOMPARE(provider.load(u"Montserrat"_s), load);
    QVERIFY(load->hasFailed());
    QCOMPARE(finished.count(), 1);
}

void TestFontProvider::unknownFamilyFailsOnTheNextTurnOfTheLoop()
{
    FontProvider provider(fixtureFamilies(), m_fixture.path());
    // A plain string has to match the whole message, unlike the patterns used elsewhere in these
    // tests.
    QTest::ignoreMessage(QtWarningMsg, "Unknown font family Comic Sans");
    FontLoad *load = provider.load(u"Comic Sans"_s);
    // Though nothing has to be read to know the name is unknown, the answer still comes later,
    // which gives the caller time to connect to finished().
    QVERIFY(!load->isFinished());
    QVERIFY(provider.isLoading());
    QSignalSpy finished(load, &FontLoad::finished);

    QTRY_VERIFY(load->isFinished());
    QVERIFY(load->hasFailed());
    QCOMPARE(finished.count(), 1);
    QVERIFY(!provider.isLoading());
    // The failed result is kept for unknown names too, so a repeated request gives no second
    // warning.
    QCOMPARE(provider.load(u"Comic Sans"_s), load);
}

void TestFontProvider::qmlCallsReachTheSameResults()
{
    FontProvider provider(fixtureFamilies(), m_fixture.path());
    // The provider lives on the stack and has no parent. Left to the default, newQObject() would
    // hand it to the script engine, whose garbage collector could then delete it.
    QJSEngine::setObjectOwnership(&provider, QJSEngine::CppOwnership);
    QJSEngine engine;
    engine.globalObject().setProperty(u"FontProvider"_s, engine.newQObject(&provider));
    const auto evaluate = [&engine](const QString &program) {
        const QJSValue value = engine.evaluate(program);
        // A script error becomes a warning, and init() made unexpected warnings fail the test, so
        // a typing error in a script shows up with its text.
        if (value.isError())
            qWarning("%s", qPrintable(value.toString()));
        return value.toVariant();
    };

    QCOMPARE(evaluate(u"FontProvider.load('Montserrat').isFinished"_s), false);
    // A QPointer turns null when its object is deleted, which is what the check after the garbage
    // collection relies on.
    const QPointer<FontLoad> result = provider.load(u"Montserrat"_s);
    QCOMPARE(evaluate(u"FontProvider.loading"_s), true);
    QCOMPARE(evaluate(u"FontProvider.pendingLoads().isFinished"_s), false);

    // The script held the result only for a moment; collecting its garbage must leave the provider's result.
    engine.collectGarbage();
    // The collector disposes of objects it owns through deleteLater(). Delivering those deletions
    // now makes a wrongly owned result vanish before the check and not after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!result.isNull());

    QTRY_VERIFY(!provider.isLoading());
    QCOMPARE(evaluate(u"FontProvider.pendingLoads().isFinished"_s), true);
    QCOMPARE(evaluate(u"var load = FontProvider.load('Montserrat'); [load.isFinished, load.hasFailed]"_s),
             QVariant(QVariantList{true, false}));
    // Strict equality in the script means that both calls returned the same object, the
    // counterpart of the pointer comparison in C++.
    QCOMPARE(evaluate(u"FontProvider.load('Montserrat') === FontProvider.load('Montserrat')"_s), true);
}

void TestFontProvider::bundledTableNamesTheAppsFamilies()
{
    QStringList families;
    for (const FontFamilyFiles &entry : bundledFontFamilies())
        families.append(entry.family);
    // Sorted so that the table's own order is free to change.
    families.sort();
    const QStringList expected{u"Comfortaa"_s,
                               u"Font Awesome 6 Brands"_s,
                               u"Lato"_s,
                               u"Material Icons"_s,
                               u"Material Icons Outlined"_s,
                               u"Montserrat"_s,
                               u"Noto Sans"_s,
                               u"Noto Serif"_s,
                               u"Oswald"_s,
                               u"Roboto"_s,
                               u"Ubuntu"_s,
                               u"Work Sans"_s};
    QCOMPARE(families, expected);
}

void TestFontProvider::bundledTableListsEveryBundledFontFile()
{
    QStringList listed;
    for (const FontFamilyFiles &entry : bundledFontFamilies())
        listed += entry.files;
    listed.sort();

    QStringList bundled;
    const QDir root(sourceRoot);
    QDirIterator it(root.filePath(u"assets/fonts"_s), {u"*.ttf"_s, u"*.otf"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    // Paths are made relative to the source root to match the table's form, such as
    // assets/fonts/Oswald/Oswald-Regular.ttf.
    while (it.hasNext())
        bundled.append(root.relativeFilePath(it.next()));
    bundled.sort();

    // Guards the comparison below: if the folder were not found, an empty table would equal an
    // empty listing.
    QVERIFY(!bundled.isEmpty());
    // Equality of the sorted lists works in both directions: it catches a font file missing from
    // the table as well as an entry that is listed twice or has no file.
    QCOMPARE(listed, bundled);
}

void TestFontProvider::everyBundledFamilyLoadsUnderItsName()
{
    const QString appleFace{appleSystemFaceStandIn};
    FontProvider provider(bundledFontFamilies(), sourceRoot);
    loadEveryBundledFamily(provider);
    // A failed check inside the helper returns from the helper only, so the caller has to ask
    // whether the test has already failed.
    if (QTest::currentTestFailed())
        return;

    const QStringList known = QFontDatabase::families();
    for (const FontFamilyFiles &entry : bundledFontFamilies()) {
        QVERIFY2(known.contains(entry.family), qPrintable(entry.family));
        // Each file is one face of the family: its weights and italics all sit under the one name. Faces of the
        // same family that the system has installed (the Debian package links to Debian's font packages) add theirs.
        QVERIFY2(QFontDatabase::styles(entry.family).size() >= entry.files.size(), qPrintable(entry.family));
    }
    // A font requested under the name in appleSystemFaceStandIn must resolve to Noto Sans, which
    // the loads above have registered by now.
    QCOMPARE(QFontInfo(QFont(appleFace)).family(), u"Noto Sans"_s);
}

// The font engine maps a file registered by its path and reads only the pages of the glyphs it draws; bytes
// registered as data stay on the heap, whole, for as long as the app runs.
void TestFontProvider::registeredFilesStayOffTheHeap()
{
#if !defined(__GLIBC__) || defined(ZELVANO_SANITIZED)
    // A sanitizer build replaces malloc with its own, so glibc's figures would not show what the
    // provider allocates.
    QSKIP("the heap in use is read from glibc's own allocator");
#else
    qint64 fileBytes = 0;
    for (const FontFamilyFiles &entry : bundledFontFamilies()) {
        for (const QString &file : entry.files)
            fileBytes += QFileInfo(sourceRoot + u'/' + file).size();
    }
    // Makes the limit below meaningful: a quarter of more than 4,000,000 bytes leaves at least
    // 1,000,000 for the provider's and Qt's own bookkeeping.
    QVERIFY(fileBytes > 4'000'000);
    const auto inUse = [] {
        // The sum needs both fields: uordblks counts blocks in use inside the heap, hblkhd the
        // large blocks that malloc maps separately. A whole font file in memory could well be one
        // of the latter.
        const struct mallinfo2 heap = mallinfo2();
        return qint64(heap.uordblks + heap.hblkhd);
    };

    // Measured before the provider is made, so that its own allocations count as growth.
    const qint64 before = inUse();
    FontProvider provider(bundledFontFamilies(), sourceRoot);
    loadEveryBundledFamily(provider);
    if (QTest::currentTestFailed())
        return;
    const qint64 grown = inUse() - before;
    // For 8,000,000 bytes of files, say, growth has to stay under 2,000,000. Keeping the files in
    // memory whole would add about the full 8,000,000.
    QVERIFY2(grown < fileBytes / 4,
             qPrintable(u"the heap grew by %1 bytes for %2 bytes of font files"_s.arg(grown).arg(fileBytes)));
#endif
}

QTEST_MAIN(TestFontProvider)
#include "tst_font_provider.moc"
