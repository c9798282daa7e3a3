#include "library/ui/row_grid.h"

#include "components/look/colours.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

TGrilleDeLignes::TGrilleDeLignes(QAnyStringView nom, QAbstractItemModel& modele, TCleDeLigne cle, QHeaderView* entete)
    : m_cle(std::move(cle))
{
    setObjectName(nom);
    if (entete) setHorizontalHeader(entete);
    setModel(&modele);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ContiguousSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);

    // Last, since the view and each of its headers clear the selection on a reset.
    connect(&modele, &QAbstractItemModel::modelAboutToBeReset, this, &TGrilleDeLignes::MemoriserEtat);
    connect(&modele, &QAbstractItemModel::modelReset, this, &TGrilleDeLignes::AppliquerEtat);
}

std::vector<int> TGrilleDeLignes::LignesChoisies() const
{
    std::vector<int> lignes;
    for (const QItemSelectionRange& plage : selectionModel()->selection())
        for (int ligne = plage.top(); ligne <= plage.bottom(); ++ligne)
            lignes.push_back(ligne);
    std::ranges::sort(lignes);
    lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
    return lignes;
}

bool TGrilleDeLignes::PlusieursLignes() const
{
    const QItemSelection plages = selectionModel()->selection();
    return std::ranges::any_of(plages, [&](const QItemSelectionRange& plage) {
        return plage.height() > 1 || plage.top() != plages.first().top();
    });
}

void TGrilleDeLignes::PoserSansDefiler(const QModelIndex& cellule)
{
    setAutoScroll(false);
    setCurrentIndex(cellule);
    selectionModel()->select(cellule, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setAutoScroll(true);
}

void TGrilleDeLignes::Montrer(const QModelIndex& cellule)
{
    if (!cellule.isValid()) return;
    PoserSansDefiler(cellule);
    scrollTo(cellule);
}

void TGrilleDeLignes::MontrerSurPlace(const QModelIndex& cellule)
{
    if (const std::optional<int> hauteur = HauteurCourante(); hauteur && cellule.isValid())
        verticalScrollBar()->setValue(cellule.row() - *hauteur);
    Montrer(cellule);
}

std::optional<int> TGrilleDeLignes::HauteurCourante() const
{
    const int hauteur = currentIndex().row() - verticalScrollBar()->value();
    if (hauteur < 0 || hauteur * verticalHeader()->defaultSectionSize() >= viewport()->height()) return std::nullopt;
    return hauteur;
}

void TGrilleDeLignes::selectAll()
{
    PoserSansDefiler(model()->index(0, std::max(currentIndex().column(), 0)));
    QTableView::selectAll();
}

void TGrilleDeLignes::MemoriserEtat()
{
    const QModelIndex courante = currentIndex();
    m_etat = {.LigneDuHaut = verticalScrollBar()->value(),
              .Defilement = horizontalScrollBar()->value(),
              .Ligne = std::max(courante.row(), 0),
              .Colonne = courante.isValid() ? courante.column() : horizontalHeader()->logicalIndex(0),
              .Hauteur = HauteurCourante()};
    if (courante.isValid()) m_etat.Courante = m_cle(courante.row());
    for (const int ligne : LignesChoisies())
        m_etat.Choisies << m_cle(ligne);
}

void TGrilleDeLignes::AppliquerEtat()
{
    // A selection that a new order has scattered further is of no use, and slow to draw.
    constexpr qsizetype PlagesMax = 100;

    const TEtatGrille etat = std::exchange(m_etat, {});
    const int lignes = model()->rowCount();
    int courante = std::min(etat.Ligne, lignes - 1);
    QItemSelection plages;
    for (int ligne = 0, debut = 0; ligne <= lignes; ++ligne) {
        if (ligne < lignes) {
            const qint64 cle = m_cle(ligne);
            if (cle == etat.Courante) courante = ligne;
            if (etat.Choisies.contains(cle)) continue;
        }
        if (debut < ligne && plages.size() <= PlagesMax)
            plages.select(model()->index(debut, 0), model()->index(ligne - 1, model()->columnCount() - 1));
        debut = ligne + 1;
    }

    doItemsLayout();
    const QModelIndex cellule = model()->index(courante, etat.Colonne);
    PoserSansDefiler(cellule);
    if (plages.size() <= PlagesMax && plages.contains(cellule))
        selectionModel()->select(plages, QItemSelectionModel::ClearAndSelect);
    horizontalScrollBar()->setValue(etat.Defilement);
    verticalScrollBar()->setValue(etat.LigneDuHaut);
    if (etat.Hauteur) SuivreLaLigneCourante(*etat.Hauteur);
}

void TGrilleDeLignes::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_Delete && selectionModel()->hasSelection()) return emit SuppressionDemandee();
    QTableView::keyPressEvent(evenement);
}

// The right button only opens the menu: it must not move the end of the selection.

void TGrilleDeLignes::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton) QTableView::mousePressEvent(evenement);
}

void TGrilleDeLignes::mouseMoveEvent(QMouseEvent* evenement)
{
    if (evenement->buttons().testFlag(Qt::LeftButton)) QTableView::mouseMoveEvent(evenement);
}

void TGrilleDeLignes::mouseReleaseEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton) QTableView::mouseReleaseEvent(evenement);
}

void TGrilleDeLignes::contextMenuEvent(QContextMenuEvent* evenement)
{
    const bool souris = evenement->reason() == QContextMenuEvent::Mouse;
    const QModelIndex cellule = souris ? indexAt(evenement->pos()) : currentIndex();
    if (!selectionModel()->isSelected(cellule)) return;
    if (!souris) scrollTo(cellule);
    emit MenuDemande(souris ? evenement->globalPos() : viewport()->mapToGlobal(visualRect(cellule).center()));
}

// A cell's colour depends on the whole selection and on the current column.

void TGrilleDeLignes::currentChanged(const QModelIndex& courante, const QModelIndex& precedente)
{
    QTableView::currentChanged(courante, precedente);
    viewport()->update();
}

void TGrilleDeLignes::selectionChanged(const QItemSelection& choisies, const QItemSelection& relachees)
{
    QTableView::selectionChanged(choisies, relachees);
    viewport()->update();
}

void TGrilleDeLignes::rowsInserted(const QModelIndex& parent, int premiere, int derniere)
{
    QTableView::rowsInserted(parent, premiere, derniere);
    if (!currentIndex().isValid())
        return PoserSansDefiler(model()->index(premiere, horizontalHeader()->logicalIndex(0)));

    // What the user is looking at stays where it is.
    const int haut = verticalScrollBar()->value();
    updateGeometries();
    if (premiere < haut) verticalScrollBar()->setValue(haut + derniere - premiere + 1);
}

QColor JauneSelection(int part)
{
    return MelangerCouleurs(Qt::white, Qt::yellow, part);
}
