#pragma once

#include "audience/monitoring/poll_times.h"
#include "core/database/database.h"
#include "core/threads/worker.h"

#include <map>

/// The lowest, average and highest listener counts of a period.
struct TStatGlobal
{
    qint64 Mini = 0;
    qint64 Moyenne = 0;
    qint64 Maxi = 0;

    bool operator==(const TStatGlobal&) const = default;
};

struct TBilanAudience
{
    TDateTime Debut;
    TDateTime Fin;
    /// By server id.
    std::map<int, TStatGlobal> Serveurs;
    /// Over the totals of each poll.
    TStatGlobal Total;
    /// The last poll that reached the highest total.
    std::optional<TDateTime> HeureMaxi;
};

/// The figures of a period, from its answered polls taken in airing order.
class TCumulAudience
{
public:
    TCumulAudience(TDateTime debut, TDateTime fin, const std::vector<int>& serveurs);

    /// A row of a server that is not counted is left out.
    void Noter(TDateTime date, int serveur, qint64 auditeurs);
    /// Without `complet`, as after a stop: no figure, no total and no record.
    TBilanAudience Bilan(bool complet) const;

private:
    class TCumul
    {
    public:
        void Ajouter(qint64 auditeurs);
        qint64 Maxi() const { return m_maxi; }
        TStatGlobal Tronque() const;
        TStatGlobal Arrondi() const;

    private:
        qint64 Diviseur() const { return std::max<qint64>(m_nombre, 1); }

        qint64 m_mini = 0;
        qint64 m_maxi = 0;
        qint64 m_somme = 0;
        qint64 m_nombre = 0;
    };

    TDateTime m_debut;
    TDateTime m_fin;
    std::map<int, TCumul> m_serveurs;
    TCumul m_totaux;
    std::optional<TDateTime> m_heureMaxi;
    /// The poll being added up, and its total so far.
    std::optional<TDateTime> m_releve;
    qint64 m_total = 0;
};

/// One pass over the answered polls of the servers that still exist. Without `debut`, from the first row.
/// Stopped, it gives no figure, no total and no record.
TBilanAudience CalculerBilanAudience(TSqliteBase& base, std::optional<TDateTime> debut, TDateTime fin,
                                     const TContexteFil& fil = TContexteFil{});
/// The same over a window of true time.
TBilanAudience CalculerBilanAudience(TSqliteBase& base, TFenetreReleves fenetre, const TContexteFil& fil);

/// The period and the date of its record; empty when nothing was measured.
QString ResumeBilan(const TBilanAudience& bilan);
