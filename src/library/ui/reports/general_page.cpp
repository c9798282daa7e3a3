#include "library/ui/reports/general_page.h"

#include "core/files/files.h"
#include "core/text/encoding.h"
#include "library/ui/reports/ordering_list.h"
#include "library/ui/reports/report_fields.h"
#include "library/ui/reports/report_log.h"

#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace {

TFondPage* CreerPage(QAnyStringView nom, QLayout* formulaire)
{
    auto* page = new TFondPage(nom);
    page->Disposer({CreerGroupe({}, Msg::RapportDeDiffusion, {formulaire})});
    return page;
}

TFondPage* CreerPageSACEM(TReglagesRapports& reglages)
{
    auto* repertoire = Lier(new TChampDossier("SACEM_Repertoire"), reglages.RepertoireSACEM);
    repertoire->Saisie()->setReadOnly(true);

    QComboBox* lettre = CreerListe("SACEM_Ordonnancement");
    for (int rang = 0; rang <= reglages.Ordonnancement.Maximum(); ++rang)
        lettre->addItem(QChar{u'a' + rang});
    SuivreReglages(lettre, {&reglages.OrdonnancementAutomatique},
                   [lettre, &reglages] { lettre->setEnabled(!reglages.OrdonnancementAutomatique.Valeur()); });
    QCheckBox* automatique = CreerCase("SACEM_Ordonnancement_Automatique", Msg::Automatique);

    return CreerPage("PageSACEM",
                     EnFormulaire({
                         {Msg::CodeDeclarant, Lier(CreerSaisie("SACEM_CodeDeclarant", 3), reglages.DeclarantSACEM)},
                         {Msg::RepertoireDestination, repertoire},
                         {Msg::Ordonnancement, EnLigne({Lier(automatique, reglages.OrdonnancementAutomatique),
                                                        Lier(lettre, reglages.Ordonnancement)})},
                     }));
}

TFondPage* CreerPageSCPP(TReglagesRapports& reglages)
{
    return CreerPage("PageSCPP",
                     EnFormulaire({
                         {Msg::CodeDeclarant, Lier(CreerSaisie("SCPP_CodeDeclarant", 6), reglages.DeclarantSCPP)},
                         {AvecDeuxPoints(Msg::Fichier),
                          Lier(new TChampFichierRapport(u"SCPP_Fichier"_s, u"zip"_s), reglages.FichierSCPP)},
                         {Msg::Commentaire, Lier(CreerCommentaire("SCPP_Commentaire", 200), reglages.CommentaireSCPP)},
                     }));
}

TFondPage* CreerPageSPPF(TReglagesRapports& reglages)
{
    return CreerPage("PageSPPF",
                     EnFormulaire({
                         {AvecDeuxPoints(Msg::Fichier),
                          Lier(new TChampFichierRapport(u"SPPF_Fichier"_s, u"zip"_s), reglages.FichierSPPF)},
                     }));
}

TFondPage* CreerPagePerso(TReglagesRapports& reglages)
{
    auto* aucun = CreerRadio("Playlist_RapportPerso_Regroupement1", Msg::Aucun);
    auto* parTitre = CreerRadio("Playlist_RapportPerso_Regroupement2", Msg::ParTitre);
    auto* parArtiste = CreerRadio("Playlist_RapportPerso_Regroupement3", Msg::ParArtiste);
    Lier({aucun, parTitre, parArtiste}, reglages.Regroupement);

    auto* fichier = Lier(new TChampFichierRapport(u"Personnalise_Fichier"_s, u"csv"_s), reglages.FichierPerso);
    const QString classement = u"Playlist_RapportPerso_Classement"_s;
    auto* page = new TFondPage("PageRapportPerso");
    page->Disposer({
        CreerGroupe({}, Msg::RapportDeDiffusion, {EnLigne({AvecDeuxPoints(Msg::Fichier), fichier})}),
        CoteACote({
            CreerGroupe("Playlist_RapportPerso_Regroupement", Msg::Regroupement, {aucun, parTitre, parArtiste}),
            CreerGroupe(classement, Msg::Classement,
                        {new TListeClassement(classement, reglages.Classement, LibelleClassementRapportPerso)}),
        }),
    });
    return page;
}

} // namespace

