#pragma once

#include <QColor>
#include <QObject>

/// The spacing of the content screens, and the pieces of the Work screen's contact button.
class ContentLayout : public QObject {
    Q_OBJECT
    Q_PROPERTY(double gap READ gap CONSTANT)
    Q_PROPERTY(double headerGap READ headerGap CONSTANT)
    Q_PROPERTY(double smallGap READ smallGap CONSTANT)
    Q_PROPERTY(double contactRowsGap READ contactRowsGap CONSTANT)
    Q_PROPERTY(double photoInset READ photoInset CONSTANT)
    Q_PROPERTY(double photoGap READ photoGap CONSTANT)
    Q_PROPERTY(int gridSegments READ gridSegments CONSTANT)
    Q_PROPERTY(int homeImageSpan READ homeImageSpan CONSTANT)
    Q_PROPERTY(double contactIconSize READ contactIconSize CONSTANT)
    Q_PROPERTY(QColor contactIconColor READ contactIconColor CONSTANT)

public:
    using QObject::QObject;

    /// Above the first piece of a column and between texts.
    [[nodiscard]] static double gap() { return 10; }
    /// Under the header photographs of the Home and Company screens.
    [[nodiscard]] static double headerGap() { return 8; }
    /// Around the About button.
    [[nodiscard]] static double smallGap() { return 5; }
    /// Between the addresses and the contact buttons of the address block.
    [[nodiscard]] static double contactRowsGap() { return 15; }
    /// Around each photograph of the Home screen's picture cards.
    [[nodiscard]] static double photoInset() { return 4; }
    /// Between the two shop photographs.
    [[nodiscard]] static double photoGap() { return 12; }
    /// The responsive grid of the portrait card: twelve segments, each photograph six wide at every width.
    [[nodiscard]] static int gridSegments() { return 12; }
    [[nodiscard]] static int homeImageSpan() { return 6; }
    /// The WhatsApp icon of the Work screen's contact button: 25 px in Material Green 500.
    [[nodiscard]] static double contactIconSize() { return 25; }
    [[nodiscard]] static QColor contactIconColor() { return QColor::fromRgba(0xFF4CAF50); }
};
