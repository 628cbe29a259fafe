// Where a capture may be written and how it is written there: the checks of every kind of target, links followed as
// the kernel follows them in shared folders, and the replacing in one step, also when the target changes between
// the check and the replacing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tavrin/capture_file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using tavrin::CaptureFileWrite;
using tavrin::captureTargetProblem;
using tavrin::writeCaptureFile;

namespace {

// Serves as both the user and the group id of files that must belong to someone other than the
// caller.
constexpr uid_t nobody = 65534;

// These texts are compared in full with the reported problem, so a change of wording there has to
// be made here as well.
const std::string sharedLinkRefused = "it is another user's symbolic link in a folder shared with everyone";
const std::string dangling = "it is a symbolic link to a file that does not exist";
const std::string loop = "it is a loop of symbolic links";

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that is missing or cannot be opened apart from an empty one when
    // contents are compared.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A write error gives -1 and a short write a smaller count, so both make this false. Opening
    // with WriteOnly also empties a file that already exists.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList entries(const QString &folder)
{
    // Hidden and System bring in dot files, named pipes and broken links, so a leftover temporary
    // file cannot go unnoticed. The list is sorted by name, which fixes the order in which callers
    // write their expected entries.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

// Each test builds a small folder with make(), calls the capture functions on paths from at(), and
// then compares the reported problem, the contents and the folder listing. The listing matters as
// much as the contents, since it shows what a write left behind.
class TestCaptureFile : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so rows can reuse names such as "a" or "l"
    // without meeting each other's files.
    void init();
    void targets_data();
    void targets();
    void sameTarget_data();
    void sameTarget();
    void writesAndReplaces();
    void writesThroughALink();
    void stoppedOrFailedLeavesWhatWasThere();
    void targetChangedBeforeTheReplacing_data();
    void targetChangedBeforeTheReplacing();

private:
    // Makes what `setup` describes in the test's folder, one entry a line: "file NAME [MODE] [nobody]",
    // "dir NAME [MODE] [nobody]", "link NAME TARGET [nobody]", "fifo NAME"; "@" in a link's target is the folder.
    bool make(const QStringList &setup);
    // The name is appended as it stands, without tidying: "./a", "d/../a" and "shot/" reach the
    // code under test in just that form.
    [[nodiscard]] std::string at(const QString &name) const { return m_dir->filePath(name).toStdString(); }

    // Replacing the pointer deletes the previous folder with its contents, after the new one has
    // been made.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCaptureFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Entries are made in the order given, so a folder must come before what is put in it, while a
// link may come before its target or have none. The first failure ends the work and returns false,
// leaving the earlier entries in place.
bool TestCaptureFile::make(const QStringList &setup)
{
    for (const QString &line : setup) {
        QStringList words = line.split(u' ');
        const QString kind = words.takeFirst();
        const QByteArray path = QFile::encodeName(m_dir->filePath(words.takeFirst()));
        // Taken out before the mode is read, so that "nobody" is never parsed as a number. "link
        // s/l @/secret nobody" leaves just "@/secret", and "dir s 1777 nobody" leaves "1777".
        const bool othersOwn = words.removeAll(u"nobody"_s) > 0;
        bool ok = true;
        if (kind == u"link"_s) {
            // The target is stored as text and need not exist, which is how dangling links and
            // loops are made. A relative target counts from the folder of the link; "@" gives an
            // absolute one.
            ok = ::symlink(words.value(0).replace(u'@', m_dir->path()).toUtf8().constData(), path.constData()) == 0;
        } else {
            // Read as octal, so "1777" is the sticky bit plus full access for everyone. A
            // malformed mode clears ok and nothing is created; without a mode, ok stays true and
            // the 0 goes unused.
            const mode_t mode = words.isEmpty() ? 0 : mode_t(words.first().toUInt(&ok, 8));
            if (kind == u"file"_s)
                ok = ok && writeFile(QString::fromUtf8(path), "old");
            else if (kind == u"dir"_s)
                ok = ok && ::mkdir(path.constData(), 0700) == 0;
            else if (kind == u"fifo"_s)
                ok = ok && ::mkfifo(path.constData(), 0600) == 0;
            // A separate chmod is needed because the umask reduces the mode given at creation:
            // with a umask of 022, a folder asked for with 0777 would end up as 0755.
            if (ok && !words.isEmpty())
                ok = ::chmod(path.constData(), mode) == 0;
        }
        // lchown changes the link itself; chown would follow it and give away the target instead.
        // Giving files to another user takes root, hence the rows marked "root".
        if (ok && othersOwn)
            ok = ::lchown(path.constData(), nobody, nobody) == 0;
        if (!ok)
            return false;
    }
    return true;
}

// Each kind of target, with the reason it is refused (empty: a capture may be written there).
void TestCaptureFile::targets_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("needs"); // "root" (to make another user's files), "user" (root writes anything)

    // The default for needs lets rows that work for any user leave it out.
    auto row = [](const char *name, const QStringList &setup, const QString &path, const std::string &problem,
                  const QString &needs = {}) {
        QTest::newRow(name) << setup << path << QString::fromStdString(problem) << needs;
    };
    row("a name not yet taken", {}, u"shot.png"_s, "");
    row("a regular file", {u"file a"_s}, u"a"_s, "");
    row("a link to a file", {u"file a"_s, u"link l a"_s}, u"l"_s, "");
    // Joins an absolute link to a relative one, so both ways of resolving a target are used in one
    // path.
    row("a link to a link to a file", {u"file a"_s, u"link l1 a"_s, u"link l2 @/l1"_s}, u"l2"_s, "");
    row("a link to a folder, then a name", {u"dir d"_s, u"link l d"_s}, u"l/shot.png"_s, "");
    row("dot-dot on the way", {u"dir d"_s}, u"d/../shot.png"_s, "");
    row("a link to nothing", {u"link l nothing"_s}, u"l"_s, dangling);
    row("a link into a missing folder", {u"link l nowhere/x"_s}, u"l"_s, dangling);
    // The same kind of link as in the row above, but in the middle of the path: the problem is
    // then the missing folder, not a dangling link.
    row("a link to a missing folder, then a name", {u"link l nowhere"_s}, u"l/shot.png"_s, "its folder does not exist");
    row("a link to itself", {u"link l l"_s}, u"l"_s, loop);
    row("two links in a loop", {u"link a b"_s, u"link b a"_s}, u"a"_s, loop);
    row("a loop on the way", {u"link l l"_s}, u"l/shot.png"_s, loop);
    row("a folder", {u"dir d"_s}, u"d"_s, "it is a folder");
    row("dot", {}, u"."_s, "it is a folder");
    row("a link to a folder", {u"dir d"_s, u"link l d"_s}, u"l"_s, "it is a folder");
    row("a named pipe", {u"fifo p"_s}, u"p"_s, "it is a named pipe, not a regular file");
    row("a link to a named pipe", {u"fifo p"_s, u"link l p"_s}, u"l"_s, "it is a named pipe, not a regular file");
    row("a missing folder", {}, u"no/such/shot.png"_s, "its folder does not exist");
    row("a file for a folder", {u"file a"_s}, u"a/shot.png"_s, "its folder does not exist");
    row("a trailing slash", {}, u"shot/"_s, "it names no file");
    // 256 characters is one more than the 255 bytes that common Linux file systems allow for a
    // name.
    row("a name too long", {}, QString(256, u'x'), "the name is too long");

    // In a sticky folder that everyone may write, only the caller's links and the folder owner's are followed.
    row("another user's link in a shared folder",
        {u"file secret 600"_s, u"dir s 1777"_s, u"link s/l @/secret nobody"_s}, u"s/l"_s, sharedLinkRefused, u"root"_s);
    // The link is a step on the way here, not the last name, and has to be refused all the same.
    row("another user's link to a folder in a shared folder", {u"dir d"_s, u"dir s 1777"_s, u"link s/l @/d nobody"_s},
        u"s/l/shot.png"_s, sharedLinkRefused, u"root"_s);
    // The target does not exist either, yet the expected reason is the owner of the link: that
    // check takes precedence over the dangling one.
    row("another user's dangling link in a shared folder", {u"dir s 1777"_s, u"link s/l @/new nobody"_s}, u"s/l"_s,
        sharedLinkRefused, u"root"_s);
    row("one's own link in a shared folder", {u"file a"_s, u"dir s 1777"_s, u"link s/l @/a"_s}, u"s/l"_s, "");
    // Folder and link both belong to "nobody" while the caller is root, so this passes on the
    // owner of the folder alone.
    row("the folder owner's link in a shared folder",
        {u"file a 666"_s, u"dir s 1777 nobody"_s, u"link s/l @/a nobody"_s}, u"s/l"_s, "", u"root"_s);
    row("another user's link in a folder without the sticky bit",
        {u"file a"_s, u"dir s 777"_s, u"link s/l @/a nobody"_s}, u"s/l"_s, "", u"root"_s);
    // 1770 has the sticky bit but no write permission for others, so the folder does not count as
    // shared with everyone.
    row("another user's link in a sticky folder closed to others",
        {u"file a"_s, u"dir s 1770"_s, u"link s/l @/a nobody"_s}, u"s/l"_s, "", u"root"_s);

    // Root may write anything; these are for another user.
    row("one's own read-only file", {u"file a 444"_s}, u"a"_s, "it is read-only", u"user"_s);
    // 500 lets the owner list and enter the folder but not create a name in it; the 0 in the next
    // row blocks even the lookup.
    row("a folder that may not be written", {u"dir d 500"_s}, u"d/shot.png"_s, "its folder cannot be written",
        u"user"_s);
    row("a folder that may not be entered", {u"dir d 0"_s}, u"d/shot.png"_s, "its folder cannot be reached", u"user"_s);
}

void TestCaptureFile::targets()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, path);
    QFETCH(QString, problem);
    QFETCH(QString, needs);
    if (needs == u"root"_s && ::geteuid() != 0)
        QSKIP("only root makes another user's files");
    if (needs == u"user"_s && ::geteuid() == 0)
        QSKIP("root may write anything");
    QVERIFY(make(setup));
    // Listed after the setup, so the later comparison shows anything the check itself created or
    // removed.
    const QStringList before = entries(m_dir->path());
    QCOMPARE(QString::fromStdString(captureTargetProblem(at(path))), problem);
    // Only looked at.
    QCOMPARE(entries(m_dir->path()), before);
    // Gives the owner access again to a folder made with mode 500 or 0, so that the temporary
    // folder can be cleared. In rows without a "d" the call changes nothing, and its result is not
    // used.
    QFile::setPermissions(m_dir->filePath(u"d"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestCaptureFile::sameTarget_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("one name") << u"a"_s << u"a"_s << true;
    QTest::newRow("with a dot") << u"a"_s << u"./a"_s << true;
    QTest::newRow("through a folder and back") << u"a"_s << u"d/../a"_s << true;
    QTest::newRow("a file and a link to it") << u"a"_s << u"l"_s << true;
    // Neither name exists yet, so there are no files to compare and the answer has to come from
    // the paths.
    QTest::newRow("a new name twice") << u"new"_s << u"./new"_s << true;
    QTest::newRow("two files") << u"a"_s << u"b"_s << false;
    // The last part of the name is equal but the folder is not, so comparing names alone would get
    // this wrong.
    QTest::newRow("a name in another folder") << u"a"_s << u"d/a"_s << false;
}

void TestCaptureFile::sameTarget()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QVERIFY(make({u"file a"_s, u"file b"_s, u"dir d"_s, u"link l a"_s}));
    QCOMPARE(tavrin::isSameCaptureTarget(at(first), at(second)), same);
}

