/*
 * Builds the page that sets how audience graphs are saved, sends them to a server and archives a
 * period into a folder. Most fields are bound straight to the settings of the archive service,
 * which does the work and answers by signals. An archiving run goes from the button to the
 * service, comes back to ConfirmerArchivage for the user's consent, then moves the bar until
 * Terminer. AfficherArchivage puts the controls in the idle or running state, and the folder tree
 * is only filled when the page is first shown.
 */
#include "audience/ui/archive_page.h"

#include "components/dialogs/opening.h"
#include "core/files/file_names.h"

#include <QAbstractFileIconProvider>
#include <QFileSystemModel>
#include <QProgressBar>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

/// Folders only, all with the same icon: asking the system for theirs would hold the interface up.
class TModeleDossiers : public QFileSystemModel
{
public:
    explicit TModeleDossiers(QObject* parent) : QFileSystemModel(parent)
    {
        // The model does not own its icon provider, so this one is static: it outlives every model
        // and serves them all.
        static TSansIcones sansIcones;
        setIconProvider(&sansIcones);
        setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
        setRootPath({});
    }

    // Keeps the name and drops the size, type and date columns. A selected folder therefore gives
    // a single index, on which Dossier relies.
    int columnCount(const QModelIndex&) const override { return 1; }

    QVariant data(const QModelIndex& dossier, int role) const override
    {
        // Answered here for every folder, so the base class is never asked for an icon.
        return role == Qt::DecorationRole ? m_icone : QFileSystemModel::data(dossier, role);
    }

private:
    struct TSansIcones : QAbstractFileIconProvider
    {
        QIcon icon(IconType) const override { return {}; }
        QIcon icon(const QFileInfo&) const override { return {}; }
        QString type(const QFileInfo&) const override { return {}; }
    };

    QIcon m_icone = Icone("open_folder");
};

} // namespace

// The tree and the bar are created before the body because CreerArchivage places them.
// AfficherArchivage comes after the layout, since it uses the buttons and the panel made there;
// with no model yet, it finds no folder and disables the two buttons that need one.
TPageArchivesAudience::TPageArchivesAudience(TServiceArchivesAudience& archives, TReglagesCourbes& courbes)
    : TFondPage("PageStockage"), m_archives(archives), m_arbre(new QTreeView), m_progression(new QProgressBar)
{
    Disposer({Etirer(CoteACote({EnColonne({CreerOptions(courbes), CreerEnvoi()}), CreerArchivage()}))});
    AfficherArchivage(false);
    connect(&archives, &TServiceArchivesAudience::ArchivagePrepare, this, &TPageArchivesAudience::ConfirmerArchivage);
    connect(&archives, &TServiceArchivesAudience::ArchivageAvance, m_progression, &QProgressBar::setValue);
    connect(&archives, &TServiceArchivesAudience::ArchivageTermine, this, &TPageArchivesAudience::Terminer);
}

QWidget* TPageArchivesAudience::CreerOptions(TReglagesCourbes& courbes)
{
    TReglagesArchivesAudience& reglages = m_archives.Reglages;
    QComboBox* type = CreerListe("Serveurs_StockageType");
    type->addItems(NomsFormatsAudience());
    const auto dimension = [](const char* nom, TReglageEntier& reglage) {
        QSpinBox* compteur = Lier(CreerCompteur(nom), reglage);
        compteur->setSingleStep(10);
        return compteur;
    };
    QWidget* taille = CreerPanneau("Serveurs_StockageTaille",
                                   {EnLigne({Msg::Dimensions, dimension("Serveurs_StockageTailleX", reglages.Largeur),
                                             u"×"_s, dimension("Serveurs_StockageTailleY", reglages.Hauteur)})});
    QLineEdit* nom = AvecBulle(CreerSaisie("Serveurs_StockageNom", 50), [] { return ModeleNomParDefaut(); });
    // Sends the field's events through eventFilter, where a double click restores the default
    // name.
    nom->installEventFilter(this);
    QLabel* exemple = CreerEtiquette("Serveurs_StockageExempleLabel");
    Colorer(exemple, TTon::Discret);
    QWidget* fond = CreerPanneau("Serveurs_StockageFondPanel", {CreerChoixFond()});

    SuivreReglages(this, {&reglages.Format, &reglages.Nom}, [this, taille, fond, exemple] {
        // A CSV file has neither dimensions nor background, so both panels are disabled for it.
        // The example is the name that a file saved now would get, built from the same options.
        const TOptionsFichierAudience options = m_archives.OptionsFichier();
        taille->setEnabled(options.Format != FormatAudience::Csv);
        fond->setEnabled(options.Format != FormatAudience::Csv);
        exemple->setText(options.NomFichier(Maintenant()));
    });
    return CreerGroupe(
        "GroupeEnregistrementDefaut", Msg::OptionsGraphique,
        {EnFormulaire({{Msg::TypeDeFichier, EnLigne({Lier(type, reglages.Format), Ressort, taille})},
                       {Msg::NomDeFichier, EnLigne({Etirer(Lier(nom, reglages.Nom)), exemple})},
                       {Msg::Fond, fond}}),
         EnLigne({Lier(CreerCase("Serveurs_StockageLisse", Msg::CourbeLisse), courbes.Lisse),
                  Lier(CreerCase("Serveurs_StockageCourbeUnique", Msg::UneSeuleCourbe), courbes.UneSeuleCourbe),
                  Lier(CreerCase("Serveurs_StockageRecord", Msg::AfficherRecordMoyenne), courbes.Record)})});
}

