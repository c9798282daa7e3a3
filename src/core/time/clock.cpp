/*
 * Reads the system clock and converts between Qt dates and std::chrono readings by counting days
 * from 1970-01-01, so no time-zone rule enters the conversions.
 */
#include "core/time/clock.h"

#include <QDateTime>

using namespace std::chrono;

namespace {
const QDate Origine{1970, 1, 1};
}

TDateTime Maintenant()
{
    return floor<seconds>(MaintenantPrecis());
}

TDateTimePrecis MaintenantPrecis()
{
    const QDateTime present = QDateTime::currentDateTime();
    return ComposerDate(present.date()) + milliseconds{present.time().msecsSinceStartOfDay()};
}

qint64 InstantSysteme()
{
    return QDateTime::currentSecsSinceEpoch();
}

TDateTime ComposerDate(QDate jour, QTime heure)
{
    // Milliseconds are cut off: 10:00:00.900 gives 10:00:00.
    return TDateTime{days{Origine.daysTo(jour)} + seconds{heure.msecsSinceStartOfDay() / 1000}};
}

QDate JourDe(TDateTime date)
{
    // The floor keeps readings before 1970 on their own day.
    return Origine.addDays(floor<days>(date).time_since_epoch().count());
}

QTime HeureDe(TDateTime date)
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds{date - DebutJour(date)}.count()));
}
