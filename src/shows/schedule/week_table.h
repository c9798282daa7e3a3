#pragma once

#include "core/time/clock.h"
#include "core/time/week.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

inline constexpr int MinutesParJour = 1440;

/// A named item of a weekly schedule: a presenter message, or the scheduled side of a show.
struct TEvenement
{
    int IDBase = 0;
    QString Titre;
    TProgrammation7Jours Jour{};
};

/// Minutes of one day, both included.
struct TPlageHoraire
{
    int Debut = 0;
    int Fin = 0;

    bool operator==(const TPlageHoraire&) const = default;
};

/// "8:05" as a minute of the day. Spaces do not count.
std::optional<int> LireHeure(QString texte);
/// "08:00 - 09:59". A range cannot cross midnight.
std::optional<TPlageHoraire> LirePlageHoraire(const QString& texte);
/// "08:05"; empty for what is no minute of a day.
QString FormaterMinute(int minute);
QString FormaterPlage(int debut, int fin);

// An occurrence runs on through midnight for as long as the ranges of neighbouring days meet there.

/// The first second of the occurrence that holds today's range.
TDateTime DebutOccurrence(const TProgrammation7Jours& semaine, TDateTime maintenant);
/// Its last second.
TDateTime FinOccurrence(const TProgrammation7Jours& semaine, TDateTime maintenant);

/// For every minute of the week, the index of the item on air.
class TTableSemaine
{
public:
    struct TCreneau
    {
        TPlageHoraire Plage;
        int Index = 0;
    };

    /// Where ranges overlap, the earlier item holds the minute.
    explicit TTableSemaine(std::span<const TEvenement* const> elements = {});

    std::optional<int> Index(TDateTime date) const;
    /// The first minute that an item holds, in the week that begins at `depuis`.
    std::optional<TDateTime> PremiereMinuteTenue(TDateTime depuis) const;
    /// The runs of one day (0 for Monday), in time order.
    std::vector<TCreneau> Creneaux(int jour) const;

private:
    std::vector<int> m_minutes;
};
