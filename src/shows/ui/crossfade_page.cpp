/*
 * Lists the audio files of one folder with their overlap in seconds, lets the user type that
 * overlap or take it from the playing position, and plays the end of a file to check it.
 * TChevauchements owns the list and does the renaming; the table model reads that list in place
 * and hands typed values to Valider, and the page follows the service's signals. Valider stops the
 * player before it asks for a rename and keeps the remaining time in m_reprise, from which
 * ReprendreEcoute restarts the sound once the rename is reported. Stopping for another reason,
 * such as a change of row or Escape, clears m_reprise.
 */
#include "shows/ui/crossfade_page.h"

#include "components/page.h"
#include "core/audio/audio_file.h"
#include "shows/crossfade/crossfade.h"
#include "shows/crossfade/overlap_name.h"
#include "shows/ui/sound_grid.h"
#include "shows/ui/sound_preview.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The values are the model's column numbers, and NombreColonnes, being last, counts them: a new
// column goes before it.
enum { ColonneFichier, ColonneSecondes, NombreColonnes };

/// Where the preview starts, before the end of a file that has no overlap yet.
constexpr double SecondesParDefaut = 10;

class TModeleChevauchements : public QAbstractTableModel
{
public:
    using TSaisie = std::function<void(int ligne, const QString& saisie)>;

    // The model copies nothing: m_fichiers refers to the service's list, so the service must
    // outlive the model, and an edit shows up when the service announces it.
    TModeleChevauchements(const TChevauchements& chevauchements, TSaisie saisir, QObject* parent)
        : QAbstractTableModel(parent), m_fichiers(chevauchements.Fichiers()), m_saisir(std::move(saisir))
    {
        // The list has already changed when the signal comes, hence the empty reset. This
        // connection is made while the page's members are built, before the page connects
        // AfficherListe to the same signal. Qt calls slots in the order of connection, so the view
        // is reset first and AfficherListe can then choose the current row.
        connect(&chevauchements, &TChevauchements::ListeChangee, this, [this] {
            beginResetModel();
            endResetModel();
        });
        connect(&chevauchements, &TChevauchements::LigneChangee, this,
                [this](int ligne) { emit dataChanged(index(ligne, ColonneFichier), index(ligne, ColonneSecondes)); });
        SuivreLangue(this, [this] { emit headerDataChanged(Qt::Horizontal, ColonneFichier, ColonneSecondes); });
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_fichiers.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : NombreColonnes; }

    QVariant headerData(int colonne, Qt::Orientation sens, int role) const override
    {
        if (sens != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // The name column's title is the same in every language.
        return colonne == ColonneFichier ? u"Titre"_s : Texte(Msg::Secondes);
    }

    QVariant data(const QModelIndex& cellule, int role) const override
    {
        // The alignment is answered first, as the next test turns away every role but display and
        // edit. Those two share one text, so the editor opens on exactly what the cell shows.
        if (role == Qt::TextAlignmentRole && cellule.column() == ColonneSecondes) return Qt::AlignCenter;
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        const TFichierChevauchement& fichier = m_fichiers.at(cellule.row());
        return cellule.column() == ColonneFichier ? QFileInfo(fichier.Chemin).fileName() : fichier.Valeur;
    }

    Qt::ItemFlags flags(const QModelIndex& cellule) const override
    {
        // The seconds of a file that is being renamed cannot be edited until that rename is over.
        const bool modifiable = cellule.column() == ColonneSecondes && !m_fichiers.at(cellule.row()).EnRenommage;
        return QAbstractTableModel::flags(cellule).setFlag(Qt::ItemIsEditable, modifiable);
    }

    bool setData(const QModelIndex& cellule, const QVariant& valeur, int) override
    {
        // An editor closed without a change asks for no rename. The model stores nothing itself:
        // the new value appears when the service emits LigneChangee or ListeChangee.
        if (valeur != data(cellule, Qt::EditRole)) m_saisir(cellule.row(), valeur.toString());
        return true;
    }

private:
    const std::vector<TFichierChevauchement>& m_fichiers;
    const TSaisie m_saisir;
};

void AnnoncerRefus(const QString& chemin)
{
    AfficherDialogue(Texte(Msg::RenommageImpossible).replace(u'%', QFileInfo(chemin).fileName()),
                     TGenreDialogue::Erreur);
}

} // namespace

