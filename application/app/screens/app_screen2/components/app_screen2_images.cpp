/*
 * Computes the gallery's photograph list, its grid geometry and its keyboard moves. Apart from
 * fittedSize, which asks the assets object for a natural size, the functions are static and keep
 * no state, so the caller passes in the view's current measurements each time. The width class
 * picks the column count and rows builds on it, while cellWidth and indexAfterKey take a column
 * count as an argument.
 */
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
    // Rounds up in integers: 11 entries in 5 columns give (11 + 4) / 5 = 3 rows.
    return count <= 0 ? 0 : (count + perRow - 1) / perRow;
}

QSizeF AppScreen2Images::fit(QSizeF natural, QSizeF box)
{
    // A width or height of zero or less returns before the divisions below; the result is then the
    // default, invalid QSizeF (-1 by -1), not 0 by 0.
    if (natural.isEmpty() || box.isEmpty())
        return {};
    // For 400 by 200 in a box of 100 by 100 this is min(1, 0.25, 0.5) = 0.25, so 100 by 50.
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
    // The negated comparison also turns away NaN, for which `gridWidth <= 0` would be false.
    if (!(gridWidth > 0) || !std::isfinite(gridWidth))
        return 0;
    double width = gridWidth / columns;
    // Each pass lowers the width by one representable double, until the quotient no longer falls
    // just short of `columns`.
    while (std::floor(gridWidth / width) < columns)
        width = std::nextafter(width, 0.0);
    return width;
}

int AppScreen2Images::reachBeyondView(double viewHeight)
{
    // Capped before the cast, because converting a double beyond the range of int is undefined; a
    // NaN height fails the comparison and gives 0.
    return viewHeight > 0 ? int(std::min(std::ceil(viewHeight), double(std::numeric_limits<int>::max()))) : 0;
}

int AppScreen2Images::indexAfterKey(int key, int current, int count, int columns, double viewHeight, double cellHeight)
{
    if (count <= 0)
        return -1;
    columns = std::max(columns, 1);
    current = std::clamp(current, 0, count - 1);
    const int last = count - 1;
    const int pageRows =
        cellHeight > 0 && std::isfinite(viewHeight / cellHeight) ? std::max(1, int(viewHeight / cellHeight)) : 1;
    // A move by rows keeps the column while a photograph stands there: a short last row is reached from above at
    // its last photograph.
    const auto byRows = [&](int rows) {
        // Computed in long long so that the product cannot overflow int. With 12 photographs in 5
        // columns, Down from 8 aims at 13 and stops at 11, and three rows up from 7 aims at -8 and
        // stops at 7 % 5 = 2.
        const long long target = current + (long long)rows * columns;
        if (target < 0)
            return current % columns;
        return int(std::min<long long>(target, last));
    };
    switch (key) {
    case Qt::Key_Left:
        return std::max(current - 1, 0);
    case Qt::Key_Right:
        return std::min(current + 1, last);
    case Qt::Key_Up:
        return byRows(-1);
    case Qt::Key_Down:
        return byRows(1);
    case Qt::Key_PageUp:
        return byRows(-pageRows);
    case Qt::Key_PageDown:
        return byRows(pageRows);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return -1;
    }
}
