#pragma once

#include <QImage>
#include <QPainterPath>

/// The app's pictures, each painted from its own fixed seed.
namespace painter {

/// The shop front with flowers outside, 1600 × 700.
[[nodiscard]] QImage homeHeader(const QPainterPath &wordmark);
/// Three people arranging bouquets at a work table, 1600 × 1000.
[[nodiscard]] QImage peopleArranging();
/// One person holding a bouquet, portrait 800 × 1200; `variant` picks person and place.
[[nodiscard]] QImage portraitWithFlowers(int variant);
/// Inside the shop in Elsward, 1600 × 1000.
[[nodiscard]] QImage shopInterior();
/// The shop in Elsward from the street, 1600 × 1000.
[[nodiscard]] QImage shopExterior(const QPainterPath &wordmark);
/// A lesson at the work table, 1600 × 800.
[[nodiscard]] QImage workAndLearn();
/// The team behind the counter, 1600 × 800.
[[nodiscard]] QImage team();
/// Bouquet number `index` (0-based) for the shop's catalogue grid, 760 × 1000.
[[nodiscard]] QImage bouquetPhoto(int index);

} // namespace painter
