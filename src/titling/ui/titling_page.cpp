/*
 * Builds the titling tab: the title on air and the announcements side by side, above a notebook
 * with pages for sources, filters, shows, mode and destinations. Each helper function builds one
 * part and ties it to the settings or signals that it follows, and the constructor lays the parts
 * out. The callbacks hold references to the titling objects rather than copies, so those objects
 * must outlive the page.
 */
#include "titling/ui/titling_page.h"

#include "components/forms/editing.h"
#include "core/text/text.h"
#include "shows/recording/show_recorder.h"
#include "titling/titling.h"
#include "titling/ui/filters_page.h"
#include "titling/ui/mode_page.h"
#include "titling/ui/send_pages.h"
#include "titling/ui/servers_page.h"
#include "titling/ui/shows_page.h"
#include "titling/ui/sources_page.h"

#include <QFileInfo>

namespace {

QWidget* CreerMarqueEnregistrement(const TEnregistreurEmissions& enregistreur)
{
    QLabel* marque = CreerImage("TitreRecord", "record");
    QSizePolicy taille = marque->sizePolicy();
    // Hidden, the mark still takes its room; otherwise the title beside it would change width each
    // time Clignote shows or hides it.
    taille.setRetainSizeWhenHidden(true);
    marque->setSizePolicy(taille);
    marque->hide();
    QObject::connect(&enregistreur, &TEnregistreurEmissions::Clignote, marque, &QWidget::setVisible);
    return marque;
}

QWidget* CreerBoutonForcer(TTitrage& titrage)
{
    TSocleBouton* forcer =
        CreerBouton("TitreMiseAJour", Msg::ForcerMaj, "refresh", [&titrage] { titrage.ForcerMiseAJour(Maintenant()); });
    // Reads TitrageConfigure afresh on a change of the server list or of the sending URL, so the
    // button follows both.
    const auto activer = [forcer, &titrage] { forcer->setEnabled(titrage.TitrageConfigure()); };
    QObject::connect(&titrage.Diffusion, &TServiceDiffusion::ListeChangee, forcer, activer);
    SuivreReglages(forcer, {&titrage.EnvoiURL.Reglages.URL}, activer);
    return AvecBulle(forcer, Msg::AideForcerMaj);
}

QWidget* CreerGroupeAntenne(TTitrage& titrage, const TEnregistreurEmissions& enregistreur)
{
    const TMoteurTitrage& moteur = titrage.Moteur;
    QLineEdit* titre = AvecBulle(CreerAfficheur("TitreEnCours"), [&moteur] {
        return RemplacerTout(u"%", QFileInfo(moteur.FichierTitre).fileName(), Texte(Msg::AideTitreEnCours));
    });
    MettreEnValeur(titre, 1.15);
    // The signal below brings the later titles, so the one already on air has to be shown here.
    AfficherValeur(titre, moteur.TitreEnCours());
    QObject::connect(&moteur, &TMoteurTitrage::TitreDiffuse, titre,
                     [titre](const QString& texte) { AfficherValeur(titre, texte); });

    QLabel* note = CreerNote("LabelInfoEnvoi", [&moteur] {
        return RemplacerTout(u"%", QString::number(moteur.Station().Ini.DelaiEnvoiServeurs.count()),
                             Texte(Msg::InfoEnvoiServeurs));
    });
    return CreerGroupe(
        "GroupeTitreEnCours", Msg::LibelleTitreEnCours,
        {EnLigne({Etirer(titre), CreerMarqueEnregistrement(enregistreur), CreerBoutonForcer(titrage)}), note});
}

QWidget* CreerGroupeAnnonces(TReglagesTitrage& reglages)
{
    QRadioButton* choixA = CreerRadio("Annonce_A_Radio", Msg::AnnonceA);
    QRadioButton* choixB = CreerRadio("Annonce_B_Radio", Msg::AnnonceB);
    QLineEdit* annonceA = Lier(CreerSaisie("Annonce_A", 255), reglages.AnnonceA);
    QLineEdit* annonceB = Lier(CreerSaisie("Annonce_B", 255), reglages.AnnonceB);
    // The position in this list is the stored value, 0 for A and 1 for B, and the highlight below
    // reads it the same way.
    Lier({choixA, choixB}, reglages.AnnonceChoisie);
    auto* groupe = new TCheckGroupBox("Annonce_Prioritaire", Msg::AnnoncePrioritaire,
                                      {EnFormulaire({{choixA, annonceA}, {choixB, annonceB}})},
                                      TCheckGroupBox::TContenu::ToujoursActif);

    // The widget pointers are captured by value, since these local variables are gone by the time
    // a setting changes.
    SuivreReglages(groupe, {&reglages.AnnoncePrioritaire, &reglages.AnnonceChoisie}, [=, &reglages] {
        const QLineEdit* choisie = reglages.AnnonceChoisie.Valeur() == 0 ? annonceA : annonceB;
        for (QLineEdit* annonce : {annonceA, annonceB}) {
            // Starting from a fresh palette removes the earlier highlight. With priority on and
            // choice 1, B turns yellow and A returns to the default colours; with priority off,
            // neither is yellow.
            QPalette couleurs;
            if (reglages.AnnoncePrioritaire.Valeur() && annonce == choisie)
                couleurs.setColor(QPalette::Base, QColor(255, 240, 120));
            annonce->setPalette(couleurs);
        }
    });
    return Lier(groupe, reglages.AnnoncePrioritaire);
}

QWidget* CreerPageDestinations(TTitrage& titrage)
{
    auto* classeur = new TClasseur("ClasseurServeursDiffusion");
    classeur->AjouterPage(new TPageServeursDiffusion(titrage.Diffusion), Msg::Serveurs);
    classeur->AjouterPage(new TPageURLEnvoi(titrage.EnvoiURL), Msg::OngletEnvoiUrl);
    classeur->AjouterPage(new TPageURLEnvoiJournal(titrage.EnvoiURL), Msg::Journal);
    auto* page = new TFondPage("PageServeursDiffusion");
    page->Disposer({classeur});
    return page;
}

} // namespace

TPageTitrage::TPageTitrage(TTitrage& titrage, TServiceEmissions& emissions, const TEnregistreurEmissions& enregistreur)
    : TFondPage("PageTitrage")
{
    auto* classeur = new TClasseur("Classeur");
    classeur->AjouterPage(new TPageSources(titrage.Sources), Msg::OngletSource);
    classeur->AjouterPage(new TPageFiltres(titrage.Filtres), Msg::OngletFiltres);
    classeur->AjouterPage(new TPageEmissions(emissions, titrage.Sources, enregistreur), Msg::OngletEmissions);
    classeur->AjouterPage(new TPageModeTitrage(titrage.Moteur.Reglages), Msg::OngletModeTitrage);
    classeur->AjouterPage(CreerPageDestinations(titrage), Msg::OngletServeursDiffusion);

    // The title group and the announcements share the width with stretches of 3 and 2.
    Disposer({
        CoteACote({Etirer(CreerGroupeAntenne(titrage, enregistreur), 3),
                   Etirer(CreerGroupeAnnonces(titrage.Moteur.Reglages), 2)}),
        classeur,
    });
}
