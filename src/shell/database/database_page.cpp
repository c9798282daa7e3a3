/*
 * Builds the three groups of the page and leads the user through the questions before a copy or a
 * replacement. Emptying, importing and restoring all go through Remplacer and differ only in the
 * function that gives the source. The page replaces nothing itself: it emits a signal once the
 * user has agreed. Copies end in a callback, and the page stays disabled from the launch until
 * then.
 */
#include "shell/database/database_page.h"

#include "components/dialogs/backup_question.h"
#include "components/page.h"
#include "core/files/files.h"
#include "core/time/dates.h"
#include "shell/database/backups.h"
#include "shell/startup/installation.h"

#include <QApplication>
#include <QFileInfo>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

TDemandeFichier DemandeBase(Msg titre)
{
    return {titre, {{Msg::OngletBaseDeDonnees, u"*.db"_s}}};
}

bool AccepterRelance()
{
    return AfficherDialogue(Texte(Msg::ApplicationRelancee), TGenreDialogue::Avertissement,
                            TBoutonsDialogue::OKAnnuler) == TReponseDialogue::OK;
}

} // namespace

TPageBaseDeDonnees::TPageBaseDeDonnees(TServiceSauvegardes& sauvegardes, std::function<bool()> peutInterrompre)
    : TFondPage(u"PageBaseDeDonnees"), m_sauvegardes(sauvegardes), m_peutInterrompre(std::move(peutInterrompre))
{
    // The groups come first, because AfficherInstantanes uses the list and the two buttons that
    // CreerInstantanes makes.
    Disposer({CreerMaintenance(), CreerArchivage(), CreerInstantanes()});
    SuivreLangue(this, [this] { AfficherInstantanes(); });
}

QWidget* TPageBaseDeDonnees::CreerMaintenance()
{
    auto* compacter = CreerBouton(u"Options_Compacter", Msg::Compacter, u"refresh", [this] {
        // The restart is only put to the user once the first question has been passed.
        if (m_peutInterrompre() && AccepterRelance()) emit CompactageDemande();
    });
    // The source is a fixed marker here, so no file is asked for.
    auto* vider = CreerBouton(u"Options_Vider", Msg::Vider, u"clear",
                              [this] { Remplacer([] { return TInstallation::BaseVide; }); });

    auto* lignes = new QGridLayout;
    lignes->addWidget(compacter, 0, 0);
    lignes->addWidget(CreerNote(u"Options_CompacterLabel", Msg::InfoCompacter), 0, 1);
    lignes->addWidget(vider, 1, 0);
    lignes->addWidget(CreerNote(u"Options_ViderLabel", Msg::InfoViderBase), 1, 1);
    lignes->setColumnStretch(1, 1);
    return CreerGroupe(u"GroupeMaintenance", Msg::Maintenance, {lignes});
}

QWidget* TPageBaseDeDonnees::CreerArchivage()
{
    TReglagesArchivage& reglages = m_sauvegardes.Reglages;
    auto* archiver = Lier(CreerCase(u"Options_Option4", Msg::ArchivageHebdomadaire), reglages.Actif);
    // ArchivageReglable reads both settings, so a change to either may enable or disable the box.
    SuivreReglages(this, {&reglages.Actif, &reglages.Repertoire},
                   [this, archiver] { archiver->setEnabled(m_sauvegardes.ArchivageReglable()); });

    auto* importer = CreerBouton(u"Options_Importer", Msg::Importer, u"import",
                                 [this] { Remplacer([this] { return ChoisirBase(); }); });
    auto* exporter = CreerBouton(u"Options_Exporter", Msg::Exporter, u"export", [this] { ExporterBase(); });
    auto* repertoire = Lier(new TChampDossier(u"Options_Option4Repertoire"), reglages.Repertoire);
    return CreerGroupe(
        u"GroupeArchivage2", Msg::Archivage,
        {EnLigne({importer, exporter}), archiver, EnRetrait(EnFormulaire({{Msg::Repertoire, repertoire}}))});
}

QWidget* TPageBaseDeDonnees::CreerInstantanes()
{
    m_instantanes = CreerListe(u"Instantane_Liste");
    // F5 reads the snapshots from the disk again, but only while the list has the focus.
    new QShortcut(
        QKeySequence(Qt::Key_F5), m_instantanes, this, [this] { AfficherInstantanes(); }, Qt::WidgetShortcut);
    auto* ajouter =
        CreerBouton(u"Instantane_Nouveau", Msg::AjouterElement, u"snapshot", [this] { AjouterInstantane(); });
    m_restaurer = CreerBouton(u"Instantane_Restaurer", Msg::Restaurer, u"restore", [this] { RestaurerInstantane(); });
    m_supprimer = CreerBouton(u"Instantane_Supprimer", Msg::Supprimer, u"delete", [this] { SupprimerInstantane(); });

    const auto explication = [] {
        return Texte(Msg::InfoInstantanes).replace(u'%', QString::number(MaximumInstantanes));
    };
    return CreerGroupe(u"GroupeInstantanes", Msg::Instantanes,
                       {CreerNote(u"Instantane_Label", explication),
                        EnLigne({ajouter, Etirer(m_instantanes), m_restaurer, m_supprimer})});
}

