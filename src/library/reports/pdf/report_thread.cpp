/*
 * Runs the generator on a worker with its own copy of the request, after EffacerAncienRapport has
 * handled the target path; the second callback logs a failure and emits the outcome either way.
 */
#include "library/reports/pdf/report_thread.h"

#include "library/reports/output.h"

#include <QDebug>

void TThreadRapportArtisteAnnonceur::Lancer(const TDemandeRapportPdf& demande)
{
    m_fil.Lancer(
        [demande, generer = m_generateur](const TContexteFil& fil) {
            EffacerAncienRapport(demande.Fichier);
            generer(demande, fil);
        },
        [this, fichier = demande.Fichier](const TResultat<void>& resultat) {
            if (!resultat) qWarning() << "The PDF report failed:" << resultat.Erreur;
            emit Termine(static_cast<bool>(resultat), fichier);
        });
}
