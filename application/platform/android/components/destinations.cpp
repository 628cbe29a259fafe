/*
 * Builds the navigation entries as maps from the screen table, and the rail's entries from the
 * bar's. Both lists are function-local statics, so the first call fixes the labels: a translator
 * installed later does not change them, and the returned references stay valid between calls.
 */
#include "platform/android/components/destinations.h"

#include "app/shared/screens.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

QVariantList buildAppDestinations()
{
    QVariantList list;
    for (int index = 0; index < Screens::count(); ++index) {
        const ScreenEntry &screen = Screens::table[std::size_t(index)];
        list.append(QVariantMap{
            {u"index"_s, index},
            {u"labelKey"_s, QString::fromLatin1(screen.labelKey)},
            {u"label"_s, qtTrId(screen.labelKey)},
            {u"iconGlyph"_s, Screens::iconGlyph(screen)},
            {u"iconFamily"_s, Screens::iconFamily(screen)},
        });
    }
    return list;
}

QVariantList buildNavRailDestinations()
{
    QVariantList list;
    for (const QVariant &entry : Destinations::appDestinations()) {
        QVariantMap destination = entry.toMap();
        // toMap gives a separate map, so the tooltip goes into the rail's entry and the bar's
        // shared list stays as it was.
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