void TestCaptureFile::writesAndReplaces()
{
    // The write asks this callback whether to stop, so false lets it go on.
    const auto keepGoing = [] { return false; };
    const CaptureFileWrite made = writeCaptureFile(at(u"new.png"_s), "first", keepGoing);
    QCOMPARE(made.result, CaptureFileWrite::Result::Written);
    QCOMPARE(contentOf(m_dir->filePath(u"new.png"_s)), QByteArray("first"));

    // A file replaced keeps its permissions; nothing else is left in the folder.
    QVERIFY(::chmod(at(u"new.png"_s).c_str(), 0640) == 0);
    const CaptureFileWrite replaced = writeCaptureFile(at(u"new.png"_s), "second", keepGoing);
    QCOMPARE(replaced.result, CaptureFileWrite::Result::Written);
    QCOMPARE(contentOf(m_dir->filePath(u"new.png"_s)), QByteArray("second"));
    struct stat info {};
    QVERIFY(::stat(at(u"new.png"_s).c_str(), &info) == 0);
    // The mask drops the file type bits of st_mode and keeps the permissions with the setuid,
    // setgid and sticky bits.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(entries(m_dir->path()), QStringList{u"new.png"_s});
}

void TestCaptureFile::writesThroughALink()
{
    QVERIFY(make({u"dir d"_s, u"file d/real.png"_s, u"link shot.png d/real.png"_s}));
    const CaptureFileWrite written = writeCaptureFile(at(u"shot.png"_s), "new", [] { return false; });
    QCOMPARE(written.result, CaptureFileWrite::Result::Written);
    // The file is replaced in its own folder; the link stays a link.
    QVERIFY(QFileInfo(m_dir->filePath(u"shot.png"_s)).isSymLink());
    QCOMPARE(contentOf(m_dir->filePath(u"d/real.png"_s)), QByteArray("new"));
    // The folder of the real file is listed, because that is where the replacing takes place and a
    // leftover would lie.
    QCOMPARE(entries(m_dir->filePath(u"d"_s)), QStringList{u"real.png"_s});
}

