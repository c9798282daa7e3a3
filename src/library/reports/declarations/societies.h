#pragma once

#include "library/reports/declarations/declared_plays.h"
#include "library/reports/general/request.h"
#include "library/reports/general/run.h"

/// Receives the text of a declaration piece by piece, and throws when it cannot keep it.
using TSortieDeclaration = std::function<void(QByteArrayView)>;

// The three formats. Lines are separated by CR LF and the last one has no line end.

inline constexpr QByteArrayView FinDeLigne = "\r\n";

/// 400-byte records: a header, one record per play, a trailer.
void EcrireSACEM(const TDemandeRapportGlobal& demande, const TPeriodeDeclaree& periode, TSuiviRapport& suivi,
                 const TSortieDeclaration& sortie);

/// 350-byte records: a header, then one record per title and duration with its number of plays.
void EcrireSCPP(const TDemandeRapportGlobal& demande, const TPeriodeDeclaree& periode, TSuiviRapport& suivi,
                const TSortieDeclaration& sortie);

/// Quoted fields separated by semicolons: a header, then one line per play.
void EcrireSPPF(const TDemandeRapportGlobal& demande, const TPeriodeDeclaree& periode, TSuiviRapport& suivi,
                const TSortieDeclaration& sortie);
