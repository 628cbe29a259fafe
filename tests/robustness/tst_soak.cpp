// The app used for a long while in one look (given as `--look NAME`): the window resized across every layout
// threshold and down to nothing, light and dark, Dutch and English, every screen, over and over on the virtual
// clock. Nothing may warn, and the memory in use must stay flat once the first rounds have filled the caches.
#include "look_test_main.h"
#include "quick_fixture.h"
#include "resident_memory.h"
#include "theme/system_brightness.h"

#include <QQuickItem>
#include <QTest>
#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The navigation control for screen `index` that the shell shows within the window at this size, if any.
QQuickItem *destination(QuickFixture &scene, int index)
{
    for (const QString &prefix : {u"barDestination"_s, u"railDestination"_s, u"iosTab"_s, u"macSidebarItem"_s}) {
        for (QQuickItem *item :
             QuickFixture::findItems(scene.window().contentItem(), prefix + QString::number(index))) {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            if (item->isVisible() && QRectF(0, 0, scene.window().width(), scene.window().height()).contains(centre))
                return item;
        }
    }
    return nullptr;
}

// What is garbage by now goes: objects waiting for deletion, the script engine's unreachable values, and the
// allocator's free pages.
// Images still being decoded for earlier sizes are waited for first: the loop outpaces the decoding thread,
// and its queue of requests is work in flight, not memory kept.
// Whether the images finished in time.
[[nodiscard]] bool settleMemory(QuickFixture &scene)
{
    const bool finished = scene.finishBackgroundWork();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scene.engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#if defined(__GLIBC__) && !defined(ZELVANO_SANITIZED)
    // Freed memory the allocator keeps in its arenas is not memory the app holds: without handing it back, the
    // figure moved by up to 10 % between runs as fragmentation came and went, with no growth in what is in use.
    malloc_trim(0);
#endif
    return finished;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void longUse();
};

void TestSoak::longUse()
{
    QuickFixture scene(QSize(1280, 720));
    QVERIFY(scene.startApp());

    const QList<QSize> sizes{{949, 700}, {950, 700}, {951, 700}, {1400, 800}, {1401, 800},
                             {0, 0},     {1, 1},     {200, 100}, {600, 900},  {1280, 720}};
    // The pattern of sizes, brightness, language, destination and pause repeats every 420 rounds (the least
    // common multiple of its periods). Under the sanitizers, which look for memory faults and skip the memory
    // figure, one period runs every combination once; the caches are filled within it (a size comes back every
    // ten rounds, a screen every four), so a second period repeated the same paths at twice the cost. The rest of
    // the 2000 rounds are there for the resident-memory trend.
#if defined(ZELVANO_SANITIZED)
    constexpr int rounds = 420;
#else
    constexpr int rounds = 2000;
#endif
    // Resident memory is read every 100 rounds after the warm-up. Single readings jump by several per cent with
    // what the image cache happens to hold unreferenced at that moment, so the check compares floors: the least
    // reading of the first third with the least of the last third. Memory that is kept round after round raises
    // every reading, the floor too.
    [[maybe_unused]] constexpr int warmUp = 300; // both read only where resident memory means something
    [[maybe_unused]] constexpr int sampleEvery = 100;
    QList<long> resident;
    int screensShown = 0;
    for (int round = 0; round < rounds; ++round) {
        scene.resize(sizes[round % sizes.size()]);
        if (round % 3 == 0)
            scene.session().brightness().setOverride(round % 2 == 0);
        if (round % 7 == 0)
            scene.changeLocale(round % 14 == 0 ? u"nl_NL"_s : u"en_GB"_s);
        if (QQuickItem *item = destination(scene, round % 4)) {
            scene.click(item);
            ++screensShown;
        }
        // Mostly quick changes, now and then long enough for every transition to end.
        scene.advance(round % 10 == 0 ? 1100 : 50);
#if !defined(ZELVANO_SANITIZED)
        if (round >= warmUp && (round - warmUp) % sampleEvery == 0) {
            QVERIFY(settleMemory(scene));
            resident.append(residentMemoryKiB());
        }
#endif
    }
    QVERIFY(screensShown > rounds / 2);
    QVERIFY(scene.find(u"AppStarter"_s));

    QVERIFY(settleMemory(scene));
#if defined(ZELVANO_SANITIZED)
    QSKIP("the sanitizers keep freed memory in quarantine: resident memory says nothing here");
#else
    resident.append(residentMemoryKiB());
    QVERIFY(std::all_of(resident.cbegin(), resident.cend(), [](long kib) { return kib > 0; }));
    const qsizetype third = resident.size() / 3;
    QVERIFY(third >= 3);
    const long early = *std::min_element(resident.cbegin(), resident.cbegin() + third);
    const long late = *std::min_element(resident.cend() - third, resident.cend());
    qInfo("least resident memory early after warm-up %ld KiB, at the end %ld KiB (%+.1f %%)", early, late,
          100.0 * double(late - early) / double(early));
    QVERIFY2(double(late) < 1.05 * double(early), "resident memory grew by 5 % or more after the warm-up");
#endif
}

ZELVANO_HEADLESS_LOOK_TEST_MAIN(TestSoak)

#include "tst_soak.moc"