TPageRapportGlobal::TPageRapportGlobal(TServiceRapports& rapports)
    : TFondPage("PageRapportGlobal"), m_rapports(rapports), m_classeur(new TClasseur("ClasseurRapportsGeneraux")),
      m_journal(new TJournalRapport("RapportGlobal_Log")), m_progression(new QProgressBar),
      m_generer(CreerBouton("RapportGlobal_Generer", Msg::Generer, "report", [this] { Generer(); })),
      m_stop(CreerBoutonIcone("RapportGlobal_Stop", "stop", Msg::Interrompre, [this] { Stopper(); })),
      m_enregistrer(
          CreerBouton("RapportGlobal_Enregistrer", Msg::Enregistrer, "save", [this] { EnregistrerJournal(); })),
      m_vider(CreerBouton("RapportGlobal_Vider", Msg::Vider, "clear", [this] { m_journal->Vider(); }))
{
    TReglagesRapports& reglages = rapports.Reglages;
    // In the order of TTypeRapportGlobal.
    m_classeur->AjouterPage(CreerPageSACEM(reglages), u"SACEM"_s);
    m_classeur->AjouterPage(CreerPageSCPP(reglages), u"SCPP"_s);
    m_classeur->AjouterPage(CreerPageSPPF(reglages), u"SPPF"_s);
    m_classeur->AjouterPage(CreerPagePerso(reglages), Msg::OngletPersonnalise);

    m_progression->setObjectName("RapportGlobal_Progression");
    m_progression->setMaximum(TSuiviRapport::ProgressionMaximum);

    Disposer({CoteACote({
        EnColonne({
            CreerGroupe("RapportGlobal_Periode", Msg::PeriodeConcernee,
                        {EnLigne({Msg::PeriodeDu, Lier(CreerDate("RapportGlobal_Date1"), reglages.Debut),
                                  Msg::PeriodeAu, Lier(CreerDate("RapportGlobal_Date2"), reglages.Fin)})}),
            m_classeur,
            EnLigne({m_generer, m_progression, m_stop}),
        }),
        CreerGroupe("RapportGlobal_Journal", Msg::Journal, {m_journal, EnLigne({Ressort, m_enregistrer, m_vider})}),
    })});

    AttendreFinDesDates(this, m_generer);

    TThreadRapportGlobal* fil = &rapports.FilRapportGlobal;
    connect(fil, &TThreadRapportGlobal::LignesAjoutees, m_journal, &TJournalRapport::Ajouter);
    connect(fil, &TThreadRapportGlobal::Progression, this, &TPageRapportGlobal::Progresser);
    connect(fil, &TThreadRapportGlobal::Termine, this, &TPageRapportGlobal::Conclure);
    connect(m_journal, &QPlainTextEdit::textChanged, this, &TPageRapportGlobal::ActualiserEtat);
    ActualiserEtat();
}

void TPageRapportGlobal::ActualiserEtat()
{
    const bool enCours = m_rapports.FilRapportGlobal.EnCours();
    m_generer->setEnabled(!enCours);
    m_progression->setVisible(enCours);
    m_stop->setVisible(enCours);
    m_enregistrer->setHidden(enCours);

    const bool rempli = !m_journal->Lignes().isEmpty();
    m_enregistrer->setEnabled(rempli);
    m_vider->setEnabled(rempli);
}

void TPageRapportGlobal::Generer()
{
    const int onglet = m_classeur->currentIndex();
    const auto demande =
        m_rapports.PreparerRapportGlobal(static_cast<TTypeRapportGlobal>(onglet), JourDe(Maintenant()));
    if (const auto* refus = std::get_if<TRefusRapport>(&demande)) {
        Refuser(*refus);
        return;
    }

    m_journal->Vider();
    m_journal->Ajouter({u"%1 %2..."_s.arg(Texte(Msg::RapportDeDiffusion), m_classeur->tabText(onglet)), QString{}});
    m_progression->setValue(0);
    m_stop->setEnabled(true);
    m_rapports.FilRapportGlobal.Lancer(std::get<TDemandeRapportGlobal>(demande));
    ActualiserEtat();
}

void TPageRapportGlobal::Refuser(TRefusRapport refus)
{
    const auto avertir = [](Msg message) { AfficherDialogue(Texte(message), TGenreDialogue::Avertissement); };
    switch (refus) {
    case TRefusRapport::NomRadioManquant:
        avertir(Msg::PreciserNomRadio);
        emit ParametresDemandes();
        break;
    case TRefusRapport::CodeManquant: avertir(Msg::PreciserCodeDeclarant); break;
    case TRefusRapport::DestinationInvalide: avertir(Msg::PreciserDestination); break;
    case TRefusRapport::LettresEpuisees: avertir(Msg::LettresSacemEpuisees); break;
    }
}

void TPageRapportGlobal::Stopper()
{
    m_rapports.FilRapportGlobal.Stop();
    m_stop->setEnabled(false);
}

void TPageRapportGlobal::Progresser(int position)
{
    m_progression->setValue(position);
    if (position == TSuiviRapport::ProgressionMaximum) m_stop->setEnabled(false);
}

void TPageRapportGlobal::Conclure(const TBilanRapport& bilan)
{
    ActualiserEtat();
    switch (bilan.Issue) {
    case TBilanRapport::TIssue::Ecrit:
        AfficherDialogue(bilan.NbAvertissements == 0 ? Texte(Msg::RapportCree)
                                                     : Texte(Msg::RapportCreeAvecAvertissements) + u"\n\n"_s +
                                                           Texte(Msg::ReduireAvertissements),
                         TGenreDialogue::Information);
        break;
    case TBilanRapport::TIssue::DonneesManquantes:
        AfficherDialogue(Texte(Msg::ErreurRapport), TGenreDialogue::Erreur);
        break;
    case TBilanRapport::TIssue::EchecEcriture: SignalerEchecEnregistrement(EErreur{bilan.Cause}); break;
    case TBilanRapport::TIssue::RienADeclarer:
    case TBilanRapport::TIssue::Interrompu: break;
    }
}

void TPageRapportGlobal::EnregistrerJournal()
{
    const QString fichier = ChoisirFichierAEnregistrer(this, DemandeFichierRapport(u"log"_s));
    if (fichier.isEmpty()) return;
    try {
        EcrireFichier(fichier, VersAnsi(m_journal->Lignes().join(u"\r\n"_s) + u"\r\n"_s));
    } catch (const EFichier& erreur) {
        SignalerEchecEnregistrement(erreur);
    }
}
