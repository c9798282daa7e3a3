/*
 * Builds the import and export page and carries its dialogue with the user, while the work itself
 * is done by TServiceEchange. The controls write straight into the service's settings, and each
 * request is read back from there when a button is pressed. An export asks its question first and
 * then starts. An import takes two steps: the service examines the file, then its FichierExamine
 * signal leads to Interaction, which asks what to do and starts the import. The buttons and the
 * progress bar follow the service's state.
 */
#include "library/ui/exchange_page.h"

#include "components/page.h"
#include "library/exchange/exchange.h"
#include "library/titles/columns.h"
#include "library/ui/grid_parts.h"

using namespace Qt::StringLiterals;

namespace {

/// A group of two options; choosing one also ticks the group.
QWidget* CreerAlternative(QAnyStringView nom, Msg titre, TReglageBooleen& actif, QRadioButton* tout,
                          QRadioButton* partie, TReglageBooleen& complet, TPlace lignePartie)
{
    Lier(tout, partie, complet);
    // The signal is clicked and not toggled: Qt leaves clicked silent when code checks a radio, so
    // restoring a stored choice does not tick the group by itself.
    for (QRadioButton* radio : {tout, partie})
        QObject::connect(radio, &QRadioButton::clicked, &actif, [&actif] { actif.Definir(true); });
    // The options have to accept a click while the group is unticked, because that very click is
    // what ticks it.
    return Lier(new TCheckGroupBox(nom, titre, {tout, lignePartie}, TCheckGroupBox::TContenu::ToujoursActif), actif);
}

// True for OK alone; any other answer counts as a refusal.
bool Accepter(const QString& question)
{
    return AfficherDialogue(question, TGenreDialogue::Confirmation, TBoutonsDialogue::OKAnnuler) ==
           TReponseDialogue::OK;
}

} // namespace

TPageImportExport::TPageImportExport(TServiceEchange& echange) : TFondPage(u"PageImportExport"), m_echange(echange)
{
    QWidget* exporter = CreerBouton(u"PlaylistIE_Exporter", Msg::Exporter, u"export", [this] { Exporter(); });
    // This button changes no data yet. It has the file examined, and the answer comes back through
    // FichierExamine.
    QWidget* importer = CreerBouton(u"PlaylistIE_Importer", Msg::Importer, u"import", [this] {
        if (FichierAdmis()) m_echange.Examiner(m_echange.Demande());
    });
    auto* operation =
        new TBarreOperation(u"PlaylistIE_Progression", u"PlaylistIE_StopperCalcul", [this] { m_echange.Stopper(); });
    Disposer({
        CoteACote({CreerChoixTitres(), CreerChoixHistorique()}),
        CreerGroupe(u"PlaylistIE_GroupeFichier", Msg::Fichier,
                    {CreerChoixFichier(), EnLigne({exporter, importer, Etirer(operation)})}),
    });

    // Shared by the settings and the service's state signal, since either can change what the
    // service allows.
    const auto actualiser = [=, this] {
        exporter->setEnabled(m_echange.PeutExporter());
        importer->setEnabled(m_echange.PeutImporter());
        operation->DefinirEnCours(m_echange.EnCours());
    };
    const TReglagesEchange& reglages = echange.Reglages;
    SuivreReglages(this, {&reglages.Titres, &reglages.Historique, &reglages.Fichier}, actualiser);
    connect(&echange, &TServiceEchange::EtatChange, this, actualiser);
    connect(&echange, &TServiceEchange::Progression, operation, &TBarreOperation::Afficher);
    connect(&echange, &TServiceEchange::FichierExamine, this, &TPageImportExport::Interaction);
    connect(&echange, &TServiceEchange::Echec, this, SignalerEchecMaintenance);
}

QWidget* TPageImportExport::CreerChoixTitres()
{
    TReglagesEchange& reglages = m_echange.Reglages;
    // The label is a function because its text is put together: the % in the message gives way to
    // the title of the tcTraite column.
    QRadioButton* marques = CreerRadio(u"PlaylistIEOption12_Radio", [] {
        return Texte(Msg::DonneesMarquees).replace(u'%', TitreColonne(TTypeColumn::tcTraite));
    });
    // The second radio is passed twice, once as the button to bind and once as the line to lay
    // out. The history group differs there, as its line also holds the period.
    return CreerAlternative(u"PlaylistIEOption1_Checkbox", Msg::DonneesTitresArtistes, reglages.Titres,
                            CreerRadio(u"PlaylistIEOption11_Radio", Msg::PlaylistComplete), marques,
                            reglages.TitresComplets, marques);
}

