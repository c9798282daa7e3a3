/*
 * Holds the script's settings and its journal, and runs one sending at a time on a network worker.
 * EnvoyerRapportPublicites checks PeutEnvoyer, starts the worker and signals EtatChange at the
 * start and at the end.
 */
#include "advertising/web/web_access.h"

#include "core/language/texts.h"
#include "core/text/url.h"

#include <QDebug>

TAccesWebAnnonceurs::TAccesWebAnnonceurs(TContexteStation& station, const TReglageBooleen& outilActif)
    : TService(station), m_outilActif(outilActif)
{
}

void TAccesWebAnnonceurs::Charger()
{
    Reglages.Charger(m_station.Base);
}

void TAccesWebAnnonceurs::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

bool TAccesWebAnnonceurs::PeutEnvoyer() const
{
    return m_outilActif.Valeur() && URLWebValide(Reglages.URL.ValeurRognee()) && !m_fil.EnCours();
}

void TAccesWebAnnonceurs::EnvoyerRapportPublicites(TDonneesPubEnvoyees type)
{
    if (!PeutEnvoyer()) return;

    // The worker gets its own copy of the address, key and moment, so edits made during the
    // sending do not reach it.
    const TDemandeEnvoiPublicites demande{Reglages.URL.ValeurRognee(), Reglages.Cle.Valeur(), type, Maintenant()};
    m_fil.Lancer([&base = m_station.Base,
                  demande](const TContexteFil& fil) { return EnvoyerDonneesAnnonceurs(base, demande, fil); },
                 [this](const TResultat<QStringList>& lignes) {
                     // The cause goes to the log; the journal shows a general error line instead.
                     if (!lignes) qWarning() << "The advertisers' data was not sent:" << lignes.Erreur;
                     for (const QString& ligne : lignes ? *lignes : QStringList{Texte(Msg::ErreurInconnue) + u'.'})
                         Journal.Ajouter(ligne);
                     emit EtatChange();
                 });
    emit EtatChange();
}
