#include "library/ui/reports/artist_page.h"

#include "library/reports/reports.h"
#include "library/ui/reports/name_box.h"
#include "library/ui/reports/pdf_command.h"
#include "library/ui/reports/report_fields.h"

#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace {

QGroupBox* CreerGroupePeriode(TReglagesRapports& reglages)
{
    auto* complet = CreerRadio("RapportArtiste_Option1_Radio", Msg::HistoriqueComplet);
    auto* limite = CreerRadio("RapportArtiste_Option2_Radio", AvecDeuxPoints(Msg::PeriodeConcernee));
    Lier(complet, limite, reglages.HistoriqueComplet);

    auto* periode = Lier(new TChoixPeriode("RapportArtiste_Option2"), reglages.DebutArtiste, reglages.FinArtiste);
    // Dates set while the whole history stays chosen would be ignored without a word.
    for (const auto signal : {&TChoixPeriode::Change, &TChoixPeriode::Designee})
        QObject::connect(periode, signal, limite, [limite] { limite->setChecked(true); });
    return CreerGroupe("RapportArtiste_Periode", Msg::Historique, {complet, limite, EnRetrait(periode)});
}

QGroupBox* CreerGroupeContenu(TReglagesRapports& reglages)
{
    auto* saut = Lier(CreerCase("RapportArtiste_Saut", Msg::SautDePage), reglages.Saut);
    SuivreReglages(saut, {&reglages.Global, &reglages.Detail},
                   [saut, &reglages] { saut->setEnabled(reglages.Global.Valeur() && reglages.Detail.Valeur()); });
    return CreerGroupe("RapportArtiste_Contenu", Msg::OngletRapports,
                       {
                           Lier(CreerCase("RapportArtiste_Global", Msg::RapportGlobal), reglages.Global),
                           Lier(CreerCase("RapportArtiste_Detail", Msg::RapportDetaille), reglages.Detail),
                           EnRetrait(saut),
                       });
}

} // namespace

TPageRapportArtiste::TPageRapportArtiste(TServiceRapports& rapports) : TFondPage("PageRapportArtiste")
{
    TReglagesRapports& reglages = rapports.Reglages;
    auto* artistes = new TChoixNom("RapportArtiste_Artistes", rapports.FilRechercheArtistes, reglages.Artiste);
    auto* commande = new TCommandeRapportPdf(this, rapports.FilRapportArtiste, rapports.Station().Radio);
    auto* generer = CreerBouton(
        "RapportArtiste_Generer", [] { return Texte(Msg::Generer) + u" PDF"_s; }, "pdf",
        [artistes, commande, &rapports] {
            if (const auto artiste = artistes->NomChoisi())
                commande->Generer(rapports.PreparerRapportArtiste(*artiste));
        });
    auto* progression = new QProgressBar;
    progression->setObjectName("RapportArtiste_Progression");
    progression->setRange(0, 0);

    Disposer({
        CreerGroupe("RapportArtiste_Sujet", Msg::RapportDeDiffusion,
                    {EnFormulaire({
                        {AvecDeuxPoints(Msg::Artiste), artistes},
                        {Msg::Commentaire,
                         Lier(CreerCommentaire("RapportArtiste_Commentaire", 255), reglages.CommentaireArtiste)},
                    })}),
        CoteACote({CreerGroupePeriode(reglages), CreerGroupeContenu(reglages)}),
        EnLigne({generer, progression}),
    });

    AttendreFinDesDates(this, generer);

    const auto actualiser = [=, &rapports, &reglages] {
        const bool enCours = rapports.FilRapportArtiste.EnCours();
        generer->setEnabled(!enCours && artistes->NomChoisi() &&
                            (reglages.Global.Valeur() || reglages.Detail.Valeur()));
        progression->setVisible(enCours);
    };
    SuivreReglages(this, {&reglages.Global, &reglages.Detail}, actualiser);
    connect(artistes, &TChoixNom::Change, this, actualiser);
    connect(commande, &TCommandeRapportPdf::Change, this, actualiser);
    connect(commande, &TCommandeRapportPdf::ParametresDemandes, this, &TPageRapportArtiste::ParametresDemandes);
}
