/*
 * Holds the shop's fixed colours as inline constants, so each source that includes the header
 * shares one set of QColor objects. The drawing code takes them as base tones and shades or fades
 * them per shape, so changing one value shifts the tone wherever its name is used.
 */
#pragma once

#include <QColor>

/// The shop's colours; everything painted is mixed from these.
namespace painter::palette {

// fromRgba reads the top byte as alpha, so the leading 0xFF makes the colour opaque.
inline const QColor olive = QColor::fromRgba(0xFFA7AB1D); // brand colour
inline const QColor oliveDeep = QColor::fromRgba(0xFF7E8214);
inline const QColor oliveLight = QColor::fromRgba(0xFFCBCF5A);
inline const QColor darkRed = QColor::fromRgba(0xFF8E1F13); // brand colour
inline const QColor cream = QColor::fromRgba(0xFFFBF5E6);
inline const QColor paperWhite = QColor::fromRgba(0xFFFFFCF5);
inline const QColor leaf = QColor::fromRgba(0xFF5E8A3C);
inline const QColor leafDeep = QColor::fromRgba(0xFF3C6430);
inline const QColor leafSoft = QColor::fromRgba(0xFF9DBB7A);
inline const QColor stem = QColor::fromRgba(0xFF6B8F3E);
inline const QColor sage = QColor::fromRgba(0xFF8FA58F);
inline const QColor blush = QColor::fromRgba(0xFFF2C4CE);
inline const QColor pink = QColor::fromRgba(0xFFE48EA6);
inline const QColor rose = QColor::fromRgba(0xFFC94F6D);
inline const QColor shadowTone = QColor::fromRgba(0xFF2C1C22); // warm shadows instead of grey ones
inline const QColor lightTone = QColor::fromRgba(0xFFFFFBF2);
inline const QColor wood = QColor::fromRgba(0xFFB98B5E);
inline const QColor woodDark = QColor::fromRgba(0xFF6E4A32);
inline const QColor zinc = QColor::fromRgba(0xFFA9B1B5);
inline const QColor kraft = QColor::fromRgba(0xFFD2AE7E);

} // namespace painter::palette