void TestCaptureFile::stoppedOrFailedLeavesWhatWasThere()
{
    QVERIFY(make({u"file shot.png"_s, u"fifo pipe"_s}));
    // The callback says stop from the first time it is asked, so the old content must survive and
    // the result is Stopped, not Failed.
    const CaptureFileWrite stopped = writeCaptureFile(at(u"shot.png"_s), "new", [] { return true; });
    QCOMPARE(stopped.result, CaptureFileWrite::Result::Stopped);
    QCOMPARE(contentOf(m_dir->filePath(u"shot.png"_s)), QByteArray("old"));

    // Opening a pipe for writing normally blocks until someone reads from it, so the refusal has
    // to come before any such open.
    const CaptureFileWrite refused = writeCaptureFile(at(u"pipe"_s), "new", [] { return false; });
    QCOMPARE(refused.result, CaptureFileWrite::Result::Failed);
    QCOMPARE(refused.problem, std::string("it is a named pipe, not a regular file"));

    // Beyond the file size limit the write fails with the reason (the signal it would raise is ignored, as the
    // program ignores it for a capture).
    rlimit limit{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
    // Kept for restoring. Lowering just the soft limit leaves the hard one alone, so a process
    // without privileges can raise it again.
    const rlimit before = limit;
    limit.rlim_cur = 2;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    // The text is 21 bytes long against a limit of 2, so the write cannot complete.
    const CaptureFileWrite tooLarge =
        writeCaptureFile(at(u"shot.png"_s), "larger than two bytes", [] { return false; });
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Restored after the limit, so the default action, which ends the process, is never in force
    // while the limit is 2. Both come before the comparisons, which return from the function on
    // failure.
    std::signal(SIGXFSZ, previous);
    QCOMPARE(tooLarge.result, CaptureFileWrite::Result::Failed);
    QCOMPARE(tooLarge.problem, std::string("File too large"));

    // Covers the stopped and the oversized write together: neither may have touched the file, and
    // the listing below shows that no partial file remains.
    QCOMPARE(contentOf(m_dir->filePath(u"shot.png"_s)), QByteArray("old"));
    QCOMPARE(entries(m_dir->path()), (QStringList{u"pipe"_s, u"shot.png"_s}));
}

// The target changed after its check, just before the new file replaces it (the hook the write asks last): what
// is there then is checked again and replaced only if it may be, never written through.
void TestCaptureFile::targetChangedBeforeTheReplacing_data()
{
    QTest::addColumn<QStringList>("setup");  // in the test's folder, with a sticky folder "s" that everyone may write
    QTest::addColumn<QStringList>("change"); // made the first time the write asks, after removing "s/shot.png"
    QTest::addColumn<int>("changes");        // how many times it is made; 0: every time
    QTest::addColumn<QString>("problem");    // empty: written
    QTest::addColumn<bool>("needsRoot");

    // "secret" starts with the content "old" and is what the other user's links point to, so a
    // write that followed one would show in it.
    const QStringList shared{u"dir s 1777"_s, u"file secret 600"_s};
    QTest::newRow("a new name taken by another user's link")
        << shared << QStringList{u"link s/shot.png @/secret nobody"_s} << 1 << QString::fromStdString(sharedLinkRefused)
        << true;
    QTest::newRow("a file swapped for another user's link")
        << shared + QStringList{u"file s/shot.png"_s} << QStringList{u"link s/shot.png @/secret nobody"_s} << 1
        << QString::fromStdString(sharedLinkRefused) << true;
    // The newcomer is an ordinary file that may be replaced, so one change costs another check but
    // does not make the write fail.
    QTest::newRow("a file swapped for another file")
        << shared + QStringList{u"file s/shot.png"_s} << QStringList{u"file s/shot.png"_s} << 1 << QString() << false;
    // With 0 the target is swapped each time the write asks, so it never settles and the write has
    // to give up with a reason instead of trying for ever.
    QTest::newRow("a file swapped again and again")
        << shared + QStringList{u"file s/shot.png"_s} << QStringList{u"file s/shot.png"_s} << 0
        << u"it kept changing while the capture was written"_s << false;
}

void TestCaptureFile::targetChangedBeforeTheReplacing()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, change);
    QFETCH(int, changes);
    QFETCH(QString, problem);
    QFETCH(bool, needsRoot);
    if (needsRoot && ::geteuid() != 0)
        QSKIP("only root makes another user's files");
    QVERIFY(make(setup));
    int made = 0;
    // Plays the other process. With changes at 1, the first call swaps the target and later calls
    // do nothing, so the next check finds it settled. It returns false throughout, so the write is
    // never stopped by it, and a failed swap aborts the program because the lambda cannot use
    // QVERIFY.
    const auto changeIt = [&] {
        if (changes == 0 || made < changes) {
            ++made;
            // The result is ignored, as in the first row there is no file to remove yet.
            QFile::remove(m_dir->filePath(u"s/shot.png"_s));
            if (!make(change))
                qFatal("cannot change the target");
        }
        return false;
    };
    const CaptureFileWrite written = writeCaptureFile(at(u"s/shot.png"_s), "new", changeIt);
    QCOMPARE(QString::fromStdString(written.problem), problem);
    QCOMPARE(written.result, problem.isEmpty() ? CaptureFileWrite::Result::Written : CaptureFileWrite::Result::Failed);
    QCOMPARE(contentOf(m_dir->filePath(u"secret"_s)), QByteArray("old"));
    // True for the two rows with another user's link, which must still be there after the refusal.
    // The file that keeps changing is refused too, but it is a regular file.
    QCOMPARE(QFileInfo(m_dir->filePath(u"s/shot.png"_s)).isSymLink(), !problem.isEmpty() && needsRoot);
    if (problem.isEmpty())
        QCOMPARE(contentOf(m_dir->filePath(u"s/shot.png"_s)), QByteArray("new"));
    // Holds for written and refused rows alike: one entry means that no temporary file stayed
    // behind, even after repeated attempts.
    QCOMPARE(entries(m_dir->filePath(u"s"_s)), QStringList{u"shot.png"_s});
}

QTEST_GUILESS_MAIN(TestCaptureFile)
#include "tst_capture_file.moc"
