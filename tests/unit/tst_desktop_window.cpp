// The engine's window as a desktop app's window: where it starts on the screen, and the keys it answers to.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRect>
#include <QTest>
#include <QWindow>
#include <tavrin/desktop_window.h>
#include <tavrin/tavrin_engine.h>

namespace {

/// A window that records the keys that reach it.
class KeyWindow : public QWindow {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

class TestDesktopWindow : public QObject {
    Q_OBJECT

private slots:
    void startGeometry_data();
    void startGeometry();
    void closeKeysCloseTheWindow_data();
    void closeKeysCloseTheWindow();
    void fullScreenKeys();
    void escapeOutsideFullScreenReachesTheWindow();
    void platformPlugins();
};

void TestDesktopWindow::startGeometry_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("keepSize");
    QTest::addColumn<QRect>("expected");

    const QSize start(1280, 720);
    QTest::newRow("fits: centred") << start << QRect(0, 0, 1920, 1080) << false << QRect(320, 180, 1280, 720);
    QTest::newRow("panels: centred in the rest")
        << start << QRect(0, 32, 1920, 1000) << false << QRect(320, 172, 1280, 720);
    QTest::newRow("second screen") << start << QRect(1920, 0, 1920, 1080) << false << QRect(2240, 180, 1280, 720);
    // QT_SCALE_FACTOR=2 on 1920 × 1080: 960 × 540 logical.
    QTest::newRow("scaled screen: cut to it") << start << QRect(0, 0, 960, 540) << false << QRect(0, 0, 960, 540);
    // Xft.dpi 144 (1.5) with panels of 32 and 48 physical pixels on 1920 × 1080.
    QTest::newRow("too short only") << start << QRect(0, 21, 1280, 667) << false << QRect(0, 21, 1280, 667);
    QTest::newRow("too narrow only") << start << QRect(0, 0, 1024, 768) << false << QRect(0, 24, 1024, 720);
    QTest::newRow("size asked for, fits")
        << QSize(640, 480) << QRect(0, 0, 1920, 1080) << true << QRect(640, 300, 640, 480);
    QTest::newRow("size asked for, larger: kept, from the top left")
        << QSize(2000, 1200) << QRect(10, 20, 1920, 1000) << true << QRect(10, 20, 2000, 1200);
}

void TestDesktopWindow::startGeometry()
{
    QFETCH(QSize, wanted);
    QFETCH(QRect, available);
    QFETCH(bool, keepSize);
    QFETCH(QRect, expected);
    const QRect geometry = tavrin::startGeometry(wanted, available, keepSize);
    QCOMPARE(geometry, expected);
    if (!keepSize)
        QVERIFY(available.contains(geometry));
}

void TestDesktopWindow::closeKeysCloseTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W);
}

void TestDesktopWindow::closeKeysCloseTheWindow()
{
    QFETCH(int, key);
    KeyWindow window;
    new tavrin::WindowKeys(window);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Without Ctrl the letter is the window's own.
    QTest::keyClick(&window, Qt::Key(key));
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key(key), Qt::ControlModifier);
    QVERIFY(!window.isVisible());
}

void TestDesktopWindow::fullScreenKeys()
{
    KeyWindow window;
    new tavrin::WindowKeys(window);
    window.resize(200, 100);
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_F11);
    QTRY_COMPARE(window.windowStates(), Qt::WindowFullScreen);
    // F11 again returns to the state it came from; so does Escape.
    QTest::keyClick(&window, Qt::Key_F11);
    QTRY_COMPARE(window.windowStates(), Qt::WindowMaximized);
    QTest::keyClick(&window, Qt::Key_F11);
    QTRY_COMPARE(window.windowStates(), Qt::WindowFullScreen);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_COMPARE(window.windowStates(), Qt::WindowMaximized);
    // The shortcuts took the keys: none reached the window.
    QVERIFY(window.keys.isEmpty());
}

void TestDesktopWindow::escapeOutsideFullScreenReachesTheWindow()
{
    KeyWindow window;
    new tavrin::WindowKeys(window);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(window.keys, QList<int>{Qt::Key_Escape});
    QCOMPARE(window.windowStates(), Qt::WindowNoState);
}

void TestDesktopWindow::platformPlugins()
{
    // The one this test runs on is installed; a name no plugin answers to is not.
    QVERIFY(TavrinPlatformIsInstalled(qPrintable(QGuiApplication::platformName())));
    QVERIFY(!TavrinPlatformIsInstalled("no-such-platform"));
    QVERIFY(!TavrinPlatformIsInstalled(""));
    QVERIFY(!TavrinPlatformIsInstalled(nullptr));
}

QTEST_MAIN(TestDesktopWindow)
#include "tst_desktop_window.moc"
