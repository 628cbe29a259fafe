#pragma once

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>

class Assets;

/// One photograph of the showroom gallery.
struct AppScreen2Image {
    Q_GADGET
    Q_PROPERTY(QString imagePath MEMBER imagePath CONSTANT)

public:
    QString imagePath;

    friend bool operator==(const AppScreen2Image &, const AppScreen2Image &) = default;
};

/// The showroom's gallery and the grid it is laid out in: two, four or five columns by the width class,
/// cells of a fixed width-to-height ratio, no spacing, and a margin under each photograph.
class AppScreen2Images : public QObject {
    Q_OBJECT
    Q_PROPERTY(double photoBottomMargin READ photoBottomMargin CONSTANT)

public:
    /// The gallery whose photographs lie in the asset folder of `assets`.
    explicit AppScreen2Images(Assets &assets, QObject *parent = nullptr)
        : QObject(parent)
        , m_assets(assets)
    {}

    /// The twenty bouquets, "assets/images/flowers/Zelvano_Boeket_01.jpg" to "_20.jpg", as a new list.
    [[nodiscard]] static QList<AppScreen2Image> allImages();
    /// The same as asset paths, for the views.
    [[nodiscard]] Q_INVOKABLE static QStringList allImagePaths();

    /// Columns of the grid at a view width: 2 small, 4 medium, 5 large.
    [[nodiscard]] Q_INVOKABLE static int columns(double viewWidth);
    /// Width : height of a cell at a view width: 0.76 small, 0.78 medium, 0.77 large.
    [[nodiscard]] Q_INVOKABLE static double cellAspectRatio(double viewWidth);
    /// The rows that `count` entries fill at a view width.
    [[nodiscard]] Q_INVOKABLE static int rows(int count, double viewWidth);
    [[nodiscard]] static double photoBottomMargin() { return 25; }
    /// The size a photograph is shown at in a box: scaled down to fit, keeping its aspect ratio, never enlarged.
    [[nodiscard]] static QSizeF fit(QSizeF natural, QSizeF box);
    /// fit() for an asset, whose natural size is read from its file once.
    [[nodiscard]] Q_INVOKABLE QSizeF fittedSize(const QString &assetPath, double boxWidth, double boxHeight) const;

    /// The width a view that counts its columns as the whole cells that fit (`floor(gridWidth / cellWidth)`) is
    /// given so that it makes exactly `columns`: the share of each, or the nearest number below it where rounding
    /// would leave one column out. `columns` is at least 1.
    [[nodiscard]] Q_INVOKABLE static double cellWidth(double gridWidth, int columns);
    /// How far beyond the part in sight the gallery makes its cells and keeps their photographs, above and below
    /// (pixels): one view height, so that scrolling finds its next photographs ready while memory holds about
    /// three views' worth, however long the gallery is.
    [[nodiscard]] Q_INVOKABLE static int reachBeyondView(double viewHeight);

    /// The photograph a key moves the keyboard focus to in a gallery of `count` photographs laid out in `columns`,
    /// from the one at `current`, in a view that shows `viewHeight` of rows `cellHeight` high: Left and Right the
    /// one before and after, Up and Down the one a row above and below, Page Up and Page Down the one as many rows
    /// away as the view shows whole (at least one), Home and End the first and the last. A move past either end
    /// stops at that end's photograph on its way (the first or last row, the first or last photograph); -1 for a
    /// key that moves nothing, so that it is left to others. The view brings the photograph reached into sight.
    [[nodiscard]] Q_INVOKABLE static int indexAfterKey(int key, int current, int count, int columns, double viewHeight,
                                                       double cellHeight);

private:
    Assets &m_assets;
};
