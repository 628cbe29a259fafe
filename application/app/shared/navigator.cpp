#include "navigator.h"

#include <QQuickItem>

QQuickItem *Navigator::nearestStack(QQuickItem *item)
{
    for (QQuickItem *outer = item ? item->parentItem() : nullptr; outer; outer = outer->parentItem()) {
        if (outer->inherits("QQuickStackView"))
            return outer;
    }
    return nullptr;
}
