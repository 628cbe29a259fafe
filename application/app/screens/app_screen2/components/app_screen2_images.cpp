#include "app/screens/app_screen2/components/app_screen2_images.h"

#include "assets.h"
#include "constants/screen_size.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

QList<AppScreen2Image> AppScreen2Images::allImages()
{
    QList<AppScreen2Image> images;
    for (int number = 1; number <= 20; ++number)
        images.append({u"assets/images/flowers/Zelvano_Boeket_%1.jpg"_s.arg(number, 2, 10, QLatin1Char('0'))});
    return images;
}

QStringList AppScreen2Images::allImagePaths()
{
    QStringList paths;
    for (const AppScreen2Image &image : allImages())
        paths.append(image.imagePath);
    return paths;
}

int AppScreen2Images::columns(double viewWidth)
{
    if (ScreenSize::isSmall(viewWidth))
        return 2;
    if (ScreenSize::isMedium(viewWidth))
        return 4;
    return 5;
}

double AppScreen2Images::cellAspectRatio(double viewWidth)
{
    if (ScreenSize::isSmall(viewWidth))
        return 0.76;
    if (ScreenSize::isMedium(viewWidth))
        return 0.78;
    return 0.77;
}

int AppScreen2Images::rows(int count, double viewWidth)
{
    const int perRow = columns(viewWidth);
    return count <= 0 ? 0 : (count + perRow - 1) / perRow;
}

QSizeF AppScreen2Images::fit(QSizeF natural, QSizeF box)
{
    if (natural.isEmpty() || box.isEmpty())
        return {};
    const double scale = std::min({1.0, box.width() / natural.width(), box.height() / natural.height()});
    return natural * scale;
}

QSizeF AppScreen2Images::fittedSize(const QString &assetPath, double boxWidth, double boxHeight) const
{
    return fit(QSizeF(m_assets.naturalSize(assetPath)), QSizeF(boxWidth, boxHeight));
}

double AppScreen2Images::cellWidth(double gridWidth, int columns)
{
    columns = std::max(columns, 1);
    if (!(gridWidth > 0) || !std::isfinite(gridWidth))
        return 0;
    double width = gridWidth / columns;
    while (std::floor(gridWidth / width) < columns)
        width = std::nextafter(width, 0.0);
    return width;
}

int AppScreen2Images::reachBeyondView(double viewHeight)
{
    return viewHeight > 0 ? int(std::min(std::ceil(viewHeight), double(std::numeric_limits<int>::max()))) : 0;
}
