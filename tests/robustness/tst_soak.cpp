// The app used for a long while in one look (given as `--look NAME`): the window resized across every layout
// threshold and down to nothing, light and dark, Dutch and English, every screen, over and over on the virtual
// clock. Nothing may warn, and the memory in use must stay flat once the first rounds have filled the caches.
#include "look_test_main.h"
#include "quick_fixture.h"
#include "resident_memory.h"
#include "services/system_brightness.h"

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

// What is garbage by now goes: objects waiting for deletion, the script engine's unreachable values, images Qt's
// cache keeps though nothing shows them (which ones depends on the 30 s expiry, a real-time timer), and the
// allocator's free pages.
// Images still being decoded for earlier sizes are waited for first: the loop outpaces the decoding thread,
// and its queue of requests is work in flight, not memory kept.
// Whether the images finished in time.
[[nodiscard]] bool collectGarbage(QuickFixture &scene)
{
    const bool finished = scene.finishBackgroundWork();
    scene.window().releaseResources();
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

// The app at rest, with its garbage gone. Collected once, the Material shell's heap still held 1.5 MB more in
// most readings than after another second and another collection.
[[nodiscard]] bool settleMemory(QuickFixture &scene)
{
    const bool finished = collectGarbage(scene);
    scene.advance(1100);
    return collectGarbage(scene) && finished;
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
    // Memory is read every 40 rounds after the warm-up, so always at the same point of the pattern (size and
    // screen), at rest (`settleMemory`). Two figures:
    // - the C heap in use, where the app's objects, images and strings live. It is the sharp one: at rest it stays
    //   within 0.1 % over a run, so memory kept at a few hundred bytes a round shows.
    // - resident memory, which also covers what is not on the C heap (the script engine's own pages, stacks,
    //   mapped files). It moves by several per cent with how the heap's free space falls on pages (the least
    //   reading of the last third has been 5.4 % above that of the first with the heap in use flat), so it is
    //   held to a coarser bound.
    // Single readings can still be high, now and then, with what is not yet let go, so each check compares
    // floors: the least reading of the first third with the least of the last third, fourteen readings each.
    // Memory that is kept round after round raises every reading, the floor too. Every reading is printed, for
    // the day a check fails.
    [[maybe_unused]] constexpr int warmUp = 300; // both read only where memory figures mean something
    [[maybe_unused]] constexpr int sampleEvery = 40;
    QList<long> resident;
    QList<long> heap;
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
            heap.append(heapInUseKiB());
        }
#endif
    }
    QVERIFY(screensShown > rounds / 2);
    QVERIFY(scene.find(u"AppStarter"_s));

    QVERIFY(settleMemory(scene));
#if defined(ZELVANO_SANITIZED)
    QSKIP("the sanitizers keep freed memory in quarantine: resident memory says nothing here");
#else
    const auto print = [](const char *figure, const QList<long> &readings) {
        QStringList kib;
        for (long reading : readings)
            kib += QString::number(reading);
        qInfo("%s after the warm-up (KiB): %s", figure, qPrintable(kib.join(u' ')));
    };
    print("resident memory", resident);
    print("heap in use", heap);
    // The least reading of the first third after the warm-up and of the last third.
    const auto floors = [](const QList<long> &readings) {
        const qsizetype third = readings.size() / 3;
        return std::pair{*std::min_element(readings.cbegin(), readings.cbegin() + third),
                         *std::min_element(readings.cend() - third, readings.cend())};
    };
    QVERIFY(resident.size() >= 9);
    QVERIFY(std::all_of(resident.cbegin(), resident.cend(), [](long kib) { return kib > 0; }));
    const auto [earlyResident, lateResident] = floors(resident);
    qInfo("least resident memory early after warm-up %ld KiB, at the end %ld KiB (%+.1f %%)", earlyResident,
          lateResident, 100.0 * double(lateResident - earlyResident) / double(earlyResident));
    QVERIFY2(double(lateResident) < 1.10 * double(earlyResident),
             "resident memory grew by 10 % or more after the warm-up");
#if defined(__GLIBC__)
    QVERIFY(std::all_of(heap.cbegin(), heap.cend(), [](long kib) { return kib > 0; }));
    const auto [earlyHeap, lateHeap] = floors(heap);
    qInfo("least heap in use early after warm-up %ld KiB, at the end %ld KiB (%+.2f %%)", earlyHeap, lateHeap,
          100.0 * double(lateHeap - earlyHeap) / double(earlyHeap));
    QVERIFY2(double(lateHeap) < 1.01 * double(earlyHeap), "the heap in use grew by 1 % or more after the warm-up");
#endif
#endif
}

ZELVANO_HEADLESS_LOOK_TEST_MAIN(TestSoak)

#include "tst_soak.moc"
