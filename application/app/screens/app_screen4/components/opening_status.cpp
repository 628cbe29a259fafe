/*
 * Works out whether each branch is open, the sentence that says so, and a text colour that stands
 * out on the page's card. refresh reads the clock and the special days, stores both branches'
 * results for the QML getters, and has the timer call it again at the next moment the answer can
 * change. The calculations are static and take the instant and the special days as arguments, so
 * they do not depend on the stored results.
 */
#include "app/screens/app_screen4/components/opening_status.h"

#include "locale/translation_lookup.h"
#include "services/shop_notices.h"
#include "theme/current_theme.h"
#include "theme/custom_colors.h"
#include "theme/look.h"

#include <QLocale>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The weekdays as they stand inside a sentence, Monday first.
constexpr const char16_t *dayKeys[] = {u"mondayInText", u"tuesdayInText",  u"wednesdayInText", u"thursdayInText",
                                       u"fridayInText", u"saturdayInText", u"sundayInText"};

// How far ahead the next opening is looked for: longer than any run of closed days.
constexpr int daysAhead = 14;

// Converts an sRGB channel of 0 to 255 to linear light, as WCAG's relative luminance does. Values
// up to 10 take the straight part, higher ones the power curve; 255 gives 1.
double channelLuminance(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    // The weights add up to 1, so black gives 0 and white 1.
    return 0.2126 * channelLuminance(color.red()) + 0.7152 * channelLuminance(color.green()) +
           0.0722 * channelLuminance(color.blue());
}

} // namespace

QString OpeningState::textKey() const
{
    // Without a default case the compiler can warn when a new kind is not handled here; NoOpening
    // breaks out to the final return.
    switch (kind) {
    case Kind::OpenUntil:
        return u"openNowUntil"_s;
    case Kind::OpensToday:
        return u"closedOpensToday"_s;
    case Kind::OpensTomorrow:
        return u"closedOpensTomorrow"_s;
    case Kind::OpensOn:
        return u"closedOpensOn"_s;
    case Kind::ClosedTodayOpensTomorrow:
        return u"closedTodayOpensTomorrow"_s;
    case Kind::ClosedTodayOpensOn:
        return u"closedTodayOpensOn"_s;
    case Kind::NoOpening:
        break;
    }
    return u"closedNoOpening"_s;
}

QString OpeningState::dayKey() const
{
    // For the kinds that name no weekday the key stays empty, which tells line to fill in the time
    // alone. The range check protects the array index: Qt counts Monday as 1, so day 3 reads
    // dayKeys[2], "wednesdayInText".
    const bool namesDay = kind == Kind::OpensOn || kind == Kind::ClosedTodayOpensOn;
    return namesDay && day >= Qt::Monday && day <= Qt::Sunday ? QString::fromUtf16(dayKeys[day - 1]) : QString();
}

OpeningStatus::OpeningStatus(std::shared_ptr<const ShopClock> clock, const CurrentTheme &theme,
                             const ShopNotices &notices, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(clock))
    , m_theme(theme)
    , m_notices(notices)
    , m_timer([this] { refresh(); })
{
    // A new theme affects only the colour, so it is announced without recomputing the opening
    // states.
    connect(&m_theme, &CurrentTheme::changed, this, &OpeningStatus::openColorChanged);
    connect(&m_notices, &ShopNotices::changed, this, &OpeningStatus::refresh);
    // Fills the stored results and starts the first wait, so the getters are usable as soon as
    // construction ends.
    refresh();
}

OpeningState OpeningStatus::stateAt(Branch branch, const QDateTime &instant, const QList<SpecialDay> &specialDays)
{
    // The day and time are the shop's, whatever time zone the instant came in.
    const QDateTime local = instant.toTimeZone(ShopClock::timeZone());
    const QDate today = local.date();
    const QTime time = local.time();
    const OpeningDay day = OpeningWeek::dayOn(branch, today, specialDays);
    // Relies on the intervals being in time order, since the first one that has not closed
    // decides. With 9:00 to 12:00 and 13:00 to 18:00, 12:30 passes over the first and gives
    // OpensToday at 13:00.
    for (const OpeningInterval &interval : day.hours) {
        // The opening time counts as open and the closing time as closed, so at 18:00 sharp an
        // interval ending at 18:00 is over.
        if (time >= interval.opens && time < interval.closes)
            return {.kind = OpeningState::Kind::OpenUntil, .time = interval.closes};
        if (time < interval.opens)
            return {.kind = OpeningState::Kind::OpensToday, .time = interval.opens};
    }
    // A closed day on which the branch would otherwise open says so.
    const bool closedToday = day.isClosed() && !OpeningWeek::regularHours(branch, today.dayOfWeek()).isEmpty();
    for (int ahead = 1; ahead <= daysAhead; ++ahead) {
        const QDate later = today.addDays(ahead);
        const QList<OpeningInterval> hours = OpeningWeek::hoursOn(branch, later, specialDays);
        if (hours.isEmpty())
            continue;
        using Kind = OpeningState::Kind;
        // Tomorrow has kinds of its own that need no weekday, so `day` is set only for later days.
        if (ahead == 1)
            return {.kind = closedToday ? Kind::ClosedTodayOpensTomorrow : Kind::OpensTomorrow,
                    .time = hours.first().opens};
        return {.kind = closedToday ? Kind::ClosedTodayOpensOn : Kind::OpensOn,
                .time = hours.first().opens,
                .day = later.dayOfWeek()};
    }
    return {};
}

