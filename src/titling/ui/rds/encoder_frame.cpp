/*
 * Builds the page of one encoder: a name row with add and remove buttons, the settings pages, and
 * a state group with a light, a start and stop button and four values. Data comes from the
 * TDiffuseurRDS held by reference, which must outlive the frame, and the display is redrawn when
 * the encoder emits EtatChange or the language changes. User actions go back to the encoder
 * through its settings or its methods. Adding and removing are merely signalled, since TPageRDS
 * owns that work.
 */
#include "titling/ui/rds/encoder_frame.h"

#include "components/controls/elided_label.h"
#include "components/page.h"
#include "titling/rds/encoder.h"
#include "titling/ui/rds/encoder_pages.h"
#include "titling/ui/rds/light.h"

namespace {

constexpr int LongueurNom = 60;

// A missing value shows the fallback text in the Discret tone, whatever tone was asked for. So an
// absent error with TTon::Erreur reads as a muted message, and the error tone appears together
// with a real error.
void AfficherValeur(QLabel* etiquette, const std::optional<QString>& valeur, Msg aDefaut, TTon ton = TTon::Normal)
{
    QFont police = etiquette->font();
    police.setItalic(true);
    police.setBold(valeur.has_value());
    etiquette->setFont(police);
    etiquette->setText(valeur.value_or(Texte(aDefaut)));
    // The labels are elided, so the tooltip carries the full value. It is emptied when there is no
    // value, or the previous one would linger.
    etiquette->setToolTip(valeur ? TexteDeBulle(*valeur) : QString());
    Colorer(etiquette, valeur ? ton : TTon::Discret);
}

} // namespace

TCadreDiffuseurRDS::TCadreDiffuseurRDS(TDiffuseurRDS& diffuseur)
    : TFondPage(u"PageDiffuseurRDS"), m_diffuseur(diffuseur),
      m_supprimer(CreerBouton(u"BoutonSupprimer", Msg::RdsSupprimerDiffuseur, u"delete",
                              [this] { emit SuppressionDemandee(); })),
      m_legendeTransmis(CreerLegende(u"LabelTransmisTitre", Msg::RdsTitreTransmis)),
      m_legendeEmis(CreerLegende(u"LabelEmisTitre", Msg::RdsTitreEmis)),
      m_legendeErreur(CreerLegende(u"LabelErreurTitre", Msg::RdsDerniereErreur))
{
    auto* ajouter = CreerBouton(u"BoutonAjouter", Msg::RdsAjouterDiffuseur, u"add", [this] { emit AjoutDemande(); });
    QLineEdit* nom = Lier(CreerSaisie(u"EditNom", LongueurNom), diffuseur.Reglages.Nom);
    QWidget* etat =
        CreerGroupe(u"GroupeEtat", Msg::RdsEtat, {EnLigne({Etirer(CreerMarche()), Etirer(CreerValeurs(), 5)})});
    // Fixed height here leaves the spare height to the stretched settings pages above.
    etat->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Disposer({
        CreerGroupe(u"GroupeDiffuseur", Msg::RdsDiffuseur, {EnLigne({Msg::RdsNom, Etirer(nom), ajouter, m_supprimer})}),
        Etirer(CreerPagesDiffuseur(diffuseur)),
        etat,
    });
}

// TPageRDS calls this on all its frames whenever the number of tabs changes.
void TCadreDiffuseurRDS::AutoriserSuppression(bool autorise)
{
    m_supprimer->setEnabled(autorise);
}

