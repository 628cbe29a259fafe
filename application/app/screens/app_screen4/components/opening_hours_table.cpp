#include "opening_hours_table.h"

using namespace Qt::StringLiterals;

QString OpeningHoursTable::heading(Branch branch)
{
    return branch == Branch::Elsward ? u"Elsward"_s : u"Moorvliet"_s;
}

QList<OpeningHoursDay> OpeningHoursTable::week(Branch branch)
{
    if (branch == Branch::Elsward) {
        return {{u"monday"_s, u"shortday"_s},  {u"tuesday"_s, u"longday"_s}, {u"wednesday"_s, u"longday"_s},
                {u"thursday"_s, u"longday"_s}, {u"friday"_s, u"longday"_s},  {u"saturday"_s, u"weekendday"_s},
                {u"sunday"_s, u"closed"_s}};
    }
    return {{u"monday"_s, u"closed"_s},
            {u"tuesday"_s, u"closed"_s},
            {u"wednesday"_s, u"moorvlietLongday"_s},
            {u"thursday"_s, u"moorvlietLongday"_s},
            {u"friday"_s, u"moorvlietLongday"_s},
            {u"saturday"_s, u"moorvlietWeekendday"_s},
            {u"sunday"_s, u"closed"_s}};
}

QVariantList OpeningHoursTable::weekList(Branch branch)
{
    QVariantList list;
    for (const OpeningHoursDay &day : week(branch))
        list.append(QVariant::fromValue(day));
    return list;
}
