#pragma once

#include "core/time/clock.h"

#include <QString>

#include <optional>
#include <vector>

class TSqliteBase;

/// A period to plan, both ends included. Left alone, it runs from the next minute to the horizon.
struct THoraire
{
    TDateTime Debut;
    TDateTime Fin = ComposerDate(QDate{9999, 1, 1});

    bool operator==(const THoraire&) const = default;
};

/// In order, and no two share a second.
using THoraires = std::vector<THoraire>;

/// A request to plan again.
struct TProgrammationPublicites
{
    /// When it is due.
    TDateTime Date;
    /// Bit 0 is Monday.
    int JoursSemaine = 0;
    THoraires Horaires;
};

/// The last second that is ever planned.
TDateTime HorizonPublicites(TDateTime maintenant, int nbJours);
/// Widens to whole days, then cuts to what lies between the next minute and the horizon. It may end before it starts.
THoraire BornerHoraire(THoraire horaire, TDateTime maintenant, int nbJours);
/// True when the list now covers more than it did.
bool FusionnerHoraire(THoraires& horaires, THoraire horaire);

/// The stored form: "100*200|300*400|".
QString HorairesVersTexte(const THoraires& horaires);
/// Ends at the first group that does not read.
THoraires TexteVersHoraires(const QString& texte);

/// Nothing when no period is stored.
std::optional<TProgrammationPublicites> LireRequetePublicites(TSqliteBase& base);
void EnregistrerRequetePublicites(TSqliteBase& base, const TProgrammationPublicites& requete);
void EffacerRequetePublicites(TSqliteBase& base);
