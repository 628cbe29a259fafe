// A capture shows what a person sees: each screen captured with --screenshot against the same screen in the program's
// real X11 window, started for a person on this test's X server and grabbed from the server's pixels.
#include "program_run.h"
#include "test_display.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// Per channel: both sides render with Mesa's llvmpipe on xcb, so only rounding may differ.
constexpr int tolerance = 8;
// The window may need this long to pass the splash on the wall clock and settle on a busy machine.
constexpr int settleLimitMs = 60000;

const QStringList person{u"--locale"_s, u"en_GB"_s, u"--size"_s, u"1000x680"_s, u"--now"_s, u"2026-12-16T10:00"_s};

// The first viewable top-level window of the process `pid` on this display, or 0.
xcb_window_t windowOf(qint64 pid)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return 0;
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const char atomName[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof atomName - 1, atomName), nullptr);
    if (!atom)
        return 0;
    const xcb_atom_t pidAtom = atom->atom;
    free(atom);
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr);
    if (!tree)
        return 0;
    xcb_window_t found = 0;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, children[i]), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        if (!viewable)
            continue;
        xcb_get_property_reply_t *property = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (property && xcb_get_property_value_length(property) == 4 &&
            *static_cast<const quint32 *>(xcb_get_property_value(property)) == quint32(pid))
            found = children[i];
        free(property);
    }
    free(tree);
    return found;
}

struct Difference {
    QString problem; // empty: the same within the tolerance
    QImage map;      // the differing pixels in red
};

Difference compare(const QImage &capture, const QImage &window)
{
    Difference result;
    if (capture.size() != window.size()) {
        result.problem = u"sizes differ: capture %1x%2, window %3x%4"_s.arg(capture.width())
                             .arg(capture.height())
                             .arg(window.width())
                             .arg(window.height());
        return result;
    }
    const QImage a = capture.convertToFormat(QImage::Format_RGB32);
    const QImage b = window.convertToFormat(QImage::Format_RGB32);
    result.map = QImage(a.size(), QImage::Format_RGB32);
    result.map.fill(Qt::white);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance ||
                qAbs(qBlue(p) - qBlue(q)) > tolerance) {
                if (differing++ == 0)
                    first = QPoint(x, y);
                result.map.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    if (differing > 0) {
        result.problem = u"%1 pixels differ by more than %2, the first at %3,%4: capture %5, window %6"_s.arg(differing)
                             .arg(tolerance)
                             .arg(first.x())
                             .arg(first.y())
                             .arg(QColor(a.pixel(first)).name(), QColor(b.pixel(first)).name());
    }
    return result;
}

} // namespace

class TestRealWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void captureMatchesTheWindow_data();
    void captureMatchesTheWindow();

private:
    QTemporaryDir m_dir;
};

void TestRealWindow::captureMatchesTheWindow_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("theme");
    const QStringList names{u"home"_s, u"showroom"_s, u"work"_s, u"company"_s};
    for (const QString &theme : {u"light"_s, u"dark"_s}) {
        for (int screen = 0; screen < names.size(); ++screen)
            QTest::addRow("linux %s %s", qPrintable(names[screen]), qPrintable(theme)) << u"linux"_s << screen << theme;
    }
    // The Apple shells draw their own bars and tabs; their screens share the content of the Material one.
    for (const QString &look : {u"ios"_s, u"macos"_s}) {
        for (const QString &theme : {u"light"_s, u"dark"_s})
            QTest::addRow("%s company %s", qPrintable(look), qPrintable(theme)) << look << 3 << theme;
    }
}

void TestRealWindow::captureMatchesTheWindow()
{
    QFETCH(QString, look);
    QFETCH(int, screen);
    QFETCH(QString, theme);
    const QStringList options =
        person + QStringList{u"--look"_s, look, u"--theme"_s, theme, u"--screen"_s, QString::number(screen)};

    // The window for a person on this test's display, as a desktop runs it (Qt's own render loop).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QSG_RENDER_LOOP"_s);
    QProcess shown;
    shown.setProcessEnvironment(environment);
    shown.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shown.start(QStringLiteral(ZELVANO_PROGRAM), options);
    QVERIFY(shown.waitForStarted());
    auto stop = qScopeGuard([&shown] {
        shown.terminate();
        if (!shown.waitForFinished(10000)) {
            shown.kill();
            shown.waitForFinished();
        }
    });

    // Meanwhile the capture, on the program's own X server as for anyone who asks for one.
    QProcessEnvironment captureEnvironment = QProcessEnvironment::systemEnvironment();
    captureEnvironment.remove(u"QT_QPA_PLATFORM"_s);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + u".png"_s);
    const ProgramRun capture =
        runProgram(QStringLiteral(ZELVANO_PROGRAM), options + QStringList{u"--screenshot"_s, path}, captureEnvironment);
    QVERIFY2(capture.exitCode == 0 && capture.err.isEmpty(), capture.err.constData());
    const QImage captured(path);
    QVERIFY(!captured.isNull());

    xcb_window_t window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = windowOf(shown.processId())) != 0, settleLimitMs);
    // The window passes the splash on the wall clock: the same picture once it has settled.
    QScreen *display = QGuiApplication::primaryScreen();
    Difference last;
    QImage grabbed;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (grabbed = display->grabWindow(window).toImage(), last = compare(captured, grabbed), last.problem.isEmpty()),
        qPrintable([&] {
            // What differs stays beside the capture for a look.
            grabbed.save(path.chopped(4) + u"-window.png"_s);
            last.map.save(path.chopped(4) + u"-differences.png"_s);
            m_dir.setAutoRemove(false);
            return u"%1 (see %2)"_s.arg(last.problem, QDir::toNativeSeparators(m_dir.path()));
        }()),
        settleLimitMs);
    QCOMPARE(shown.state(), QProcess::Running);
}

ZELVANO_VIEW_TEST_MAIN(TestRealWindow)
#include "tst_real_window.moc"
