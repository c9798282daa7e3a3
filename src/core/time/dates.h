#pragma once

#include "core/time/clock.h"

#include <QString>

struct TFormatDate
{
    /// A pattern that follows the date, such as "- hh:mm".
    QString Heure;
    /// Without the year; with AnneeSiDifferente, another year has two digits.
    bool Court = false;
    /// After the name of the weekday.
    bool AvecJour = false;
    bool AnneeSiDifferente = false;
};

/// In the current language's pattern: FormaterDate(date, {.Heure = u"- hh:mm"_s, .Court = true}).
QString FormaterDate(TDateTime date, const TFormatDate& format = {}, TDateTime maintenant = Maintenant());

/// Fills the date pattern that a sentence holds between two "%", with the current language's day and month names.
QString FormaterTexteDate(TDateTime date, const QString& modele);

enum class FormeDuree {
    /// 01:02
    Horloge,
    /// 01:02:05
    HorlogeAvecSecondes,
    /// 1j 01h 02', and nothing below one minute
    Unites,
    /// 1h 02' 05"
    UnitesAvecSecondes,
};

/// A negative duration counts as none.
QString FormaterDuree(std::chrono::seconds duree, FormeDuree forme);

/// The true Unix time of a reading of the station's clock, as documents and peers want it; in the hour repeated in
/// autumn, its first pass (TSuiteHoraire follows a list of readings onto the second).
qint64 LocalVersUTC(TDateTime date);

/// The IANA name of the station clock's time zone, such as "Europe/Paris"; "UTC" when the system names no known zone.
QString FuseauIana();

/// The time between two readings, whichever came first, since the clock may have been put back.
constexpr std::chrono::seconds Ecart(TDateTime a, TDateTime b)
{
    return std::chrono::abs(a - b);
}

/// The bounds belong to the periods.
constexpr bool PeriodesChevauchent(TDateTime debut1, TDateTime fin1, TDateTime debut2, TDateTime fin2)
{
    return fin1 >= debut2 && fin2 >= debut1;
}
