#pragma once

#include "core/database/database.h"
#include "core/text/text.h"
#include "core/time/clock_changes.h"

/// A title of the library, as a play found or created it.
struct TNouveauTitre
{
    int ID = 0;
    int Artiste_ID = 0;
    TDateTime Date{};
    QString Titre;
    QString Artiste;
    QString Artiste_Nom;
    QString Artiste_Prenom;
};

struct TInfoMiseAJourHistorique
{
    bool NouveauTitreCree = false;
    /// False for a title that merely repeats the last play.
    bool HistoriqueMisAJour = false;
    TNouveauTitre NouveauTitre;
};

/// The artist and title that a play of this text is recorded under, and by which the library knows the song: control
/// characters become spaces, as the title shows, and a title keeps its first line.
TDecoupeTitre TitreDuPassage(const QString& texte);

// A play lasts until the next row, and the newest row is the highest id: dates repeat when the clocks go back.
// Both functions are all or nothing, may run on any thread and throw ESqlite.

/// Records a play, and creates its artist and its title when the library does not know them. A title is not recorded
/// again within ten real minutes of its newest play; `instant`, the true second (Unix time) of the play when it is
/// known, tells which pass of the hour repeated in autumn `date` lies on.
TInfoMiseAJourHistorique AjouterHistorique(TSqliteBase& base, const TDecoupeTitre& titre, std::optional<int> auditeurs,
                                           TDateTime date, std::optional<qint64> instant = std::nullopt);

/// Ends the play in progress, if any, without starting another.
void AjouterSeparateur(TSqliteBase& base, std::optional<int> auditeurs, TDateTime date);

/// The true instants of the history's row `id` and of the readings that follow it, taken in airing order: each takes
/// the earliest pass that the rows before it allow, from the last row before `id` that names one instant.
class TSuiteHistorique
{
public:
    TSuiteHistorique(TSqliteBase& base, qint64 id);

    qint64 Instant(TDateTime date) { return m_suite.Instant(date); }

private:
    TSuiteHoraire m_suite;
};
