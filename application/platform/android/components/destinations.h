#pragma once

#include <QObject>
#include <QVariantList>

/// The navigation destinations of every shell (the bottom bar and the rail, the iOS tabs, the macOS sidebar), made
/// from the screen table (`Screens`) once per process on first use: their labels keep the language in force then.
///
/// Each entry is a map with `index` (the screen index), `labelKey` ("menuScreen1".."menuScreen4"), `label`,
/// `iconGlyph` (one character of the icon font) and `iconFamily`; rail entries also carry `tooltip`.
class Destinations : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList appDestinations READ appDestinations CONSTANT)
    Q_PROPERTY(QVariantList navRailDestinations READ navRailDestinations CONSTANT)

public:
    explicit Destinations(QObject *parent = nullptr);

    /// The bottom bar's destinations in screen-index order.
    [[nodiscard]] static const QVariantList &appDestinations();
    /// The rail's destinations, made from the bar's: the same labels, each also the icon's tooltip.
    [[nodiscard]] static const QVariantList &navRailDestinations();
};