QLayout* TCadreDiffuseurRDS::CreerMarche()
{
    TReglageBooleen& actif = m_diffuseur.Reglages.Actif;
    const TEtatDiffuseur& etat = m_diffuseur.Etat();
    // The click flips Actif and touches no widget. The light, icon and texts follow when the
    // encoder emits EtatChange.
    auto* bouton = CreerBouton(u"BoutonEtat", {}, {}, [&actif] { actif.Definir(!actif.Valeur()); });
    QLabel* libelle = CreerEtiquette(u"LabelEtat");
    MettreEnValeur(libelle);
    QLabel* voyant = CreerVoyant(u"VoyantEtat", m_diffuseur, [&] {
        // Connecte is tested before Actif. Connected gives green, switched on but not connected
        // gives orange, and switched off gives red. The state text below uses the same order and
        // must stay in step with it.
        return etat.Connecte ? VoyantVert : actif.Valeur() ? VoyantOrange : VoyantRouge;
    });

    Actualiser(bouton, [bouton, libelle, &actif, &etat] {
        bouton->DefinirLibelle(actif.Valeur() ? Msg::RdsArreter : Msg::RdsDemarrer);
        bouton->DefinirIcone(actif.Valeur() ? u"player_stop" : u"player_play");
        libelle->setText(Texte(etat.Connecte ? Msg::RdsConnecte : actif.Valeur() ? Msg::RdsEnAttente : Msg::RdsArrete));
    });
    return EnGrille(1, {EnLigne({Ressort, voyant, libelle, Ressort}),
                        EnLigne({Ressort, AvecBulle(bouton, Msg::RdsAideEtat), Ressort})});
}

QLayout* TCadreDiffuseurRDS::CreerValeurs()
{
    QLabel* courant = CreerEtiquetteAbregee(u"LabelTitreCourant");
    QLabel* transmis = CreerEtiquetteAbregee(u"LabelTransmis");
    QLabel* emis = CreerEtiquetteAbregee(u"LabelEmis");
    QLabel* erreur = CreerEtiquetteAbregee(u"LabelErreur");
    // One handler refreshes all four values, with the first label as its context object.
    Actualiser(courant, [=, this] {
        const TEtatDiffuseur& etat = m_diffuseur.Etat();
        AfficherValeur(courant, etat.TitreCourant, Msg::RdsIndefini);
        AfficherValeur(transmis, etat.Transmis, Msg::RdsIndefini);
        // While Lecture is true the last emitted title is withheld and the reading message takes
        // its place, so an old title is not taken for the new answer.
        AfficherValeur(emis, etat.Lecture ? std::nullopt : etat.Emis,
                       etat.Lecture ? Msg::RdsLecture : Msg::RdsIndefini);
        AfficherValeur(erreur, etat.Erreur, Msg::RdsAucuneErreur, TTon::Erreur);
        m_legendeEmis->setEnabled(!m_diffuseur.Reglages.SansReponse.Valeur());
    });

    auto* valeurs = new QGridLayout;
    const std::pair<QLabel*, QLabel*> lignes[] = {
        {CreerEtiquette(u"LabelTitreCourantTitre", Msg::RdsTitreSource), courant},
        {m_legendeTransmis, transmis},
        {m_legendeEmis, emis},
        {m_legendeErreur, erreur}};
    // The row number advances in the second addWidget, so a caption and its value share a row:
    // both are at row 0 first, then both at row 1.
    for (int ligne = 0; const auto& [legende, valeur] : lignes) {
        valeurs->addWidget(legende, ligne, 0);
        valeurs->addWidget(valeur, ligne++, 1);
    }
    valeurs->setColumnStretch(1, 1);
    return valeurs;
}

// QLabel has no click signal, so the frame filters the events of its captions and recognises them
// by pointer in eventFilter.
QLabel* TCadreDiffuseurRDS::CreerLegende(QAnyStringView nom, Msg texte)
{
    QLabel* legende = CreerEtiquette(nom, texte);
    legende->setCursor(Qt::PointingHandCursor);
    legende->installEventFilter(this);
    return legende;
}

// Texts depend on the language and values on the encoder, so the same function is tied to both.
// The EtatChange connection ends when contexte is destroyed.
void TCadreDiffuseurRDS::Actualiser(QObject* contexte, const std::function<void()>& afficher)
{
    SuivreLangue(contexte, afficher);
    connect(&m_diffuseur, &TDiffuseurRDS::EtatChange, contexte, afficher);
}

// Sending a title takes a double click, so that a stray click does not trigger it, while the other
// two captions react to a press. Returning false lets the label handle the event as usual.
bool TCadreDiffuseurRDS::eventFilter(QObject* legende, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonPress) {
        if (legende == m_legendeEmis) m_diffuseur.DemanderTitreEmis();
        if (legende == m_legendeErreur) m_diffuseur.OublierErreur();
    }
    if (evenement->type() == QEvent::MouseButtonDblClick && legende == m_legendeTransmis) m_diffuseur.Titrer();
    return false;
}
