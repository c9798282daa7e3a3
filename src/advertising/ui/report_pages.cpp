/*
 * Builds two report pages from controls tied to the settings of one report service. On each page a
 * lambda, `actualiser`, reads those settings and the state of the running job, and from them
 * enables the button that starts the report. Changes of settings and progress of the job both run
 * it again. The pages and their lambdas keep references into the service, which must therefore
 * outlive them.
 */
#include "advertising/ui/report_pages.h"

#include "advertising/reports/reports.h"
#include "components/page.h"
#include "library/reports/output.h"
#include "library/ui/reports/name_box.h"
#include "library/ui/reports/ordering_list.h"
#include "library/ui/reports/pdf_command.h"
#include "library/ui/reports/report_fields.h"

using namespace Qt::StringLiterals;

namespace {

/// Touching the controls under one of the two radios chooses it.
QWidget* CreerGroupeDetails(const QString& prefixe, TReglagesDetailsPublicites& details)
{
    // Appends to a copy, so `prefixe` stays whole for the next name: "Publicite_RapportGlobal"
    // gives "Publicite_RapportGlobal_Historique".
    const auto nom = [&](QStringView suffixe) { return QString{prefixe}.append(suffixe); };
    auto* parPeriode = CreerRadio(nom(u"_Option1_Radio"), Msg::DetailsParPeriode);
    auto* chronologique = CreerRadio(nom(u"_Option2_Radio"), Msg::DetailsChronologiques);
    Lier(parPeriode, chronologique, details.ParPeriode);

    auto* historique = Lier(CreerCase(nom(u"_Historique"), Msg::Historique), details.Historique);
    auto* programmation = Lier(CreerCase(nom(u"_Programmation"), Msg::Programmation), details.Programmation);
    auto* periode = Lier(new TChoixPeriode(nom(u"_Option2")), details.Debut, details.Fin);
    // `clicked` comes from the user and not from setChecked, so a box that is filled in by code
    // does not switch the radio.
    for (QCheckBox* liste : {historique, programmation})
        QObject::connect(liste, &QCheckBox::clicked, parPeriode, &QRadioButton::click);
    // setChecked does nothing on a radio that is already checked and does not emit `clicked`,
    // whereas the click() below does emit it.
    QObject::connect(periode, &TChoixPeriode::Change, chronologique, [=] { chronologique->setChecked(true); });
    QObject::connect(periode, &TChoixPeriode::Designee, chronologique, &QRadioButton::click);

    return CreerGroupe(
        nom(u"_Options"), Msg::PeriodeConcernee,
        {parPeriode, EnRetrait(EnLigne({historique, programmation})), chronologique, EnRetrait(periode)});
}

QWidget* CreerGroupeRegroupement(TReglageEntier& regroupement)
{
    auto* aucun = CreerRadio("Publicite_RapportGlobal_Regroupement1", Msg::Aucun);
    auto* campagne = CreerRadio("Publicite_RapportGlobal_Regroupement2", Msg::ParCampagne);
    auto* annonceur = CreerRadio("Publicite_RapportGlobal_Regroupement3", Msg::ParAnnonceur);
    Lier({aucun, campagne, annonceur}, regroupement);
    return CreerGroupe("Publicite_RapportGlobal_Regroupement", Msg::Regroupement, {aucun, campagne, annonceur});
}

} // namespace

