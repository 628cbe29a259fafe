#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

/// One text style of a theme: typeface, size in logical pixels, weight, slant, letter spacing and colour.
///
/// An immutable value (QML: read-only `textStyle`). `pixelSize` is the exact size; QML's `font.pixelSize` is an
/// integer, so bind `font: style.font` (or `font.pointSize`) to draw fractional sizes.
struct TextStyle {
    Q_GADGET
    Q_PROPERTY(QString family MEMBER family CONSTANT)
    Q_PROPERTY(double pixelSize MEMBER pixelSize CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(bool isItalic MEMBER isItalic CONSTANT)
    Q_PROPERTY(double letterSpacing MEMBER letterSpacing CONSTANT)
    Q_PROPERTY(bool hasLetterSpacing MEMBER hasLetterSpacing CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(bool isMerging MEMBER isMerging CONSTANT)
    Q_PROPERTY(QFont font READ font CONSTANT)

public:
    QString family{};
    /// Logical pixels; may be fractional.
    double pixelSize = 0;
    /// CSS-style weight, 1 to 1000 (400 regular, 700 bold), as QFont and QML's `font.weight` take it.
    int weight = QFont::Normal;
    bool isItalic = false;
    /// Extra space between letters in logical pixels; 0 when the typeface's default applies.
    double letterSpacing = 0;
    /// False when the typeface's default letter spacing applies.
    bool hasLetterSpacing = false;
    QColor color{};
    /// True when the style is meant to be merged onto the text style around it rather than replace it.
    bool isMerging = false;

    /// The style as a QFont (family, weight, slant, letter spacing and size), for `font: style.font` in QML.
    /// An empty family or a size that is not positive keeps the application font's family or size.
    ///
    /// QFont keeps pixel sizes only as integers, so the size is given in points: Qt turns points back into pixels
    /// at the application's font resolution, which this conversion uses, and so draws `pixelSize` exactly (Qt keeps
    /// two decimals). QFont keeps letter spacing in steps of 1/64 pixel.
    [[nodiscard]] QFont font() const;

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};