QDateTime OpeningStatus::nextChangeAfter(const QDateTime &instant, const QList<SpecialDay> &specialDays)
{
    const QTimeZone zone = ShopClock::timeZone();
    const QDateTime local = instant.toTimeZone(zone);
    const QDate today = local.date();
    // Without an earlier boundary the wait ends at the shop's next midnight, when today's hours
    // and the weekday move on.
    QDateTime next(today.addDays(1), QTime(0, 0), zone);
    for (const Branch branch : {Branch::Elsward, Branch::Moorvliet}) {
        for (const OpeningInterval &interval : OpeningWeek::hoursOn(branch, today, specialDays)) {
            for (const QTime boundary : {interval.opens, interval.closes}) {
                const QDateTime at(today, boundary, zone);
                // Strictly later, so a refresh that runs exactly at a boundary does not wait for
                // that same moment: at 13:00, an interval from 13:00 to 18:00 gives 18:00.
                if (at > local && at < next)
                    next = at;
            }
        }
    }
    return next;
}

QString OpeningStatus::line(const OpeningState &state, const QString &pattern, const QString &dayName,
                            const QString &timeFormat)
{
    const QString time = timeText(state.time, timeFormat);
    // A pattern with a day takes the name first and the time second. Passing both in one call
    // keeps a percent sign in the name from being taken for a placeholder.
    return state.dayKey().isEmpty() ? pattern.arg(time) : pattern.arg(dayName, time);
}

QString OpeningStatus::timeText(QTime time, const QString &format)
{
    // QTime::toString with a format writes "am"/"pm" in the C locale, the same in every language. A no-break space
    // keeps "1:00 pm" on one line where the text wraps.
    return time.toString(format).replace(u' ', QChar(0x00A0));
}

QString OpeningStatus::dayText(const OpeningDay &day, const QString &localeName)
{
    const std::optional<LocaleId> locale = LocaleId::parse(localeName);
    // Capturing `locale` by reference works because the other overload calls the lookup only
    // before it returns.
    return dayText(day, [&locale](const QString &key) { return appTranslations().text(locale, key); });
}

QString OpeningStatus::dayText(const OpeningDay &day, const std::function<QString(const QString &)> &text)
{
    QStringList stretches;
    for (const OpeningInterval &interval : day.hours) {
        // The rows write the morning's hours with two digits ("09:00 am"), as the week's rows do.
        const auto time = [&text](QTime at) {
            // 9:00 takes the morning format, while 12:00 and later take the other.
            return timeText(at, text(at.hour() < 12 ? u"hoursTimeFormatMorning"_s : u"hoursTimeFormat"_s));
        };
        stretches.append(text(u"hoursRange"_s).arg(time(interval.opens), time(interval.closes)));
    }
    QString said = day.isClosed() ? text(u"closed"_s) : stretches.join(u", "_s);
    // Read from the texts themselves, so that a special day's reason comes in the same language as
    // the words around it. The reason is used only when the day has no name key.
    const std::optional<LocaleId> locale = LocaleId::parse(text(u"localeName"_s));
    const QString name =
        day.nameKey.isEmpty() ? day.reason.in(locale ? locale->language : QString()) : text(day.nameKey);
    if (!name.isEmpty())
        said += u" · "_s + name;
    return said;
}

QString OpeningStatus::datedDayText(const OpeningDay &day, const QString &localeName)
{
    const std::optional<LocaleId> locale = LocaleId::parse(localeName);
    return datedDayText(day, [&locale](const QString &key) { return appTranslations().text(locale, key); });
}

