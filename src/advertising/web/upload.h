#pragma once

#include "core/threads/worker.h"
#include "core/time/clock.h"

#include <QStringList>

class TSqliteBase;

inline constexpr std::chrono::seconds DelaiReponseScriptPublicites{5};

enum class TDonneesPubEnvoyees {
    /// What the script has not confirmed yet, and the whole plan.
    tpeNew,
    /// Everything; the script empties its tables first.
    tpeAll,
};

struct TDemandeEnvoiPublicites
{
    QString URLEnvoi;
    QString Cle;
    TDonneesPubEnvoyees TypeDonnees = TDonneesPubEnvoyees::tpeNew;
    TDateTime Moment;
};

/// "advertisers.xml": every advertiser, with its campaigns and their spots.
QByteArray ConstruireDocumentAnnonceurs(TSqliteBase& base, TDonneesPubEnvoyees type, TDateTime maintenant);

/// Posts the document, marks as sent the spots that the script confirms, and returns the lines for the journal.
/// Throws when the script could not be asked.
QStringList EnvoyerDonneesAnnonceurs(TSqliteBase& base, const TDemandeEnvoiPublicites& demande,
                                     const TContexteFil& fil = {});
