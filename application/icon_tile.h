#pragma once

#include <QImage>

/// The app's icon at one size: the square logo on a rounded tile with a small margin, as desktop icons are drawn.
/// The window icon and the desktop icons installed with the package are both drawn by it.
[[nodiscard]] QImage renderIconTile(const QImage &logo, int size);