QString OpeningStatus::datedDayText(const OpeningDay &day, const std::function<QString(const QString &)> &text)
{
    // The date's month and weekday names follow the locale of the texts, not the system's.
    const QLocale locale(text(u"localeName"_s));
    return text(u"specialDayRow"_s).arg(locale.toString(day.date, text(u"specialDateFormat"_s)), dayText(day, text));
}

QString OpeningStatus::line(const OpeningState &state, const std::function<QString(const QString &)> &text)
{
    const QString dayKey = state.dayKey();
    // The weekday is looked up only when the state names one, so the lookup is not asked for an
    // empty key.
    return line(state, text(state.textKey()), dayKey.isEmpty() ? QString() : text(dayKey),
                text(u"openingTimeFormat"_s));
}

double OpeningStatus::contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. The ratio
    // runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Flattens the card's fill over the page into one opaque colour, because the luminance calculation
// ignores alpha. At an alpha of 0.5, a channel of 255 over 0 becomes 128.
QColor OpeningStatus::cardOver(const QColor &page)
{
    const QColor fill = CardLook{}.fill;
    const double alpha = fill.alphaF();
    const auto blend = [alpha](int over, int under) { return int(std::lround(over * alpha + under * (1 - alpha))); };
    return QColor(blend(fill.red(), page.red()), blend(fill.green(), page.green()), blend(fill.blue(), page.blue()));
}

QColor OpeningStatus::openColorOn(const QColor &page)
{
    const QColor card = cardOver(page);
    const QColor green = QColor::fromRgba(CustomColors::whatsapp);
    // Darker shades on a light card; on a dark card, where no darker shade can stand out, lighter ones.
    const bool darken = luminance(card) > 0.18;
    QColor shade = green;
    // Stops at the first shade that reaches 4.5, WCAG's minimum for normal text; the green itself
    // is kept when it already does. Step 100 is black or white, and the 0.18 threshold makes that
    // end sufficient: there black has 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 = 4.57.
    for (int step = 1; contrastRatio(shade, card) < 4.5 && step <= 100; ++step) {
        const double t = step / 100.0;
        const auto towards = [t, darken](int value) {
            return int(std::lround(darken ? value * (1 - t) : value + (255 - value) * t));
        };
        // Mixed from the original green each time, not from the previous shade, so rounding errors
        // do not add up.
        shade = QColor(towards(green.red()), towards(green.green()), towards(green.blue()));
    }
    return shade;
}

QColor OpeningStatus::openColor() const
{
    return openColorOn(m_theme.contentBackgroundColor());
}

QVariantList OpeningStatus::states() const
{
    return {QVariant::fromValue(m_states[0]), QVariant::fromValue(m_states[1])};
}

QVariantList OpeningStatus::todays() const
{
    return {QVariant::fromValue(m_todays[0]), QVariant::fromValue(m_todays[1])};
}

QVariantList OpeningStatus::specialDays() const
{
    QVariantList branches;
    for (const QList<OpeningDay> &days : m_specialDays) {
        QVariantList list;
        for (const OpeningDay &day : days)
            list.append(QVariant::fromValue(day));
        // The QVariant wrapper keeps each branch's days as a nested list; appending the bare list
        // would add its entries to the outer one.
        branches.append(QVariant(list));
    }
    return branches;
}

void OpeningStatus::refresh()
{
    // One clock reading serves the whole refresh, so the states, the date and the wait cannot fall
    // on different sides of a boundary.
    const QDateTime now = m_clock->now();
    const QList<SpecialDay> &special = m_notices.document().specialDays;
    const QDate date = now.toTimeZone(ShopClock::timeZone()).date();
    bool isChanged = date.dayOfWeek() != m_today;
    m_today = date.dayOfWeek();
    for (const Branch branch : {Branch::Elsward, Branch::Moorvliet}) {
        const int at = int(branch);
        const OpeningState state = stateAt(branch, now, special);
        const OpeningDay today = OpeningWeek::dayOn(branch, date, special);
        const QList<OpeningDay> days = OpeningWeek::specialDaysFrom(branch, date, specialDaysAhead, special);
        // Must come before the assignments below, which overwrite the values compared here.
        isChanged = isChanged || state != m_states[at] || today != m_todays[at] || days != m_specialDays[at];
        m_states[at] = state;
        m_todays[at] = today;
        m_specialDays[at] = days;
    }
    // Set on every refresh, even when nothing changed, because the next boundary depends on the
    // current time and the notices.
    m_timer.waitUntil(now, nextChangeAfter(now, special));
    if (isChanged)
        emit changed();
}
