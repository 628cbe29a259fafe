#include "held_images.h"
#include "resident_memory.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tavrin/memory_release.h>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr int stillMs = 100;

} // namespace

/// The window's memory release: once after each stretch of stillness, never while images are on their way, and the
/// heap's free pages really leave the resident set.
class TestMemoryRelease : public QObject {
    Q_OBJECT

private slots:
    void releasesOnceAfterEachStillStretch();
    void waitsForImagesStillLoading();
    void freedPagesLeaveTheResidentSet();
};

void TestMemoryRelease::releasesOnceAfterEachStillStretch()
{
    QQuickWindow window;
    window.resize(100, 100);
    QSignalSpy released(new tavrin::MemoryRelease(window, stillMs), &tavrin::MemoryRelease::released);
    window.show();
    QVERIFY(released.wait(5000));
    // Nothing drawn since: no second release.
    QVERIFY(!released.wait(3 * stillMs));
    QCOMPARE(released.size(), 1);
    window.update();
    QVERIFY(released.wait(5000));
    QCOMPARE(released.size(), 2);
}

void TestMemoryRelease::waitsForImagesStillLoading()
{
    QQmlEngine engine;
    auto *images = new HeldImages;
    engine.addImageProvider(u"held"_s, images);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { source: \"image://held/photo\"; asynchronous: true }", QUrl());
    std::unique_ptr<QQuickItem> image(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(image, qPrintable(component.errorString()));

    QQuickWindow window;
    window.resize(100, 100);
    image->setParentItem(window.contentItem());
    QSignalSpy released(new tavrin::MemoryRelease(window, stillMs), &tavrin::MemoryRelease::released);
    window.show();
    QTRY_VERIFY(images->m_waiting);
    QVERIFY(!released.wait(3 * stillMs));

    images->m_waiting->arrive();
    QTRY_COMPARE(image->property("status").toInt(), 1); // Ready
    QVERIFY(released.wait(5000));
}

void TestMemoryRelease::freedPagesLeaveTheResidentSet()
{
#if !defined(__GLIBC__) || defined(ZELVANO_SANITIZED)
    QSKIP("only glibc's own allocator keeps free pages that can be asked back");
#else
    QQuickWindow window;
    window.resize(100, 100);
    QSignalSpy released(new tavrin::MemoryRelease(window, stillMs), &tavrin::MemoryRelease::released);
    window.show();
    QVERIFY(released.wait(5000));

    // 32 MiB in blocks small enough to come from the heap, all freed but the last, which keeps the heap's top from
    // shrinking by itself: the free pages stay resident inside it until they are asked back.
    constexpr std::size_t blockSize = 1024;
    constexpr std::size_t blocks = 32 * 1024;
    std::vector<char *> heap;
    heap.reserve(blocks);
    for (std::size_t i = 0; i < blocks; ++i) {
        heap.push_back(static_cast<char *>(std::malloc(blockSize)));
        QVERIFY(heap.back());
        std::memset(heap.back(), 1, blockSize);
    }
    for (std::size_t i = 0; i + 1 < blocks; ++i)
        std::free(heap[i]);
    const long held = residentMemoryKiB();

    window.update();
    QVERIFY(released.wait(5000));
    const long after = residentMemoryKiB();
    std::free(heap.back());
    QVERIFY2(after < held - 24 * 1024, qPrintable(u"%1 KiB resident before, %2 KiB after"_s.arg(held).arg(after)));
#endif
}

QTEST_MAIN(TestMemoryRelease)

#include "tst_memory_release.moc"
