#include "theme/text_style.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

/// The resolution at which Qt turns a font's point size into pixels when no paint device is involved, as Qt Quick
/// text is laid out. Qt has no public accessor for it; this is Qt's own rule.
double fontDotsPerInch()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) {
        return 96;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        return qRound(screen->logicalDotsPerInchY());
    }
    // Qt's value while no screen is known.
    return 100;
}

} // namespace

QFont TextStyle::font() const
{
    constexpr double pointsPerInch = 72;
    constexpr int minimumWeight = 1;
    constexpr int maximumWeight = 1000;

    // Unset parts keep the application font's values.
    QFont result;
    if (!family.isEmpty()) {
        result.setFamily(family);
    }
    result.setWeight(static_cast<QFont::Weight>(std::clamp(weight, minimumWeight, maximumWeight)));
    result.setItalic(isItalic);
    if (hasLetterSpacing) {
        result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    if (pixelSize > 0) {
        // Qt Quick rounds text sizes to half points: anything smaller would become 0 there (a warning, and a font
        // Qt refuses), as the scaled sizes of a window shrunk to almost nothing do.
        constexpr double smallestPointSize = 0.5;
        result.setPointSizeF(std::max(smallestPointSize, pixelSize * pointsPerInch / fontDotsPerInch()));
    }
    return result;
}
