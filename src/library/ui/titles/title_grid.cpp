/*
 * Shows the library's table and turns header, key and mouse events into sorting, searching and
 * editing. The header starts from the library's stored layout and afterwards reports its changes
 * back to it. Text typed in an editor waits in m_saisie until the editor has closed, then leaves
 * through the Saisi signal. A click opens a cell in two steps: the press notes the target in
 * m_visee, and the release edits it if the pointer is still there.
 */
#include "library/ui/titles/title_grid.h"

#include "components/forms/bindings.h"
#include "library/titles/library.h"
#include "library/ui/titles/grid_cells.h"
#include "library/ui/titles/grid_header.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include <span>

using namespace Qt::StringLiterals;
using enum TTypeColumn;

// The grid keeps references to the library and its table, so both must outlive it.
TGrillePlaylist::TGrillePlaylist(TServiceBibliotheque& bibliotheque)
    : TGrilleDeLignes(
          u"GrillePlaylist", bibliotheque.Table(),
          [&table = bibliotheque.Table()](int ligne) { return table.Ligne(ligne).ID; }, new TEntetePlaylist),
      m_bibliotheque(bibliotheque), m_table(bibliotheque.Table())
{
    auto* cellules = new TCellulesPlaylist(m_table, *this);
    setItemDelegate(cellules);
    // The delegate speaks while its editor is still open, so the text is only set aside here;
    // closeEditor sends it on.
    connect(cellules, &TCellulesPlaylist::Saisi, this, [this](int id, TTypeColumn colonne, const QString& texte) {
        m_saisie = TSaisie{id, colonne, texte};
    });
    PreparerEntete();
}