TPageOverlapping::TPageOverlapping(TChevauchements& chevauchements)
    : TFondPage("PageOverlapping"), m_chevauchements(chevauchements),
      m_grille(CreerGrilleDeSons(
          "Overlap_Liste",
          new TModeleChevauchements(chevauchements, std::bind_front(&TPageOverlapping::Valider, this), this))),
      m_ecoute(new TPanneauEcoute(u"Overlap_"_s, chevauchements.Sorties()))
{
    TReglagesChevauchement& reglages = chevauchements.Reglages;
    auto* repertoire = Lier(new TChampDossier("Overlap_Repertoire"), reglages.Repertoire);
    // Each change of the folder setting refreshes the list, through a connection made below; in a
    // read-only field, no half-typed path can set that off.
    repertoire->Saisie()->setReadOnly(true);
    repertoire->AjouterBouton(CreerBoutonIcone("Overlap_RepertoireActualiser", "refresh", Msg::Actualiser,
                                               [&chevauchements] { chevauchements.Actualiser(); }));
    Disposer({
        CreerNote("Overlap_Infos", Msg::InfoCrossfading),
        EnFormulaire({{Msg::Repertoire, repertoire}}),
        m_grille,
        m_ecoute,
    });
    PreparerGrille();

    m_ecoute->AjouterBouton(u"Overlap_Bouton6"_s, "player_mark", Msg::FixerRecouvrement,
                            [this] { FixerDepuisLaPosition(); });
    m_ecoute->ChoisirSortie(reglages.Peripherique.Valeur());
    // Connected after the stored device has been restored, so that this step does not write it
    // back to the setting.
    connect(m_ecoute, &TPanneauEcoute::SortieChoisie, &reglages.Peripherique, &TReglageTexte::Definir);
    // Moving to another row stops the player through currentRowChanged; the new row is then played
    // explicitly.
    connect(m_ecoute, &TPanneauEcoute::PasDemande, this, [this](int pas) {
        AvancerEnBoucle(m_grille, pas);
        EcouterSelection();
    });

    connect(&reglages.Repertoire, &TReglage::Change, this, [&chevauchements] { chevauchements.Actualiser(); });
    connect(&chevauchements, &TChevauchements::ListeChangee, this, &TPageOverlapping::AfficherListe);
    connect(&chevauchements, &TChevauchements::Renomme, this, &TPageOverlapping::ReprendreEcoute);
    // Queued, so that the message is shown after the code that reported the refusal has returned,
    // and not in the middle of it.
    connect(&chevauchements, &TChevauchements::RenommageRefuse, this, AnnoncerRefus, Qt::QueuedConnection);
}

void TPageOverlapping::PreparerGrille()
{
    QHeaderView* entete = m_grille->horizontalHeader();
    // A stretched last section would override the fixed mode of the seconds column. This way it
    // keeps its 100 pixels and the file names take the rest.
    entete->setStretchLastSection(false);
    entete->setSectionResizeMode(ColonneFichier, QHeaderView::Stretch);
    entete->setSectionResizeMode(ColonneSecondes, QHeaderView::Fixed);
    entete->resizeSection(ColonneSecondes, 100);

    // DoubleClicked is left out on purpose of these triggers, since a double click plays the row.
    // A click on a cell already selected, the edit key or typing opens the editor.
    m_grille->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::SelectedClicked);
    m_grille->installEventFilter(this);
    connect(m_grille, &QTableView::doubleClicked, this, &TPageOverlapping::EcouterSelection);
    // The sound in the player is thus always that of the current row.
    connect(m_grille->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TPageOverlapping::ArreterEcouteChevauchement);
}

void TPageOverlapping::showEvent(QShowEvent* evenement)
{
    TFondPage::showEvent(evenement);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. The folder is reread when the program itself shows the page.
    if (!evenement->spontaneous()) m_chevauchements.Actualiser();
}

