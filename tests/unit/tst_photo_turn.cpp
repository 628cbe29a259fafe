#include "app/shared/photo_turn.h"
#include "held_images.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <tavrin/background_work.h>

using namespace Qt::StringLiterals;

namespace {

/// A photograph's stand-in: an item at `y`, 50 × 50, whose turn is wanted from the start.
struct Placed {
    QQuickItem item;
    PhotoTurn turn;

    Placed(QQuickItem *parent, qreal y, qreal side = 50)
    {
        item.setParentItem(parent);
        item.setY(y);
        item.setSize({side, side});
        turn.classBegin();
        turn.setPhoto(&item);
        turn.setWanted(true);
        turn.componentComplete();
    }
};

/// Lets the window draw `frames` frames and handles what they set off.
bool framesGoBy(QQuickWindow &window, int frames)
{
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    for (int frame = 0; frame < frames; ++frame) {
        window.update();
        if (!swapped.wait(5000))
            return false;
    }
    QCoreApplication::processEvents();
    return true;
}

} // namespace

/// A photograph asks for its picture at once when it is in view; out of view it waits until no image of its window is
/// loading after a frame, or until a frame shows it in view. Waits for images count those still waiting.
class TestPhotoTurn : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void inViewFirstThenTheRest();
    void scrolledIntoViewAsksAtOnce();
    void asksAtOnceWithoutAWindowToShowIt();
    void waitsForItsSize();
    void unwantedNeverAsks();

private:
    bool showWithAnImageLoading();

    std::unique_ptr<QQmlEngine> m_engine;
    HeldImages *m_images = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_loading;
};

void TestPhotoTurn::init()
{
    m_engine = std::make_unique<QQmlEngine>();
    m_images = new HeldImages;
    m_engine->addImageProvider(u"held"_s, m_images);
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(200, 200);
}

void TestPhotoTurn::cleanup()
{
    m_loading.reset();
    m_window.reset();
    m_engine.reset();
}

// Shows the window with an image in view that stays loading until the test lets it arrive.
bool TestPhotoTurn::showWithAnImageLoading()
{
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nImage { source: \"image://held/photo\"; asynchronous: true }", QUrl());
    m_loading.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!m_loading)
        return false;
    m_loading->setParentItem(m_window->contentItem());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    return QTest::qWaitFor([this] { return !m_images->m_waiting.isNull(); });
}

void TestPhotoTurn::inViewFirstThenTheRest()
{
    QVERIFY(showWithAnImageLoading());

    Placed near(m_window->contentItem(), 120);
    Placed partly(m_window->contentItem(), 180);
    Placed below(m_window->contentItem(), 500);
    QTRY_VERIFY(near.turn.granted());
    QVERIFY(partly.turn.granted());

    // Frames go by while the image in view is loading: the one below waits, and counts as work still to come.
    QVERIFY(framesGoBy(*m_window, 3));
    QVERIFY(!below.turn.granted());
    QVERIFY(below.turn.waiting());
    QVERIFY(tavrin::backgroundWorkPending(*m_window));

    m_images->m_waiting->arrive();
    QTRY_VERIFY(below.turn.granted());
    QVERIFY(!below.turn.waiting());
    QTRY_VERIFY(!tavrin::backgroundWorkPending(*m_window));
}

void TestPhotoTurn::scrolledIntoViewAsksAtOnce()
{
    QVERIFY(showWithAnImageLoading());

    Placed below(m_window->contentItem(), 500);
    QVERIFY(framesGoBy(*m_window, 2));
    QVERIFY(below.turn.waiting());
    // Still loading, but the next frame shows it.
    below.item.setY(100);
    m_window->update();
    QTRY_VERIFY(below.turn.granted());
    QVERIFY(tavrin::imagesLoading(*m_window));
}

void TestPhotoTurn::asksAtOnceWithoutAWindowToShowIt()
{
    QQuickItem root;
    Placed alone(&root, 500);
    QVERIFY(alone.turn.granted());

    // A window not shown draws no frames to wait for.
    Placed hidden(m_window->contentItem(), 500);
    QVERIFY(hidden.turn.granted());
}

void TestPhotoTurn::waitsForItsSize()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    Placed unsized(m_window->contentItem(), 20, 0);
    QVERIFY(framesGoBy(*m_window, 2));
    // An item of no size is nowhere: it waits until it has one, then is placed.
    QVERIFY(!unsized.turn.granted());
    unsized.item.setSize({50, 50});
    QTRY_VERIFY(unsized.turn.granted());
}

void TestPhotoTurn::unwantedNeverAsks()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QQuickItem item(m_window->contentItem());
    item.setSize({50, 50});
    PhotoTurn turn;
    turn.classBegin();
    turn.setPhoto(&item);
    turn.componentComplete();
    QVERIFY(framesGoBy(*m_window, 2));
    QVERIFY(!turn.granted());
    QVERIFY(!turn.waiting());
    turn.setWanted(true);
    QTRY_VERIFY(turn.granted());
}

QTEST_MAIN(TestPhotoTurn)
#include "tst_photo_turn.moc"