QWidget* TPageImportExport::CreerChoixHistorique()
{
    TReglagesEchange& reglages = m_echange.Reglages;
    QRadioButton* partie = CreerRadio(u"PlaylistIEOption22_Radio");
    auto* periode = Lier(new TChoixPeriode(u"PlaylistIEOption22"), reglages.Debut, reglages.Fin);
    // A year typed digit by digit must not drag the other end along.
    for (QDateTimeEdit* saisie : periode->findChildren<QDateTimeEdit*>())
        saisie->setKeyboardTracking(false);
    // Touching the period goes through click and not setChecked, so that clicked is emitted and
    // CreerAlternative ticks the group as well.
    for (const auto signal : {&TChoixPeriode::Change, &TChoixPeriode::Designee})
        connect(periode, signal, partie, &QRadioButton::click);
    // Keeps the start from passing the end. With a period from the 1st to the 10th, a start moved
    // to the 15th takes the end to the 15th. The handler below then finds both equal and leaves
    // the start alone.
    connect(&reglages.Debut, &TReglage::Change, this,
            [&reglages] { reglages.Fin.Definir(std::max(reglages.Debut.Valeur(), reglages.Fin.Valeur())); });
    // The mirror case: with a period from the 5th to the 10th, an end moved to the 3rd brings the
    // start back to the 3rd.
    connect(&reglages.Fin, &TReglage::Change, this,
            [&reglages] { reglages.Debut.Definir(std::min(reglages.Debut.Valeur(), reglages.Fin.Valeur())); });

    return CreerAlternative(u"PlaylistIEOption2_Checkbox", Msg::DonneesHistorique, reglages.Historique,
                            CreerRadio(u"PlaylistIEOption21_Radio", Msg::HistoriqueComplet), partie,
                            reglages.HistoriqueComplet, EnLigne({partie, periode}));
}

QLayout* TPageImportExport::CreerChoixFichier()
{
    TReglageTexte& fichier = m_echange.Reglages.Fichier;
    QWidget* choisir = CreerBouton(u"PlaylistIEFichier_Choisir", u"..."_s, {}, [this, &fichier] {
        const TDemandeFichier demande{Msg::DialogueChoisirBase, {{Msg::OngletBaseDeDonnees, u"*.db"_s}}};
        // The name is not judged here; FichierAdmis does that when one of the two buttons is
        // pressed.
        fichier.Definir(ChoisirNomDeFichier(this, demande, fichier.Valeur()));
    });
    choisir->setFixedWidth(32);
    return EnLigne({Lier(CreerAfficheur(u"PlaylistIEFichier"), fichier), choisir});
}

bool TPageImportExport::FichierAdmis() const
{
    if (!m_echange.EstLaBase(m_echange.Demande().FileName)) return true;
    AfficherDialogue(Texte(Msg::ErreurEnregistrement), TGenreDialogue::Erreur);
    return false;
}

void TPageImportExport::Exporter()
{
    if (!FichierAdmis()) return;
    // The question and the export use this one local request, so what gets exported is what the
    // user was asked about.
    TDemandeEchange demande = m_echange.Demande();
    QString question = Texte(Msg::QuestionExporterDonnees);
    if (demande.ModeIE.testFlag(PIE_HistoryData)) {
        try {
            const std::optional<QString> extremites = ResserrerPeriode(m_echange.Station().Base, demande);
            // Without extremes to show, the export starts at once and the question is skipped.
            if (!extremites) return m_echange.Exporter(demande);
            // One call with three arguments fills the places in a single pass, so a % inside one
            // of the texts is not taken for a place to fill.
            question = u"%1\n\n%2\n\n%3"_s.arg(Texte(Msg::HistoriqueExporte), *extremites, question);
        } catch (const ESqlite& erreur) {
            // A database error while the period is being read ends here, before anything is
            // exported.
            return SignalerEchecMaintenance(MessageDe(erreur));
        }
    }
    if (Confirmer(question)) m_echange.Exporter(demande);
}

// Second half of an import, run once the file has been examined. No value means the file cannot be
// used. Leaving at any question imports nothing, as the service is called on the last line.
void TPageImportExport::Interaction(const std::optional<TFichierImport>& fichier)
{
    if (!fichier) {
        AfficherDialogue(Texte(Msg::FichierImportInvalide), TGenreDialogue::Erreur);
        return;
    }
    // The message marks the titles with $ and the artists with %. Digits contain neither sign, so
    // the second replacement cannot touch the result of the first.
    const QString question = Texte(Msg::QuestionRemplacerPlaylist)
                                 .replace(u'$', QString::number(fichier->NbTitres))
                                 .replace(u'%', QString::number(fichier->NbArtistes));
    const TReponseDialogue ecraser =
        AfficherDialogue(question, TGenreDialogue::Confirmation, TBoutonsDialogue::OuiNonAnnuler);
    // Yes and No both go on and differ in the flag given to Importer at the end; Cancel gives up.
    if (ecraser == TReponseDialogue::Annuler) return;
    if (fichier->HistoriqueAbsent && !Accepter(Texte(Msg::FichierSansHistorique))) return;
    if (!fichier->Extremites.isEmpty() && !Accepter(Texte(Msg::HistoriqueRemplace) + u"\n\n"_s + fichier->Extremites))
        return;
    m_echange.Importer(*fichier, ecraser == TReponseDialogue::Oui);
}