void TPageOverlapping::AfficherListe()
{
    const size_t nombre = m_chevauchements.Fichiers().size();
    ArreterEcouteChevauchement();
    m_ecoute->AutoriserNavigation(nombre > 1);
    m_grille->setEnabled(nombre > 0);
    // With an empty list, index() gives an invalid index, which leaves no current row. Otherwise
    // the first file's seconds become current, ready for typing.
    m_grille->setCurrentIndex(m_grille->model()->index(0, ColonneSecondes));
    if (m_chevauchements.AnalyseEnCours())
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

bool TPageOverlapping::eventFilter(QObject* objet, QEvent* evenement)
{
    // The keys that a cell's editor leaves unused come here too; they are the editor's business.
    const bool touche = objet == m_grille && evenement->type() == QEvent::KeyPress &&
                        m_grille->currentIndex().isValid() && !m_grille->indexWidget(m_grille->currentIndex());
    // Returning true keeps a handled key from the grid. The cast is reached for key presses alone,
    // thanks to the test before it.
    return (touche && TraiterTouche(static_cast<QKeyEvent*>(evenement)->key())) ||
           TFondPage::eventFilter(objet, evenement);
}

bool TPageOverlapping::TraiterTouche(int touche)
{
    // Enter submits the displayed seconds again even if they were not edited, as this path does
    // not go through the comparison in setData. Space first tries to toggle the player and plays
    // the row if there was nothing to toggle.
    const QModelIndex secondes = m_grille->currentIndex().siblingAtColumn(ColonneSecondes);
    switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Valider(secondes.row(), secondes.data().toString()); return true;
    case Qt::Key_Escape: ArreterEcouteChevauchement(); return true;
    case Qt::Key_Space:
        if (!m_ecoute->Basculer()) EcouterSelection();
        return true;
    default:
        // Typing edits the seconds, wherever the row was clicked.
        m_grille->selectionModel()->setCurrentIndex(secondes, QItemSelectionModel::NoUpdate);
        // False lets the grid handle the key after all; it then opens the editor on the seconds
        // cell just made current. The row stays the same, so the sound is not stopped.
        return false;
    }
}

void TPageOverlapping::ArreterEcouteChevauchement()
{
    // Without this, a rename that ends later would start the sound again after the user stopped
    // it.
    m_reprise.reset();
    m_ecoute->Arreter();
}

void TPageOverlapping::EcouterSelection()
{
    // The row is -1 when nothing is current.
    const int ligne = m_grille->currentIndex().row();
    if (ligne < 0) return;
    // A click with Ctrl held may have unselected the row.
    m_grille->selectionModel()->select(m_grille->currentIndex(),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // With Ctrl held, the distance before the end is 0. Otherwise it is the row's overlap, so that
    // "4.5" gives 4.5 seconds, or 10 seconds when the text cannot be read as a number.
    const bool depuisLaFin = QApplication::keyboardModifiers() & Qt::ControlModifier;
    const double secondes = LireSecondes(m_chevauchements.Fichiers()[ligne].Valeur).value_or(SecondesParDefaut);
    EcouterFichierChevauchement(ligne, TDureeAudio{depuisLaFin ? 0 : secondes});
}

void TPageOverlapping::EcouterFichierChevauchement(int ligne, TDureeAudio avantLaFin)
{
    const QString& chemin = m_chevauchements.Fichiers()[ligne].Chemin;
    // The lambda holds its own copy of the path, as the reference would not survive a change of
    // the list if the file were opened later.
    m_ecoute->Preparer([chemin] { return OuvrirFichierAudio(chemin); }, QFileInfo(chemin).completeBaseName(),
                       avantLaFin);
}

void TPageOverlapping::FixerDepuisLaPosition()
{
    // The margin keeps an exact 4.5 from being cut to 4.4 by a rounding error.
    const double dixiemes = std::floor(m_ecoute->Restant().value().count() * 10 + 1e-6);
    // Tenths are cut, not rounded: 7.38 seconds left give 73.8, then 73, and "7.3" is submitted.
    Valider(m_grille->currentIndex().row(), QString::number(dixiemes / 10));
}

void TPageOverlapping::Valider(int ligne, const QString& saisie)
{
    // The player lets go of its file, which could not be renamed while it is open.
    if (ligne == m_grille->currentIndex().row() && !m_chevauchements.Fichiers()[ligne].EnRenommage) {
        // The remaining time must be read before the player stops. While a rename is under way
        // this block is skipped, since the player has already been stopped and a second reading
        // would replace the saved position.
        m_reprise = m_ecoute->Restant();
        m_ecoute->Arreter();
    }
    m_chevauchements.RenommerFichierChevauchement(ligne, saisie);
}

void TPageOverlapping::ReprendreEcoute(int ligne)
{
    // If the user has moved to another row or stopped the sound in the meantime, the renamed file
    // is not played. The path is read again from the list, so the new name is the one opened.
    if (m_reprise && ligne == m_grille->currentIndex().row()) EcouterFichierChevauchement(ligne, *m_reprise);
}
