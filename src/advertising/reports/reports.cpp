/*
 * Holds the settings of the advertising reports and turns them into requests for worker threads.
 * The work reads such a request rather than the settings themselves. The advertiser's request is
 * returned to the caller to be completed, while the statistics are launched here and end in
 * StatistiquesTerminees.
 */
#include "advertising/reports/reports.h"

#include "advertising/plan/plan.h"
#include "advertising/reports/advertiser_report.h"
#include "core/language/texts.h"
#include "core/settings/period.h"

#include <QDebug>

using namespace Qt::StringLiterals;

// The prefix and the names form the keys under which the settings are stored, so changing either
// loses sight of the values saved. The prefix must bring its own final space, as in "Publicités
// rapport Global ".
TReglagesDetailsPublicites::TReglagesDetailsPublicites(TGroupeReglages& groupe, const QString& prefixe)
    : ParPeriode(groupe, QString{prefixe + u"par période"_s}, true),
      Historique(groupe, QString{prefixe + u"Historique"_s}, true),
      Programmation(groupe, QString{prefixe + u"Programmation"_s}, true), Debut(groupe, QString{prefixe + u"Début"_s}),
      Fin(groupe, QString{prefixe + u"Fin"_s})
{
    GarderPeriodeOrdonnee(Debut, Fin);
}

// Turned off, ParPeriode gives one list over the chosen dates; turned on, it gives the past and
// planned lists. Both of these may be off, a state that Complets reports as false.
TDonneesPeriodes TReglagesDetailsPublicites::Donnees() const
{
    if (!ParPeriode.Valeur()) return {.Lineaire = true};
    return {.Historique = Historique.Valeur(), .Programmation = Programmation.Valeur(), .Lineaire = false};
}

bool TReglagesDetailsPublicites::Complets() const
{
    return !ParPeriode.Valeur() || Historique.Valeur() || Programmation.Valeur();
}

TRapportsPublicites::TRapportsPublicites(TContexteStation& station, const TServicePlanPublicites& plan)
    : TService(station), FilRapportAnnonceur(std::bind_front(GenererRapportAnnonceur, std::ref(station.Base))),
      FilRechercheAnnonceurs([&base = station.Base](const QString& prefixe, int limite) {
          // The limit is meant for the names from the database; the self-promotion comes on top,
          // so a limit of 10 can give 11 names. An empty prefix matches it too.
          QStringList noms = NomsCommencantPar(base, u"pub_annonceurs"_s, u"nom"_s, prefixe, limite);
          if (TexteAutopromotion().startsWith(prefixe, Qt::CaseInsensitive)) noms << TexteAutopromotion();
          return noms;
      }),
      m_plan(plan)
{
}

void TRapportsPublicites::Charger()
{
    Reglages.Charger(m_station.Base);
}

void TRapportsPublicites::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

TDemandeRapportPdf TRapportsPublicites::PreparerRapportAnnonceur(const QString& annonceur) const
{
    const TReglagesDetailsPublicites& details = Reglages.DetailsAnnonceur;
    // The past and planned lists do not follow the chosen period, so its dates are left out of the
    // request.
    const bool tout = details.ParPeriode.Valeur();
    return {
        .Sujet = annonceur,
        .Debut = tout ? TDateTime{} : details.Debut.Valeur(),
        .Fin = tout ? TDateTime{} : details.Fin.Valeur(),
        .Global = Reglages.Global.Valeur(),
        .Detail = Reglages.Detail.Valeur(),
        .SautPage = Reglages.Saut.Valeur(),
        .Commentaire = Reglages.Commentaire.Valeur(),
        .DonneesPeriodes = details.Donnees(),
    };
}

void TRapportsPublicites::LancerStatistiques(TDateTime maintenant)
{
    const TDemandeStatistiquesPublicites demande{
        .Fichier = Reglages.Fichier.Valeur(),
        .Regroupement = Reglages.Regroupement.Valeur(),
        .CodeClassement = Reglages.Classement.Valeur(),
        .Donnees = Reglages.DetailsGlobal.Donnees(),
        .Debut = Reglages.DetailsGlobal.Debut.Valeur(),
        .Fin = Reglages.DetailsGlobal.Fin.Valeur(),
        .Horizon = m_plan.Horizon(maintenant),
        .Moment = maintenant,
        .InstantMoment = InstantSysteme(),
    };
    // The request is copied into the thread's function, so settings changed during the run do not
    // affect it. The signal is sent on failure too, with false.
    m_filStatistiques.Lancer([&base = m_station.Base,
                              demande](const TContexteFil& fil) { EcrireStatistiquesPublicites(base, demande, fil); },
                             [this](const TResultat<void>& rapport) {
                                 if (!rapport) qWarning() << "The advertising statistics failed:" << rapport.Erreur;
                                 emit StatistiquesTerminees(bool(rapport));
                             });
}