// A cancelled file dialogue or a failed copy ends here without calling `suite`, so a replacement
// that waits for this backup does not go ahead without it.
void TPageBaseDeDonnees::ExporterBase(const std::function<void()>& suite)
{
    const QString fichier = ChoisirFichierAEnregistrer(this, DemandeBase(Msg::DialogueExporterBase),
                                                       m_sauvegardes.Reglages.Repertoire.Valeur());
    if (fichier.isEmpty()) return;

    // This must come before the call: Exporter may run the callback at once, when the chosen file
    // is the open database, and the page would then be left disabled.
    DefinirOccupee(true);
    m_sauvegardes.Exporter(fichier, [this, suite](const TResultat<void>& resultat) {
        DefinirOccupee(false);
        if (!resultat) return SignalerEchecEnregistrement(EErreur(resultat.Erreur));
        AfficherDialogue(Texte(Msg::EnregistrementTermine), TGenreDialogue::Information);
        if (suite) suite();
    });
}

void TPageBaseDeDonnees::Remplacer(const std::function<QString()>& choisirSource)
{
    if (!m_peutInterrompre()) return;

    // The source function is captured by value, because an export may finish long after Remplacer
    // has returned.
    const auto suite = [this, choisirSource] {
        const QString source = choisirSource();
        // An empty source means that the choice was cancelled. The restart is only asked about for
        // a source that passes the first two tests.
        if (!source.isEmpty() && !m_sauvegardes.EstLaBase(source) && AccepterRelance())
            emit RemplacementDemande(source);
    };
    ProposerSauvegarde([this](const std::function<void()>& apres) { ExporterBase(apres); }, suite);
}

QString TPageBaseDeDonnees::ChoisirBase()
{
    return ChoisirFichier(this, DemandeBase(Msg::DialogueChoisirBase), m_sauvegardes.Reglages.Repertoire.Valeur());
}

void TPageBaseDeDonnees::AfficherInstantanes()
{
    m_instantanes->clear();
    // Instantanes also deletes surplus files and renumbers the others, so filling the list can
    // change the disk. The number shown is the position, newest first: with files numbered 2, 3
    // and 4, the line "1." is file 4. The path goes along as the item's data, for restoring and
    // deleting.
    for (const auto& [fichier, date] : m_sauvegardes.Instantanes())
        m_instantanes->addItem(u"%1. %2"_s.arg(m_instantanes->count() + 1)
                                   .arg(FormaterDate(date, {.Heure = u"- hh:mm:ss"_s, .AvecJour = true})),
                               fichier);
    // Without an item there is no path to act on.
    m_restaurer->setEnabled(m_instantanes->count() > 0);
    m_supprimer->setEnabled(m_instantanes->count() > 0);
}

void TPageBaseDeDonnees::AjouterInstantane()
{
    DefinirOccupee(true);
    m_sauvegardes.AjouterInstantane([this](const TResultat<void>& resultat) {
        DefinirOccupee(false);
        // The list is read again after a failure too, since the files may have changed before it.
        AfficherInstantanes();
        if (!resultat) SignalerEchecEnregistrement(EErreur(resultat.Erreur));
    });
}

void TPageBaseDeDonnees::RestaurerInstantane()
{
    const QString fichier = m_instantanes->currentData().toString();
    // The file may have gone since the list was filled; then nothing is asked or done.
    if (QFileInfo::exists(fichier)) Remplacer([fichier] { return fichier; });
}

void TPageBaseDeDonnees::SupprimerInstantane()
{
    const QString fichier = m_instantanes->currentData().toString();
    if (!Confirmer(Texte(Msg::QuestionSupprimerInstantane))) return;
    SupprimerFichier(fichier);
    // Reading the list again also closes the gap that the deleted file leaves in the numbers.
    AfficherInstantanes();
}

// Calls must come in pairs, true then false: Qt stacks override cursors, and one left over would
// keep the busy cursor on the whole application.
void TPageBaseDeDonnees::DefinirOccupee(bool occupee)
{
    setEnabled(!occupee);
    if (occupee)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}
