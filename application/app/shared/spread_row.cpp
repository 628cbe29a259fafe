#include "spread_row.h"

#include <algorithm>

SpreadRow::SpreadRow(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

QList<double> SpreadRow::positions(const QList<double> &widths, double rowWidth)
{
    double used = 0;
    for (double width : widths)
        used += width;
    const double gap = std::max(0.0, (rowWidth - used) / double(widths.size() + 1));
    QList<double> result;
    result.reserve(widths.size());
    double x = gap;
    for (double width : widths) {
        result.append(x);
        x += width + gap;
    }
    return result;
}

void SpreadRow::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        watch(data.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void SpreadRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void SpreadRow::watch(QQuickItem *child)
{
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

QList<QQuickItem *> SpreadRow::shownChildren() const
{
    QList<QQuickItem *> shown = childItems();
    shown.removeIf([](const QQuickItem *child) { return !child->isVisible(); });
    return shown;
}

void SpreadRow::updatePolish()
{
    // While the row itself is hidden (a page covered by another) every child reads as hidden; the last
    // layout stands until it is shown again.
    if (!isVisible())
        return;
    const QList<QQuickItem *> children = shownChildren();
    QList<double> widths;
    double totalWidth = 0;
    double tallest = 0;
    for (const QQuickItem *child : children) {
        widths.append(child->implicitWidth());
        totalWidth += child->implicitWidth();
        tallest = std::max(tallest, child->implicitHeight());
    }
    setImplicitSize(totalWidth, tallest);

    const QList<double> xs = positions(widths, width());
    for (qsizetype i = 0; i < children.size(); ++i) {
        QQuickItem *child = children.at(i);
        child->setSize(QSizeF(widths.at(i), child->implicitHeight()));
        child->setPosition(QPointF(xs.at(i), (height() - child->implicitHeight()) / 2));
    }
}
