/*
 * Shows rows of server figures in a sortable table under a header of two storeys. Rows enter
 * through Afficher; the model sorts them by its current column and order, stores them, and the
 * view reads them back through data(). A click on the header ends in sort(), which sends the
 * stored rows down the same path, while the new choice goes into the two settings. AdresseDe
 * decides which cells act as links, both for the cursor and for the click.
 */
#include "audience/ui/audience_grid.h"

#include "components/dialogs/opening.h"
#include "components/page.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;
using Genre = TLigneAudience::Genre;

namespace {

// Both bounds are inclusive and count the model's columns, so the shared heading covers columns 1,
// 2 and 3.
constexpr int PremiereDuGroupe = 1;
constexpr int DerniereDuGroupe = 3;
constexpr int LargeurChiffres = 112;
constexpr QColor FondEnValeur{255, 247, 196};
constexpr QColor Bordeaux{128, 0, 0};

/// A header of two storeys.
class TEnteteAudience : public QHeaderView
{
public:
    TEnteteAudience() : QHeaderView(Qt::Horizontal)
    {
        // A bare QHeaderView ignores clicks on its sections; without this the user could not sort
        // by clicking.
        setSectionsClickable(true);
        setDefaultSectionSize(LargeurChiffres);
    }

    // A font 14 pixels high gives 2 * (14 + 6) = 40 pixels. The table view takes just the height
    // from this hint, so the width may be 0.
    QSize sizeHint() const override { return {0, 2 * (fontMetrics().height() + 6)}; }

protected:
    // Each column of the group draws the whole shared heading again at the same place, so it comes
    // out complete whichever section is repainted. Qt's own painting then fills the lower half.
    void paintSection(QPainter* peintre, const QRect& cadre, int colonne) const override
    {
        if (colonne < PremiereDuGroupe || colonne > DerniereDuGroupe)
            return QHeaderView::paintSection(peintre, cadre, colonne);

        QStyleOptionHeader groupe;
        initStyleOption(&groupe);
        groupe.text = Texte(Msg::OngletAudience);
        groupe.textAlignment = Qt::AlignCenter;
        // initStyleOption leaves a rectangle here, so it is emptied before the union. Hidden
        // columns add nothing: with columns 1 and 3 shown at 112 pixels each, the heading is 224
        // wide.
        groupe.rect = {};
        for (int membre = PremiereDuGroupe; membre <= DerniereDuGroupe; ++membre)
            if (!isSectionHidden(membre))
                groupe.rect |= QRect(sectionViewportPosition(membre), 0, sectionSize(membre), cadre.height() / 2);
        peintre->save();
        style()->drawControl(QStyle::CE_Header, &groupe, peintre, this);
        peintre->restore();
        QHeaderView::paintSection(peintre, cadre.adjusted(0, cadre.height() / 2, 0, 0), colonne);
    }
};

/// Puts the check mark in the middle of its cell.
class TDelegueAudience : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The mark is painted after the cell, or the background would cover it. The model answers
    // Qt::UserRole with true just for the state column of a server on line.
    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& cellule) const override
    {
        QStyledItemDelegate::paint(peintre, option, cellule);
        if (cellule.data(Qt::UserRole).toBool()) m_coche.paint(peintre, option.rect.adjusted(4, 6, -4, -6));
    }

private:
    QIcon m_coche = Icone("check");
};

QColor CouleurDe(Genre nature)
{
    switch (nature) {
    case Genre::EnLigne: return CouleurDuTon(TTon::Succes);
    case Genre::EnDefaut: return CouleurDuTon(TTon::Erreur);
    case Genre::NonTeste: return Bordeaux;
    default: return CouleurDuTon(TTon::Normal);
    }
}

} // namespace

// Holds the rows already sorted, so a row of the view is a position in m_lignes. Each row needs a
// cell for each column title, since data() looks cells up by column.
class TGrilleAudience::TModele : public QAbstractTableModel
{
public:
    // The parent is kept a second time as a widget, because data() asks it whether it is enabled
    // to choose the ink.
    TModele(QList<TLibelle> colonnes, int colonneEnValeur, QWidget* parent)
        : QAbstractTableModel(parent), m_colonnes(std::move(colonnes)), m_colonneEnValeur(colonneEnValeur),
          m_grille(parent)
    {
        // The titles are read afresh at each headerData call, so a change of language needs this
        // signal and no new data.
        SuivreLangue(this, [this] { emit headerDataChanged(Qt::Horizontal, 0, columnCount({}) - 1); });
    }

    const TLigneAudience& Ligne(const QModelIndex& cellule) const { return m_lignes.at(cellule.row()); }

