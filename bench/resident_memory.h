// The memory of this process, as the benchmarks and the soak test read it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

/// Resident memory of this process in KiB (VmRSS), or -1 where the system does not say.
inline long residentMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

/// Bytes the C heap has handed out and not yet had back, over every arena, in KiB; -1 where the C library does
/// not say. Unlike the resident figure it does not move with how the free space between blocks happens to fall
/// on pages.
inline long heapInUseKiB()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
#else
    return -1;
#endif
}
