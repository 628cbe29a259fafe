#pragma once

#include "tavrin_engine.h"

#include <QJsonObject>
#include <QString>

class QQuickItem;

namespace tavrin {

/// The visible item tree under `item` as JSON: type, objectName, text, source, scene geometry, visible,
/// children. Image sources inside `assetsRoot` are given as asset paths ("assets/images/logo.png"). The form is
/// read by tests and reviewers; keep it stable.
[[nodiscard]] TAVRIN_API QJsonObject dumpScene(QQuickItem *item, const QString &assetsRoot = {});
/// The QML type name of an item ("Text", "MainContainerCard"), without Qt's internal prefixes and suffixes.
[[nodiscard]] TAVRIN_API QString qmlTypeName(const QObject *object);

} // namespace tavrin