QLayout* TPageArchivesAudience::CreerChoixFond()
{
    TReglagesArchivesAudience& reglages = m_archives.Reglages;
    // Cancelling is the way back to the built-in background.
    auto* choisir = CreerBouton("Serveurs_StockageFondSelection", u"..."_s, {}, [this, &fond = reglages.Fond] {
        // The setting belongs to the service, not to this function, so the reference stays valid
        // when the button is clicked later.
        fond.Definir(ChoisirFichier(this, {Msg::DialogueChoisirFond, {FiltreImages()}, false}, fond.Valeur()));
    });
    // As wide as it is high, which makes a small square button.
    choisir->setFixedWidth(choisir->sizeHint().height());
    return EnLigne({Etirer(Lier(CreerAfficheur("Serveurs_StockageFond"), reglages.Fond)), choisir,
                    Lier(CreerCase("Serveurs_StockageTransparent", Msg::Transparent), reglages.Transparent)});
}

bool TPageArchivesAudience::eventFilter(QObject* objet, QEvent* evenement)
{
    // The object is not tested, because this class installs the filter on the name field alone.
    // Installed on another widget, it would make a double click there reset the name too.
    if (evenement->type() == QEvent::MouseButtonDblClick) m_archives.Reglages.Nom.Definir(ModeleNomParDefaut());
    // The event goes on its way, so the field still handles the double click itself.
    return TFondPage::eventFilter(objet, evenement);
}

QWidget* TPageArchivesAudience::CreerEnvoi()
{
    TReglagesArchivesAudience& reglages = m_archives.Reglages;
    auto* adresse = new TChampAdresse("Serveurs_StockageURL");
    // The key is passed as a function, so it is read when it is needed and not when the page is
    // built.
    adresse->AvecScript("Serveurs_StockageURLPHP", u"phpuploadgraphe.php"_s,
                        [this] { return m_archives.Station().Radio.CleScripts.Valeur(); });
    AvecBulle(adresse->Saisie(), Msg::AidePrefixeHttp)->setMaxLength(500);

    auto* forcer = CreerBouton("Serveurs_StockageURLForcerMAJ", Msg::ForcerMaj, "refresh",
                               [this] { m_archives.EnvoyerGraphiques(Maintenant()); });
    // Set once by hand, because the signal only tells of later changes.
    forcer->setEnabled(m_archives.PeutForcerEnvoi());
    connect(&m_archives, &TServiceArchivesAudience::EnvoiChange, forcer,
            [this, forcer] { forcer->setEnabled(m_archives.PeutForcerEnvoi()); });
    QSpinBox* heures = Lier(CreerCompteur("Serveurs_StockageURLIntervalle"), reglages.Heures);
    return CreerGroupe("GroupeGraphiqueUpload", Msg::StockageAudienceServeur,
                       {EnFormulaire({{Msg::LibelleUrlEnvoi, Lier(adresse, reglages.Adresse)},
                                      {Msg::IntervalleHeures, EnLigne({heures, Ressort, forcer})}})});
}