void TGrillePlaylist::PreparerEntete()
{
    // The cast holds because the constructor gives the base class a TEntetePlaylist.
    auto* entete = static_cast<TEntetePlaylist*>(horizontalHeader());
    // The table would select a whole column, that is every row, on a click meant for sorting.
    disconnect(entete, SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(entete, SIGNAL(sectionEntered(int)), this, nullptr);

    entete->setMinimumSectionSize(LargeurColonneMin);
    // Places are filled from the left, so a later move takes a section from further right and
    // leaves the finished ones alone. To get C, A, B from A, B, C, the first step brings C from
    // place 2 to 0, and the next two find their sections in place.
    for (int position = 0; position < NombreColonnesVisibles; ++position) {
        const TValeur& valeur = m_bibliotheque.Disposition()[position];
        const int colonne = static_cast<int>(valeur.Index);
        entete->moveSection(entete->visualIndex(colonne), position);
        // A stored width is capped at the screen's width, so that one column cannot take more than
        // a whole screen.
        entete->resizeSection(colonne, std::min(valeur.Largeur, screen()->size().width()));
    }
    const TCleTri premiere = OrdrePlaylist(m_bibliotheque.Disposition()).front();
    entete->setSortIndicator(static_cast<int>(premiere.Colonne), premiere.Sens);

    // Connected after the layout and the sort mark are set; earlier, restoring them would sort the
    // table and write the layout back to the library.
    connect(entete, &QHeaderView::sortIndicatorChanged, this, &TGrillePlaylist::Trier);
    connect(entete, &QHeaderView::sectionMoved, this,
            [this](int, int position, int nouvelle) { m_bibliotheque.DeplacerColonne(position, nouvelle); });
    connect(entete, &QHeaderView::sectionResized, this, [this](int colonne, int, int largeur) {
        m_bibliotheque.DefinirLargeur(static_cast<TTypeColumn>(colonne), largeur);
    });
    const TReglageBooleen& infobulles = m_bibliotheque.Reglages.Infobulles;
    SuivreReglages(entete, {&infobulles}, [entete, &infobulles] { entete->MontrerInfobulles(infobulles.Valeur()); });
}

void TGrillePlaylist::Trier(int colonne, Qt::SortOrder sens)
{
    // A header takes no focus, so an open editor would not know that the user has left it.
    setFocus();
    // Sorting may scroll the view. Putting the old value back keeps the view at the same height in
    // the list, whichever rows are now there.
    const int haut = verticalScrollBar()->value();
    m_bibliotheque.Trier({static_cast<TTypeColumn>(colonne), sens});
    verticalScrollBar()->setValue(haut);
}

// Scroll values count as row numbers here: with row 40 current and a height of 5, row 35 comes to
// the top. Near the start the result can be negative, and the scroll bar limits it to its minimum.
void TGrillePlaylist::SuivreLaLigneCourante(int hauteur)
{
    verticalScrollBar()->setValue(currentIndex().row() - hauteur);
}

std::optional<TLigneTitre> TGrillePlaylist::TitreCourant() const
{
    if (!currentIndex().isValid()) return std::nullopt;
    return m_table.Ligne(currentIndex().row());
}

TTypeColumn TGrillePlaylist::ColonneCourante() const
{
    // Without a current cell the column is -1, which becomes the first column.
    return static_cast<TTypeColumn>(std::max(currentIndex().column(), 0));
}

// Ids of 0 or less are dropped, so the default `exclu` of 0 excludes nothing more. Artist ids 7,
// 0, 7 and 9 with 9 excluded give just 7. The column asked for must hold an int.
std::vector<int> TGrillePlaylist::IdentifiantsSelection(TTypeColumn type, int exclu) const
{
    std::vector<int> ids;
    QSet<int> vus{exclu};
    for (const int ligne : LignesChoisies()) {
        const int id = std::get<int>(ValeurColonne(m_table.Ligne(ligne), type));
        if (id <= 0 || vus.contains(id)) continue;
        vus << id;
        ids.push_back(id);
    }
    return ids;
}

bool TGrillePlaylist::SelectionPlusieursArtistes() const
{
    // Titles without a valid artist id do not count: ids 7 and 0 are one artist, not several.
    return IdentifiantsSelection(tcArtiste_ID).size() > 1;
}

void TGrillePlaylist::CopierSelection() const
{
    QStringList lignes;
    for (const int ligne : LignesChoisies())
        lignes << m_table.Ligne(ligne).Titrage();
    QGuiApplication::clipboard()->setText(lignes.join(u"\r\n"));
}

void TGrillePlaylist::SelectionnerLigne(int idTitre, std::optional<TTypeColumn> colonne)
{
    // Without a column given, the current one is kept, so only the row changes.
    Montrer(m_table.index(m_table.LigneDe(idTitre).value_or(m_table.rowCount() - 1),
                          static_cast<int>(colonne.value_or(ColonneCourante()))));
}

void TGrillePlaylist::RechercherDansPlaylist(const QString& texte)
{
    std::vector<TTypeColumn> colonnes;
    // The columns go to the search in their displayed order, hidden ones left out. The layout must
    // hold at least NombreColonnesVisibles entries.
    for (const TValeur& valeur : std::span(m_bibliotheque.Disposition()).first(NombreColonnesVisibles))
        colonnes.push_back(valeur.Index);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    MontrerSurPlace(m_table.Rechercher(texte, currentIndex().row(), colonnes));
    QGuiApplication::restoreOverrideCursor();
}

// Letters typed in the grid search the current column alone, starting from the current row.
void TGrillePlaylist::keyboardSearch(const QString& initiale)
{
    MontrerSurPlace(m_table.RechercherInitiale(initiale.trimmed(), currentIndex().row(), ColonneCourante()));
}

void TGrillePlaylist::Editer()
{
    // An editor works on one cell, so nothing opens while several rows are selected, nor while
    // another editor is open.
    if (!isEnabled() || !currentIndex().isValid() || PlusieursLignes() || state() == EditingState) return;
    if (EstCaseACocher(ColonneCourante())) return emit Bascule(TitreCourant()->ID, ColonneCourante());
    scrollTo(currentIndex());
    edit(currentIndex());
}

void TGrillePlaylist::closeEditor(QWidget* editeur, QAbstractItemDelegate::EndEditHint suite)
{
    // The base class gets no hint, or it would move to the next cell before the typed value is
    // stored. The real hint waits for Enchainer.
    TGrilleDeLignes::closeEditor(editeur, QAbstractItemDelegate::NoHint);
    // Storing may ask questions and move rows, which cannot be done in the middle of the editor's last event.
    QTimer::singleShot(0, this, [this, suite, saisie = std::exchange(m_saisie, {})] {
        // The value goes out before the move, so Tab starts from wherever the row stands after
        // storing. An editor closed without a value skips this step but still moves on. The
        // exchange above has already emptied m_saisie for the next editor.
        if (saisie) emit Saisi(saisie->ID, saisie->Colonne, saisie->Texte);
        Enchainer(suite);
    });
}

/// Tab and Shift+Tab go on to the cell beside the one just edited.
void TGrillePlaylist::Enchainer(QAbstractItemDelegate::EndEditHint suite)
{
    const bool suivante = suite == QAbstractItemDelegate::EditNextItem;
    if (!suivante && suite != QAbstractItemDelegate::EditPreviousItem) return;
    const QModelIndex voisine = moveCursor(suivante ? MoveRight : MoveLeft, {});
    // At the edge of the grid moveCursor returns the same cell, and reopening it would trap the
    // user there.
    if (voisine == currentIndex()) return;
    Montrer(voisine);
    // Editer would flip a check box, so Tab merely stops on it.
    if (!EstCaseACocher(ColonneCourante())) Editer();
}

void TGrillePlaylist::keyPressEvent(QKeyEvent* evenement)
{
    // Keys that the editor had no use for come up to here.
    if (state() == EditingState) return;
    if (evenement->matches(QKeySequence::Copy)) return CopierSelection();
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_F2: return Editer();
    default: TGrilleDeLignes::keyPressEvent(evenement);
    }
}

// A plain left click edits if it falls on a check box, or on the cell that is already current with
// a single row selected. Elsewhere it just selects.
void TGrillePlaylist::mousePressEvent(QMouseEvent* evenement)
{
    const QPoint point = evenement->position().toPoint();
    const QModelIndex cellule = indexAt(point);
    const bool surUneCase = cellule.isValid() && EstCaseACocher(static_cast<TTypeColumn>(cellule.column())) &&
                            ZoneCaseACocher(visualRect(cellule)).contains(point);
    const bool simple = evenement->button() == Qt::LeftButton && evenement->modifiers() == Qt::NoModifier;
    // Must be worked out before the base class handles the press, which moves the current cell to
    // the one clicked; afterwards a first click would look like a second.
    m_visee = simple && (surUneCase || (cellule == currentIndex() && !PlusieursLignes())) ? cellule : QModelIndex();
    TGrilleDeLignes::mousePressEvent(evenement);
}

// The second press of a double click counts as an ordinary press, so its release can edit the cell
// that the first click selected.
void TGrillePlaylist::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    mousePressEvent(evenement);
}

void TGrillePlaylist::mouseReleaseEvent(QMouseEvent* evenement)
{
    TGrilleDeLignes::mouseReleaseEvent(evenement);
    // The target is cleared whatever happens, so a press released on another cell leaves nothing
    // behind for the next click.
    const QPersistentModelIndex visee = std::exchange(m_visee, {});
    if (visee.isValid() && visee == indexAt(evenement->position().toPoint())) Editer();
}
