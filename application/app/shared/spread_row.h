#pragma once

#include <QQuickItem>

/// A row that spreads its visible children evenly over its width: the free space is shared equally among the
/// gaps before, between and after them. Each child keeps its implicit width and is centred vertically.
/// Children that do not fit side by side go on to further lines, each spread the same way: as few lines as hold
/// them, as evenly filled as those lines can be (four that do not fit on one line stand two and two, never three
/// and one). A child wider than the row alone keeps its width on a line of its own, from the start edge.
class SpreadRow : public QQuickItem {
    Q_OBJECT
public:
    explicit SpreadRow(QQuickItem *parent = nullptr);

    /// The x positions of children of the given widths on one line of `rowWidth`, left to right.
    [[nodiscard]] static QList<double> positions(const QList<double> &widths, double rowWidth);
    /// How many children, in order, go on each line of `rowWidth`: the fewest lines on which an even split fits,
    /// the longer lines first; at least one child a line.
    [[nodiscard]] static QList<qsizetype> lineLengths(const QList<double> &widths, double rowWidth);
    static constexpr double lineSpacing = 8;

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void watch(QQuickItem *child);
    [[nodiscard]] QList<QQuickItem *> shownChildren() const;
};
