// Alt+1 … Alt+4 choose the content screens, in the window of the item that offers them and while it is shown.
#include "app/shared/screen_keys.h"
#include "app/shared/screens.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// Every test gets a fresh window with one ScreenKeys item in it; the tests send real key clicks to
// a window and count the chosen() signals that come out.
class TestScreenKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void altDigitChoosesTheScreen_data();
    void altDigitChoosesTheScreen();
    void otherKeysChooseNothing_data();
    void otherKeysChooseNothing();
    void hiddenOrDisabledTakesNoKeys();
    void keysFollowTheItemToAnotherWindow();
    void windowMayGoFirst();

private:
    // Returns false when the window does not become active in time, so callers wrap it in QVERIFY.
    [[nodiscard]] bool show(QQuickWindow &window);

    std::unique_ptr<QQuickWindow> m_window;
    // Not owned here: the item is built under the content item of m_window and goes with it.
    ScreenKeys *m_keys = nullptr;
};

bool TestScreenKeys::show(QQuickWindow &window)
{
    window.resize(200, 100);
    window.show();
    // Shortcuts count in the active window.
    window.requestActivate();
    return QTest::qWaitForWindowActive(&window);
}

void TestScreenKeys::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_keys = new ScreenKeys(m_window->contentItem());
    // A failure in init() makes Qt Test skip the test function, so no test sends keys to an
    // inactive window.
    QVERIFY(show(*m_window));
}

void TestScreenKeys::cleanup()
{
    // Destroying the window takes the item along; the pointer is cleared afterwards so that it
    // does not dangle until the next init().
    m_window.reset();
    m_keys = nullptr;
}

void TestScreenKeys::altDigitChoosesTheScreen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("Alt+1 Home") << int(Qt::Key_1) << 0;
    QTest::newRow("Alt+2 Showroom") << int(Qt::Key_2) << 1;
    QTest::newRow("Alt+3 Work") << int(Qt::Key_3) << 2;
    QTest::newRow("Alt+4 Company") << int(Qt::Key_4) << 3;
}

void TestScreenKeys::altDigitChoosesTheScreen()
{
    QFETCH(int, key);
    QFETCH(int, index);
    QSignalSpy chosen(m_keys, &ScreenKeys::chosen);
    QTest::keyClick(m_window.get(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toInt(), index);
    // Checks the way back as well: for Alt+3 the signal carries index 2, and sequenceFor(2) must
    // give Alt+3 again.
    QCOMPARE(ScreenKeys::sequenceFor(index), QKeySequence(Qt::ALT | Qt::Key(key)));
}

void TestScreenKeys::otherKeysChooseNothing_data()
{
    // Key and modifiers travel as plain ints, which need no registration as column types; the test
    // casts them back before the click.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt+5: no fifth screen") << int(Qt::Key_5) << int(Qt::AltModifier);
    QTest::newRow("Alt+0") << int(Qt::Key_0) << int(Qt::AltModifier);
    QTest::newRow("1 alone") << int(Qt::Key_1) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier);
    QTest::newRow("Alt+Shift+1") << int(Qt::Key_1) << int(Qt::AltModifier | Qt::ShiftModifier);
}

void TestScreenKeys::otherKeysChooseNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QSignalSpy chosen(m_keys, &ScreenKeys::chosen);
    QTest::keyClick(m_window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(chosen.size(), 0);
    // The index one past the last screen and the one before the first have no shortcut, so the
    // sequence is empty, not some neighbouring key.
    QVERIFY(ScreenKeys::sequenceFor(Screens::count()).isEmpty());
    QVERIFY(ScreenKeys::sequenceFor(-1).isEmpty());
}

void TestScreenKeys::hiddenOrDisabledTakesNoKeys()
{
    QSignalSpy chosen(m_keys, &ScreenKeys::chosen);
    // Hidden through a parent, as a shell covered by a page of the root navigator is.
    auto *cover = new QQuickItem(m_window->contentItem());
    // Changes the visual parent, through which visibility is inherited; the QObject parent, which
    // deletes the item, stays the same.
    m_keys->setParentItem(cover);
    cover->setVisible(false);
    QTest::keyClick(m_window.get(), Qt::Key_2, Qt::AltModifier);
    QCOMPARE(chosen.size(), 0);
    // Shown again before the item is disabled, so that the second click tests the disabled state
    // alone.
    cover->setVisible(true);
    m_keys->setEnabled(false);
    QTest::keyClick(m_window.get(), Qt::Key_2, Qt::AltModifier);
    QCOMPARE(chosen.size(), 0);
    m_keys->setEnabled(true);
    // The same click now counts once, which proves that the silence before came from the two
    // states and not from a lost shortcut.
    QTest::keyClick(m_window.get(), Qt::Key_2, Qt::AltModifier);
    QCOMPARE(chosen.size(), 1);
}

void TestScreenKeys::keysFollowTheItemToAnotherWindow()
{
    QQuickWindow other;
    QVERIFY(show(other));
    QSignalSpy chosen(m_keys, &ScreenKeys::chosen);
    m_keys->setParentItem(other.contentItem());
    // show(other) made the other window active. Without this step the silence below would prove
    // nothing, since shortcuts need the active window.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_3, Qt::AltModifier);
    QCOMPARE(chosen.size(), 0);
    other.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(chosen.size(), 1);
    // The other window is local and ends with this function, so the item moves back to the window
    // it started in first.
    m_keys->setParentItem(m_window->contentItem());
}

void TestScreenKeys::windowMayGoFirst()
{
    // The item outlives its window (a window closing before the QML tree is torn down), then goes itself.
    auto *keys = new ScreenKeys;
    {
        QQuickWindow window;
        keys->setParentItem(window.contentItem());
        QVERIFY(show(window));
        // Leaving the window and entering it again checks that the item can drop and renew its tie
        // to a window before the window goes.
        keys->setParentItem(nullptr);
        keys->setParentItem(window.contentItem());
    }
    // Built without a parent, the item is deleted by hand. There is no value to compare: the test
    // passes when neither destruction crashes.
    delete keys;
}

QTEST_MAIN(TestScreenKeys)
#include "tst_screen_keys.moc"
