#pragma once

#include <QDate>
#include <QTime>

#include <chrono>

/// A reading of the station's wall clock, with no time zone attached: every day has 86,400 seconds.
/// Its count is the "Unix seconds of the local clock" that the database stores.
using TDateTime = std::chrono::local_seconds;
using TDateTimePrecis = std::chrono::local_time<std::chrono::milliseconds>;

TDateTime Maintenant();
TDateTimePrecis MaintenantPrecis();
/// The true instant that the system clock gives, in Unix seconds.
qint64 InstantSysteme();

constexpr TDateTime UnixVersDate(qint64 secondes)
{
    return TDateTime{std::chrono::seconds{secondes}};
}

/// Dates before 1970 give 0.
constexpr qint64 DateVersUnix(TDateTime date)
{
    return std::max<qint64>(date.time_since_epoch().count(), 0);
}

constexpr TDateTime DebutJour(TDateTime date)
{
    return std::chrono::floor<std::chrono::days>(date);
}

/// The last second of the day.
constexpr TDateTime FinJour(TDateTime date)
{
    return DebutJour(date) + std::chrono::days{1} - std::chrono::seconds{1};
}

/// 0 to 1439.
constexpr int MinuteDuJour(TDateTime date)
{
    return static_cast<int>(std::chrono::floor<std::chrono::minutes>(date - DebutJour(date)).count());
}

/// 0 for Monday to 6 for Sunday, like the bits of a weekday mask.
constexpr int IndexJour(TDateTime date)
{
    return static_cast<int>(std::chrono::weekday{std::chrono::floor<std::chrono::days>(date)}.iso_encoding()) - 1;
}

TDateTime ComposerDate(QDate jour, QTime heure = QTime(0, 0));
QDate JourDe(TDateTime date);
QTime HeureDe(TDateTime date);
