#include "app/shared/spread_row.h"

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

QList<qsizetype> SpreadRow::lineLengths(const QList<double> &widths, double rowWidth)
{
    // Whether each line of `lengths` fits; a line of one child always does.
    const auto fits = [&widths, rowWidth](const QList<qsizetype> &lengths) {
        qsizetype first = 0;
        for (const qsizetype length : lengths) {
            double used = 0;
            for (qsizetype i = first; i < first + length; ++i)
                used += widths.at(i);
            if (length > 1 && used > rowWidth)
                return false;
            first += length;
        }
        return true;
    };
    const qsizetype count = widths.size();
    for (qsizetype lines = 1; lines <= count; ++lines) {
        // As even as `lines` lines can be, the longer ones first: four on two lines are two and two.
        QList<qsizetype> lengths(lines, count / lines);
        for (qsizetype i = 0; i < count % lines; ++i)
            ++lengths[i];
        if (fits(lengths))
            return lengths;
    }
    return {};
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
    for (const QQuickItem *child : children) {
        widths.append(child->implicitWidth());
        totalWidth += child->implicitWidth();
    }

    double y = 0;
    qsizetype first = 0;
    for (const qsizetype length : lineLengths(widths, width())) {
        const QList<QQuickItem *> line = children.mid(first, length);
        const QList<double> xs = positions(widths.mid(first, length), width());
        double tallest = 0;
        for (const QQuickItem *child : line)
            tallest = std::max(tallest, child->implicitHeight());
        for (qsizetype i = 0; i < line.size(); ++i) {
            QQuickItem *child = line.at(i);
            child->setSize(QSizeF(widths.at(first + i), child->implicitHeight()));
            child->setPosition(QPointF(xs.at(i), y + (tallest - child->implicitHeight()) / 2));
        }
        y += tallest + lineSpacing;
        first += length;
    }
    // Wide enough for all on one line; as high as the lines need at the width given.
    setImplicitSize(totalWidth, std::max(0.0, y - lineSpacing));
}
