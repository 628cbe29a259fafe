// The showroom photographs the benchmarks show: those the painter writes with --bouquets.
#pragma once

#include <QLatin1Char>
#include <QString>
#include <QStringList>

/// The asset paths of `entries` distinct photographs in the asset folder `folder`, Zelvano_Boeket_001.jpg onwards.
inline QStringList galleryPaths(const QString &folder, int entries)
{
    QStringList paths;
    for (int number = 1; number <= entries; ++number)
        paths.append(QStringLiteral("%1/Zelvano_Boeket_%2.jpg").arg(folder).arg(number, 3, 10, QLatin1Char('0')));
    return paths;
}