    // The rows are taken by value so that sort() can pass m_lignes itself: the copy is sorted,
    // then moved back. Twelve rows replaced by twelve give a dataChanged; twelve by thirteen give
    // a reset.
    void Definir(TLignesAudience lignes)
    {
        TrierLignes(lignes, m_tri, m_ordre);
        // A reset at every poll would lose the user's place.
        const bool memeTaille = lignes.size() == m_lignes.size();
        // The reset has to open before the rows change and close after. With no rows before or
        // after, nothing is emitted, as there is no last cell to name.
        if (!memeTaille) beginResetModel();
        m_lignes = std::move(lignes);
        if (!memeTaille)
            endResetModel();
        else if (!m_lignes.empty())
            emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(m_lignes.size()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(m_colonnes.size()); }

    QVariant headerData(int colonne, Qt::Orientation sens, int role) const override
    {
        return sens == Qt::Horizontal && role == Qt::DisplayRole ? m_colonnes.at(colonne).Valeur() : QVariant();
    }

    QVariant data(const QModelIndex& cellule, int role) const override
    {
        const TLigneAudience& ligne = Ligne(cellule);
        // The total is highlighted across its whole row, the other rows just in the chosen column.
        const bool enValeur = ligne.Nature == Genre::Total || cellule.column() == m_colonneEnValeur;
        switch (role) {
        case Qt::DisplayRole: return ligne.Cellules.at(cellule.column()).Texte;
        case Qt::UserRole: return ligne.Nature == Genre::EnLigne && cellule.column() == ColonneEtatAudience;
        case Qt::TextAlignmentRole: return Qt::AlignCenter;
        case Qt::BackgroundRole: return enValeur ? FondEnValeur : QVariant();
        case Qt::ForegroundRole: return m_grille->isEnabled() ? CouleurDe(ligne.Nature) : TNuancier::EncreInactive;
        case Qt::FontRole: {
            QFont police;
            police.setBold(enValeur || cellule.column() == 0);
            return police;
        }
        default: return {};
        }
    }

    // The column and order are remembered so that rows arriving later through Definir keep the
    // user's sorting.
    void sort(int colonne, Qt::SortOrder ordre) override
    {
        m_tri = colonne;
        m_ordre = ordre;
        Definir(m_lignes);
    }

private:
    QList<TLibelle> m_colonnes;
    int m_colonneEnValeur;
    const QWidget* m_grille;
    TLignesAudience m_lignes;
    int m_tri = 0;
    Qt::SortOrder m_ordre = Qt::AscendingOrder;
};

TGrilleAudience::TGrilleAudience(QAnyStringView nom, const QList<TLibelle>& colonnes, int colonneEnValeur,
                                 TReglageEntier& tri, TReglageBooleen& croissant)
    : m_modele(new TModele(colonnes, colonneEnValeur, this)), m_grille(CreerGrille(nom, m_modele))
{
    setLayout(EnColonne({m_grille}));
    auto* entete = new TEnteteAudience;
    m_grille->setHorizontalHeader(entete);
    m_grille->setItemDelegate(new TDelegueAudience(this));
    entete->setSectionResizeMode(0, QHeaderView::Stretch);
    // The saved order is set before sorting is enabled, because setSortingEnabled sorts at once by
    // the indicator. The connection comes later, so restoring does not write the settings. Both
    // settings are captured by reference and must outlive the grid.
    entete->setSortIndicator(tri.Valeur(), croissant.Valeur() ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_grille->setSortingEnabled(true);
    connect(entete, &QHeaderView::sortIndicatorChanged, this, [&tri, &croissant](int colonne, Qt::SortOrder ordre) {
        tri.Definir(colonne);
        croissant.Definir(ordre == Qt::AscendingOrder);
    });
    entete->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(entete, &QWidget::customContextMenuRequested, this, &TGrilleAudience::ProposerColonnes);

    // Without tracking, moves are reported only while a button is held. The filter sits on the
    // viewport because that is the widget that receives the mouse events.
    m_grille->setMouseTracking(true);
    m_grille->viewport()->installEventFilter(this);
    connect(m_grille, &QTableView::clicked, this, [this](const QModelIndex& cellule) {
        if (const QString adresse = AdresseDe(cellule); !adresse.isEmpty()) OuvrirAdresse(adresse);
    });
}

void TGrilleAudience::Afficher(TLignesAudience lignes)
{
    m_modele->Definir(std::move(lignes));
}

QString TGrilleAudience::AdresseDe(const QModelIndex& cellule) const
{
    // A point outside the rows gives an invalid index, whose column is -1; it yields an empty
    // address and never reaches Ligne, which needs a real row.
    return cellule.column() == 0 ? m_modele->Ligne(cellule).Adresse : QString();
}

bool TGrilleAudience::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseMove) {
        const QModelIndex cellule = m_grille->indexAt(static_cast<QMouseEvent*>(evenement)->position().toPoint());
        m_grille->viewport()->setCursor(AdresseDe(cellule).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
    return QWidget::eventFilter(objet, evenement);
}

void TGrilleAudience::ProposerColonnes(const QPoint& position)
{
    // popup() returns at once, so the menu lives on the heap and deletes itself when closed.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Column 0 is not offered: it carries the links and stretches to fill the width.
    for (int colonne = 1; colonne < m_modele->columnCount({}); ++colonne) {
        QAction* action = menu->addAction(m_modele->headerData(colonne, Qt::Horizontal, Qt::DisplayRole).toString());
        action->setCheckable(true);
        // The check is set before the signal is connected, so opening the menu changes no column.
        action->setChecked(!m_grille->isColumnHidden(colonne));
        connect(action, &QAction::toggled, this,
                [this, colonne](bool visible) { m_grille->setColumnHidden(colonne, !visible); });
    }
    menu->popup(m_grille->horizontalHeader()->mapToGlobal(position));
}
