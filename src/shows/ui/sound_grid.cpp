/*
 * Creates the yellow grids that list sounds and moves their current row in a loop.
 */
#include "shows/ui/sound_grid.h"

#include "components/forms/controls.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr QColor JauneClair{255, 255, 138};

class TDelegueSons : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cellule = option;
        // The delegate colours the selection itself, then removes the selected and hover flags so
        // that the style does not draw its own over it.
        cellule.backgroundBrush = option.state & QStyle::State_Selected ? QColor(Qt::yellow) : JauneClair;
        peintre->fillRect(cellule.rect, cellule.backgroundBrush);
        cellule.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
        cellule.palette.setColor(QPalette::Text, Qt::blue);
        QStyledItemDelegate::paint(peintre, cellule, index);
    }
};

} // namespace

QTableView* CreerGrilleDeSons(QAnyStringView nom, QAbstractItemModel* modele)
{
    QTableView* grille = CreerGrille(nom, modele);
    grille->setItemDelegate(new TDelegueSons(grille));
    return grille;
}

void AvancerEnBoucle(QTableView* grille, int pas)
{
    const QModelIndex courant = grille->currentIndex();
    const int lignes = grille->model()->rowCount();
    // Adding the row count keeps the sum from going negative for a step back: in five rows, -1
    // from row 0 gives (0 - 1 + 5) % 5 = 4. This holds for steps down to minus the row count. A
    // valid current row means that there is at least one row, so the divisor is not zero.
    if (courant.isValid()) grille->setCurrentIndex(courant.siblingAtRow((courant.row() + pas + lignes) % lignes));
}
