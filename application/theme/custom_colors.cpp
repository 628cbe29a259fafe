/*
 * Applies the palette's opacity rule to QColor values.
 */
#include "theme/custom_colors.h"

CustomColors::CustomColors(QObject *parent)
    : QObject(parent)
{}

QColor CustomColors::withOpacity(const QColor &color, double opacity)
{
    // An invalid colour reads as black, so converting it would make it valid.
    if (!color.isValid()) {
        return color;
    }
    return QColor::fromRgba(withOpacity(color.rgba(), opacity));
}
