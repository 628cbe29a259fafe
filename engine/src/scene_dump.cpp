/*
 * Walks a Qt Quick item tree depth first and turns it into nested JSON objects, one for each item
 * written. A node takes its type from the meta-object, its text and source from properties looked
 * up by name, and its place from scene coordinates. No state is kept between calls.
 */
#include "tavrin/scene_dump.h"

#include <QDir>
#include <QJsonArray>
#include <QMetaProperty>
#include <QQuickItem>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace tavrin {

QString qmlTypeName(const QObject *object)
{
    // QML-defined components carry generated class names ("MainContainerCard_QMLTYPE_12"); Qt Quick's own
    // items their C++ names ("QQuickText"). Both are reduced to the name written in QML.
    static const QRegularExpression generatedSuffix(u"_(QMLTYPE|QML)_\\d+$"_s);
    QString name = QString::fromLatin1(object->metaObject()->className());
    name.remove(generatedSuffix);
    for (const QStringView prefix : {QStringView(u"QQuick"), QStringView(u"QQml")}) {
        // "QQuickText" becomes "Text", while "QQuick" alone, or the prefix followed by a small
        // letter, stays whole.
        if (name.startsWith(prefix) && name.size() > prefix.size() && name.at(prefix.size()).isUpper())
            return name.mid(prefix.size());
    }
    return name;
}

namespace {

QString assetPath(const QUrl &url, const QString &assetsRoot)
{
    if (!url.isLocalFile() || assetsRoot.isEmpty())
        return url.toString();
    const QString file = QDir::cleanPath(url.toLocalFile());
    // The added slash keeps sibling folders out: under root "/a/assets", "/a/assets/x.png" gives
    // "x.png", but "/a/assets2/x.png" keeps its full URL.
    const QString root = QDir::cleanPath(assetsRoot) + u'/';
    return file.startsWith(root) ? file.mid(root.size()) : url.toString();
}

} // namespace

QJsonObject dumpScene(QQuickItem *item, const QString &assetsRoot)
{
    QJsonObject node;
    node.insert(u"type"_s, qmlTypeName(item));
    node.insert(u"objectName"_s, item->objectName());

    const QMetaObject *meta = item->metaObject();
    if (const int textIndex = meta->indexOfProperty("text"); textIndex >= 0) {
        const QVariant text = meta->property(textIndex).read(item);
        // A "text" property of another type is left out, key and all.
        if (text.metaType().id() == QMetaType::QString)
            node.insert(u"text"_s, text.toString());
    }
    if (const int sourceIndex = meta->indexOfProperty("source"); sourceIndex >= 0) {
        const QVariant source = meta->property(sourceIndex).read(item);
        if (source.metaType().id() == QMetaType::QUrl)
            node.insert(u"source"_s, assetPath(source.toUrl(), assetsRoot));
    }

    // Position is in scene coordinates, but width and height are the item's own, without any
    // scaling.
    const QPointF topLeft = item->mapToScene(QPointF(0, 0));
    node.insert(u"x"_s, topLeft.x());
    node.insert(u"y"_s, topLeft.y());
    node.insert(u"width"_s, item->width());
    node.insert(u"height"_s, item->height());
    node.insert(u"visible"_s, item->isVisible());

    QJsonArray children;
    for (QQuickItem *child : item->childItems()) {
        // A hidden child is dropped with its whole subtree; the root is written even when hidden.
        if (child->isVisible())
            children.append(dumpScene(child, assetsRoot));
    }
    node.insert(u"children"_s, children);
    return node;
}

} // namespace tavrin
