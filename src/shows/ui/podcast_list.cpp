/*
 * Presents the service's podcasts as a two-column table whose rows are coloured by state. The
 * model works on its own copy of the list, which changes only in Actualiser, so the grid stays
 * empty until the first call. The delegate asks the model for the stronger shade through a role of
 * its own and shows it in place of the style's usual selection.
 */
#include "shows/ui/podcast_list.h"

#include "components/forms/controls.h"
#include "components/look/veil.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

constexpr int RoleFondSelection = Qt::UserRole;

// Any state other than EnCours and Echec gets yellow.
QColor FondDe(EtatPodcast etat, bool selectionne)
{
    if (etat == EtatPodcast::EnCours) return selectionne ? 0x00FF00 : 0xA4FFA4;
    if (etat == EtatPodcast::Echec) return selectionne ? 0xFF5555 : 0xFFCACA;
    return selectionne ? 0xFFFF00 : 0xFFFF8A;
}

class TDeleguePodcast : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cellule) const override
    {
        // The base call comes first, as it fills the option from the model and would overwrite the
        // brush set below. With the selected flag gone, the style draws no highlight: a failed row
        // goes from 0xFFCACA to 0xFF5555 when selected.
        QStyledItemDelegate::initStyleOption(option, cellule);
        if (!option->state.testFlag(QStyle::State_Selected)) return;
        option->state.setFlag(QStyle::State_Selected, false);
        option->backgroundBrush = cellule.data(RoleFondSelection).value<QColor>();
        option->font.setBold(true);
    }
};

} // namespace

TModelePodcasts::TModelePodcasts(const TServicePodcasts& service, QObject* parent)
    : QAbstractTableModel(parent), m_service(service)
{
}

void TModelePodcasts::Actualiser()
{
    // A reset makes a view forget its current row, so a caller that wants to keep it reads it
    // before and sets it again after.
    beginResetModel();
    m_lignes = m_service.Liste();
    endResetModel();
}

int TModelePodcasts::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lignes.size());
}

int TModelePodcasts::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TModelePodcasts::data(const QModelIndex& cellule, int role) const
{
    const TPodcast& podcast = m_lignes.at(cellule.row());
    switch (role) {
    case Qt::DisplayRole: return cellule.column() == 0 ? podcast.NomCourt() : podcast.Statut();
    case Qt::ForegroundRole: return QColor(Qt::darkBlue);
    case Qt::BackgroundRole:
    case RoleFondSelection: return FondDe(podcast.Etat, role == RoleFondSelection);
    default: return {};
    }
}

QVariant TModelePodcasts::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return Texte(section == 0 ? Msg::Fichier : Msg::Statut);
}

QTableView* CreerGrillePodcasts(TModelePodcasts* modele)
{
    QTableView* grille = CreerGrille("Upload_Liste", modele);
    grille->setItemDelegate(new TDeleguePodcast(grille));
    grille->setSelectionMode(QAbstractItemView::SingleSelection);
    grille->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TVoileListe::De(grille)->VoilerSiVide();
    return grille;
}