// The advertiser list is created before the body because the button's action and `actualiser` both
// read it through the member.
TPageRapportAnnonceur::TPageRapportAnnonceur(TRapportsPublicites& rapports)
    : TFondPage("PageRapportPubliciteAnnonceur"),
      m_annonceurs(new TChoixNom("Publicite_RapportAnnonceur_Annonceurs", rapports.FilRechercheAnnonceurs,
                                 rapports.Reglages.Annonceur))
{
    TReglagesRapportsPublicites& reglages = rapports.Reglages;
    TReglagesDetailsPublicites& details = reglages.DetailsAnnonceur;
    auto* commande = new TCommandeRapportPdf(this, rapports.FilRapportAnnonceur, rapports.Station().Radio);
    // The choice is read at the moment of the press. Without a chosen name nothing is generated,
    // even if the button was still enabled.
    auto* generer = CreerBouton("Publicite_RapportAnnonceur_Generer", Msg::Generer, "pdf", [=, this, &rapports] {
        if (const auto annonceur = m_annonceurs->NomChoisi())
            commande->Generer(rapports.PreparerRapportAnnonceur(*annonceur));
    });
    auto* commentaire = Lier(CreerCommentaire("Publicite_RapportAnnonceur_Commentaire", 255), reglages.Commentaire);
    auto* saut = Lier(CreerCase("Publicite_RapportAnnonceur_Saut", Msg::SautDePage), reglages.Saut);
    auto* options = CreerGroupeDetails(u"Publicite_RapportAnnonceur"_s, details);

    Disposer({
        CreerGroupe("Publicite_RapportAnnonceur_Sujet", Msg::RapportPublicitaire,
                    {EnFormulaire({{AvecDeuxPoints(Msg::Annonceur), m_annonceurs}, {Msg::Commentaire, commentaire}})}),
        CoteACote({
            CreerGroupe("Publicite_RapportAnnonceur_Contenu", Msg::OngletRapports,
                        {
                            Lier(CreerCase("Publicite_RapportAnnonceur_Global", Msg::RapportGlobal), reglages.Global),
                            Lier(CreerCase("Publicite_RapportAnnonceur_Detail", Msg::RapportDetaille), reglages.Detail),
                            EnRetrait(saut),
                        }),
            options,
        }),
        EnLigne({generer}),
    });
    AttendreFinDesDates(this, generer);

    // `reglages` and `details` are references to objects inside `rapports`, so capturing them by
    // reference stays valid once the constructor has returned. Only the widget pointers are
    // copied.
    const auto actualiser = [=, this, &rapports, &reglages, &details] {
        const bool global = reglages.Global.Valeur();
        const bool detail = reglages.Detail.Valeur();
        // The page break can be set only while both reports are asked for; the detail options need
        // the detailed one alone.
        saut->setEnabled(global && detail);
        options->setEnabled(detail);
        // Needs an advertiser, no report in progress and something to print. With the detailed
        // report on, its options must be complete, whatever the global box says. With it off, the
        // global box decides, so having both off disables the button.
        generer->setEnabled(m_annonceurs->NomChoisi() && !rapports.FilRapportAnnonceur.EnCours() &&
                            (detail ? details.Complets() : global));
    };
    // The comment and the page break are left out because `actualiser` reads neither of them.
    SuivreReglages(
        this, {&reglages.Global, &reglages.Detail, &details.ParPeriode, &details.Historique, &details.Programmation},
        actualiser);
    connect(m_annonceurs, &TChoixNom::Change, this, actualiser);
    // Whether a report is in progress is not a setting, so the command's own signal has to trigger
    // the check.
    connect(commande, &TCommandeRapportPdf::Change, this, actualiser);
    connect(commande, &TCommandeRapportPdf::ParametresDemandes, this, &TPageRapportAnnonceur::ParametresDemandes);
}

void TPageRapportAnnonceur::ActualiserAnnonceurs()
{
    m_annonceurs->Actualiser();
}

TPageStatistiquesPublicites::TPageStatistiquesPublicites(TRapportsPublicites& rapports)
    : TFondPage("PageRapportPubliciteGlobal")
{
    TReglagesRapportsPublicites& reglages = rapports.Reglages;
    TReglagesDetailsPublicites& details = reglages.DetailsGlobal;
    // Created without an action: the click handler needs `actualiser`, which itself needs this
    // button. It is connected further down.
    auto* generer = CreerBouton("Publicite_RapportGlobal_Generer", Msg::Generer, "report");
    auto* fichier = Lier(new TChampFichierRapport(u"Publicite_RapportGlobal_Fichier"_s, u"csv"_s), reglages.Fichier);
    auto* classement =
        new TListeClassement(u"Publicite_RapportGlobal_Classement"_s, reglages.Classement, LibelleClassementPublicites);

    Disposer({
        CreerGroupe("Publicite_RapportGlobal_Destination", Msg::RapportPublicitaire,
                    {EnFormulaire({{AvecDeuxPoints(Msg::Fichier), fichier}})}),
        CoteACote({
            CreerGroupeDetails(u"Publicite_RapportGlobal"_s, details),
            CreerGroupeRegroupement(reglages.Regroupement),
            CreerGroupe("Publicite_RapportGlobal_GroupeClassement", Msg::Classement, {classement}),
        }),
        EnLigne({generer}),
    });
    AttendreFinDesDates(this, generer);

    // The file name only has to be non-empty here. Whether it is a valid destination is checked at
    // the press, not on each change of the text.
    const auto actualiser = [generer, &rapports, &reglages, &details] {
        generer->setEnabled(!reglages.Fichier.Valeur().isEmpty() && details.Complets() &&
                            !rapports.StatistiquesEnCours());
    };
    SuivreReglages(this, {&reglages.Fichier, &details.ParPeriode, &details.Historique, &details.Programmation},
                   actualiser);
    // The setting is read again at the press, and an invalid destination gives a warning and
    // starts nothing. `actualiser` comes last, so that a calculation that has just begun is taken
    // into account by the button at once.
    connect(generer, &QPushButton::clicked, this, [actualiser, &rapports] {
        if (DestinationRapportValide(rapports.Reglages.Fichier.Valeur()))
            rapports.LancerStatistiques();
        else
            AfficherDialogue(Texte(Msg::PreciserDestination), TGenreDialogue::Avertissement);
        actualiser();
    });
    // The button is brought up to date before the message is shown, so its state does not wait for
    // the user's answer. Failure takes the same path as success, which lets the user try again.
    connect(&rapports, &TRapportsPublicites::StatistiquesTerminees, this, [actualiser](bool reussite) {
        actualiser();
        AfficherDialogue(Texte(reussite ? Msg::RapportCree : Msg::ErreurRapport),
                         reussite ? TGenreDialogue::Information : TGenreDialogue::Erreur);
    });
}