QWidget* TPageArchivesAudience::CreerArchivage()
{
    TReglagesArchivesAudience& reglages = m_archives.Reglages;
    m_arbre->setObjectName("Serveurs_ArchivesRepertoire");
    m_arbre->setHeaderHidden(true);
    m_progression->setObjectName("Serveurs_ArchivesProgression");
    // This button and the next share one place: AfficherArchivage shows one and hides the other.
    m_archiver =
        CreerBouton("Serveurs_BaseArchiver", Msg::Archiver, "export", [this] { m_archives.PreparerArchivage(); });
    m_annuler =
        CreerBouton("Serveurs_BaseArchiverStop", Msg::Annuler, "stop", [this] { m_archives.AnnulerArchivage(); });
    m_ouvrir = CreerBouton("Serveurs_ArchivesOuvrir", Msg::Ouvrir, "open_folder", [this] { OuvrirDossier(Dossier()); });
    QDateEdit* debut = Lier(CreerDate("Serveurs_ArchivesDebut"), reglages.Debut);
    QDateEdit* fin = Lier(CreerDate("Serveurs_ArchivesFin"), reglages.Fin);
    // The settings keep the period in order: a day typed over one end would drag the other along.
    for (QDateEdit* date : {debut, fin})
        date->setKeyboardTracking(false);
    // Dates and tree sit in one panel so that a single call freezes both during a run. The button
    // that opens the folder stays outside it and remains usable.
    m_choix = CreerPanneau("Serveurs_ArchivesChoix", {EnLigne({Msg::Debut, debut, Msg::Fin, fin}), m_arbre});
    return CreerGroupe("GroupeArchivage", Msg::Archivage,
                       {CreerNote("Serveurs_LabelArchiverInfo", Msg::InfoArchivageAudience), Etirer(m_choix),
                        m_progression, EnLigne({m_ouvrir, Ressort, m_archiver, m_annuler})});
}

void TPageArchivesAudience::showEvent(QShowEvent* evenement)
{
    TFondPage::showEvent(evenement);
    // The event comes back each time the page is shown; the model is created the first time and
    // then kept, with its selection.
    if (!m_dossiers) CreerArbreArchives();
}

void TPageArchivesAudience::CreerArbreArchives()
{
    m_dossiers = new TModeleDossiers(this);
    m_arbre->setModel(m_dossiers);
    // Folders that load later insert rows and move this one. A persistent index follows it, where
    // a plain one would go stale.
    const QPersistentModelIndex maison = m_dossiers->index(QDir::homePath());
    m_arbre->expand(maison);
    m_arbre->scrollTo(maison);
    // The folders above the user's own arrive one by one, and would push it out of view.
    const auto suivi = connect(
        m_dossiers, &QFileSystemModel::layoutChanged, this,
        [this, maison] { m_arbre->scrollTo(maison, QAbstractItemView::PositionAtTop); }, Qt::QueuedConnection);
    // After two seconds the tree stops returning to the home folder, and the user can scroll
    // freely.
    QTimer::singleShot(std::chrono::seconds{2}, this, [suivi] { disconnect(suivi); });
    // Connected after setModel, which is what gives the view its selection model. The panel is
    // disabled during a run, so its state tells which display to keep while the buttons follow the
    // selection.
    connect(m_arbre->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { AfficherArchivage(!m_choix->isEnabled()); });
}

QString TPageArchivesAudience::Dossier() const
{
    // Without a model the view has no selection model either, hence the test. With nothing
    // selected, value(0) gives an invalid index, and its path is empty.
    return m_dossiers ? m_dossiers->filePath(m_arbre->selectionModel()->selectedIndexes().value(0)) : QString();
}

void TPageArchivesAudience::ConfirmerArchivage(const TInfosGraphiquesMini& demande, const TResultat<bool>& donnees)
{
    // A failed search ends like a failed run: the controls return to idle and the error is shown.
    if (!donnees) return Terminer({.Erreur = donnees.Erreur});
    if (!*donnees) {
        // The search succeeded but found no row, so no question is asked and the display stays
        // idle.
        AfficherDialogue(Texte(Msg::AucuneDonneeATraiter), TGenreDialogue::Information);
    } else if (Confirmer(QuestionArchivage(demande)) && !Dossier().isEmpty()) {
        // One step a day: a period of 30 days fills the bar at 30. The range is set before the
        // value, which would otherwise be held within the previous one.
        m_progression->setRange(0, demande.NombreDeJours());
        m_progression->setValue(0);
        // Before the call, so that an end signalled during it would still have the last word on
        // the display.
        AfficherArchivage(true);
        m_archives.Archiver(demande, Dossier());
    }
}

void TPageArchivesAudience::Terminer(const TResultat<void>& resultat)
{
    // First, so that the controls are idle again while a message is on screen.
    AfficherArchivage(false);
    // A cancelled run is neither a success nor a failure, and ends without a message.
    if (resultat.Interrompu) return;
    if (resultat)
        AfficherDialogue(Texte(Msg::EnregistrementTermine), TGenreDialogue::Information);
    else
        SignalerEchecEnregistrement(EErreur(resultat.Erreur));
}

void TPageArchivesAudience::AfficherArchivage(bool enCours)
{
    m_choix->setEnabled(!enCours);
    m_archiver->setVisible(!enCours);
    m_annuler->setVisible(enCours);
    m_progression->setVisible(enCours);
    // Both need a folder, so this is worked out again at each change of selection and at the start
    // and end of a run.
    m_archiver->setEnabled(!Dossier().isEmpty());
    m_ouvrir->setEnabled(!Dossier().isEmpty());
}
