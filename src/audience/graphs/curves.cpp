/*
 * Turns changes of the settings, of the server list and of the polls into background computations
 * of one or both graphs, then announces them with GraphiquesChange. Charger restores the settings
 * and only then connects the handlers; nothing is computed before Demarrer. Each computation fills
 * a TVue, from which Graphique composes a drawing on demand, so that showing the footer needs no
 * new reading of the database.
 */
#include "audience/graphs/curves.h"

#include "core/text/text.h"

using enum RangGraphique;

TServiceCourbes::TServiceCourbes(TContexteStation& station, const TServiceSurveillance& surveillance)
    : TService(station), m_surveillance(surveillance)
{
}

void TServiceCourbes::Charger()
{
    Reglages.Charger(m_station.Base);
    SuivreJour(Maintenant());
    RetenirEcart();
    SuivreOptions();
    m_vues[0].Infos.Date = Jour(Premier);
    m_vues[1].Infos.Date = Jour(Second);
    // Connected last, so that the dates and options set above do not run the handlers while
    // loading.
    SuivreLesReglages();
}

void TServiceCourbes::SuivreLesReglages()
{
    const auto suivre = [this](const TReglage& reglage, auto action) {
        connect(&reglage, &TReglage::Change, this, action);
    };
    suivre(Reglages.Date1, &TServiceCourbes::SuivreDate1);
    suivre(Reglages.Date2, [this] { LancerGraphique(Second); });
    suivre(Reglages.Actuel, [this] { SuivreJour(Maintenant()); });
    suivre(Reglages.DatesLiees, &TServiceCourbes::RetenirEcart);
    suivre(Reglages.DeuxGraphiques, [this] { LancerGraphique(Second); });
    // Hiding the second graph starts no computation, yet the first must be redrawn on its own
    // axis.
    suivre(Reglages.DeuxGraphiques, &TServiceCourbes::GraphiquesChange);
    suivre(Reglages.Record, &TServiceCourbes::GraphiquesChange);
    suivre(Reglages.Serveur, &TServiceCourbes::SuivreOptions);
    suivre(Reglages.Lisse, &TServiceCourbes::SuivreOptions);
    suivre(Reglages.UneSeuleCourbe, &TServiceCourbes::SuivreOptions);
    connect(&m_surveillance, &TServiceSurveillance::ListeChange, this, [this] {
        // A rank that no longer designates a server falls back to 0; SuivreOptions then also
        // catches another server at the same rank.
        if (!m_surveillance.ServeurChoisi(Reglages.Serveur.Valeur())) Reglages.Serveur.Definir(0);
        SuivreOptions();
    });
    connect(&m_surveillance, &TServiceSurveillance::ReleveEnregistre, this, &TServiceCourbes::SuivreJour);
}

void TServiceCourbes::Demarrer()
{
    Reglages.Serveur.Definir(
        std::min(Reglages.Serveur.Valeur(), static_cast<int>(m_surveillance.ListeServeurs().size())));
    m_demarre = true;
    MiseAJourGraphiques();
}

void TServiceCourbes::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TServiceCourbes::SuivreJour(TDateTime maintenant)
{
    if (!Reglages.Actuel.Valeur()) return;
    // Noted before the date changes, so that SuivreDate1 recognises this move and leaves Actuel
    // on, even for a poll of 23:59 handled after midnight.
    m_jourSuivi = DebutJour(maintenant);
    Reglages.Date1.Definir(*m_jourSuivi);
    MiseAJourGraphiques();
}

void TServiceCourbes::SuivreDate1()
{
    if (Jour(Premier) != m_jourSuivi && Jour(Premier) != DebutJour(Maintenant())) Reglages.Actuel.Definir(false);
    if (Reglages.DatesLiees.Valeur()) Reglages.Date2.Definir(Jour(Premier) + m_ecart);
    LancerGraphique(Premier);
}

void TServiceCourbes::SuivreOptions()
{
    if (std::exchange(m_options, Options()) != Options()) MiseAJourGraphiques();
}

void TServiceCourbes::RetenirEcart()
{
    // Signed: -7 days when the second graph is a week before the first. SuivreDate1 adds it to the
    // new first date.
    m_ecart = Jour(Second) - Jour(Premier);
}

void TServiceCourbes::DecalerDates(std::chrono::days jours)
{
    // Read before the first date moves: with linked dates that move already shifts the second, and
    // adding the days afterwards would count them twice.
    const TDateTime second = Jour(Second) + jours;
    Reglages.Date1.Definir(Jour(Premier) + jours);
    Reglages.Date2.Definir(second);
}

void TServiceCourbes::MiseAJourGraphiques()
{
    LancerGraphique(Premier);
    LancerGraphique(Second);
}

void TServiceCourbes::LancerGraphique(RangGraphique rang)
{
    if (!m_demarre || (rang == Second && !Reglages.DeuxGraphiques.Valeur())) return;
    TVue& vue = m_vues.at(static_cast<size_t>(rang));
    // The day and the options are copied here, so the computation never reads the settings, and it
    // opens its own reading connection.
    vue.Fil.Lancer(
        [&base = m_station.Base, jour = Jour(rang), options = Options()](const TContexteFil& fil) {
            return CalculerCourbes(*base.OuvrirLecture(fil.Arret()), jour, options);
        },
        [this, &vue, rang](const TResultat<TInfosGraphique>& infos) {
            // On failure, an empty day that keeps its date, so the graph still has its title.
            vue.Infos = infos.Valeur.value_or(TInfosGraphique{.Date = Jour(rang)});
            vue.Erreur = infos.Erreur;
            emit GraphiquesChange();
        });
    emit GraphiquesChange();
}

TGraphiqueAudience TServiceCourbes::Graphique(RangGraphique rang) const
{
    TGraphiqueAudience graphique = ComposerGraphique(Vue(rang).Infos, Reglages.Record.Valeur());
    int maximum = graphique.ValeurMaximale();
    // Both graphs take the higher peak of the two: 340 against 120 gives both the axis made for
    // 340.
    if (Reglages.DeuxGraphiques.Valeur())
        maximum =
            std::max(maximum, ComposerGraphique(Vue(rang == Premier ? Second : Premier).Infos, false).ValeurMaximale());
    graphique.MaximumAxe = ArrondirCentaine(maximum);
    return graphique;
}

TDateTime TServiceCourbes::Jour(RangGraphique rang) const
{
    return DebutJour((rang == Premier ? Reglages.Date1 : Reglages.Date2).Valeur());
}

TOptionsCourbes TServiceCourbes::Options() const
{
    TOptionsCourbes options{.UneSeuleCourbe = Reglages.UneSeuleCourbe.Valeur(), .Lisse = Reglages.Lisse.Valeur()};
    if (const TServeur* serveur = m_surveillance.ServeurChoisi(Reglages.Serveur.Valeur())) {
        options.IDServeur = serveur->IDBase;
        options.NomServeur = NomServeur(*serveur);
    }
    return options;
}
