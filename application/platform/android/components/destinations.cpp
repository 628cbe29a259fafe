#include "destinations.h"

#include <QVariantMap>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct DestinationIcon {
    const char *labelKey;
    char32_t codePoint;
    QString family;
};

// Code points of the bundled Material Icons fonts (assets/fonts/README.md).
QVariantList buildAppDestinations()
{
    const QString filled = u"Material Icons"_s;
    const QString outlined = u"Material Icons Outlined"_s;
    const std::array<DestinationIcon, 4> icons{{
        {"menuScreen1", U'\uE88A', filled},   // home
        {"menuScreen2", U'\uE545', filled},   // local_florist
        {"menuScreen3", U'\uF8D9', filled},   // diversity_3
        {"menuScreen4", U'\uE8D1', outlined}, // store
    }};

    QVariantList list;
    for (int index = 0; index < int(icons.size()); ++index) {
        const DestinationIcon &icon = icons[index];
        const char32_t codePoint[] = {icon.codePoint};
        list.append(QVariantMap{
            {u"index"_s, index},
            {u"labelKey"_s, QString::fromLatin1(icon.labelKey)},
            {u"label"_s, qtTrId(icon.labelKey)},
            {u"iconGlyph"_s, QString::fromUcs4(codePoint, 1)},
            {u"iconFamily"_s, icon.family},
        });
    }
    return list;
}

QVariantList buildNavRailDestinations()
{
    QVariantList list;
    for (const QVariant &entry : Destinations::appDestinations()) {
        QVariantMap destination = entry.toMap();
        destination.insert(u"tooltip"_s, destination.value(u"label"_s));
        list.append(destination);
    }
    return list;
}

} // namespace

Destinations::Destinations(QObject *parent)
    : QObject(parent)
{}

const QVariantList &Destinations::appDestinations()
{
    static const QVariantList destinations = buildAppDestinations();
    return destinations;
}

const QVariantList &Destinations::navRailDestinations()
{
    static const QVariantList destinations = buildNavRailDestinations();
    return destinations;
}
