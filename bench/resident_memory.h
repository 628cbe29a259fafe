// The resident memory of this process, as the benchmarks and the soak test read it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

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
