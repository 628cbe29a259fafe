#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// A row that spreads its visible children evenly over its width: the free space is shared equally among the
/// gaps before, between and after them. Each child keeps its implicit width and is centred vertically.
/// Children wider than the row together keep their widths and sit side by side from the start edge.
class SpreadRow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SpreadRow(QQuickItem *parent = nullptr);

    /// The x positions of children of the given widths in a row of `rowWidth`, left to right.
    [[nodiscard]] static QList<double> positions(const QList<double> &widths, double rowWidth);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void watch(QQuickItem *child);
    [[nodiscard]] QList<QQuickItem *> shownChildren() const;
};
