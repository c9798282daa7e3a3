#pragma once

#include "library/titles/title_table.h"

#include <QStyledItemDelegate>

class TBulleInfo;
class TGrilleDeLignes;

/// Whether the menu offers to copy the column's value over a selection.
bool SePropage(TTypeColumn colonne);

/// The square of a check box in its cell.
QRect ZoneCaseACocher(const QRect& cellule);

/// Paints the library's cells and gives them their editors.
class TCellulesPlaylist : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TCellulesPlaylist(const TTablePlaylist& table, TGrilleDeLignes& grille);

    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& cellule) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cellule) const override;
    void setEditorData(QWidget* editeur, const QModelIndex& cellule) const override;
    void setModelData(QWidget* editeur, QAbstractItemModel*, const QModelIndex& cellule) const override;
    void updateEditorGeometry(QWidget* editeur, const QStyleOptionViewItem& option, const QModelIndex&) const override;

signals:
    /// Only for a text that the user has changed.
    void Saisi(int idTitre, TTypeColumn colonne, const QString& texte) const;
    void ChoixFait(QWidget* liste) const;

private:
    QColor Fond(const QStyleOptionViewItem& option, const QModelIndex& cellule) const;
    QColor Encre(const QStyleOptionViewItem& option, const QModelIndex& cellule) const;
    QWidget* CreerChoix(TTypeColumn colonne, QWidget* parent) const;
    void Refuser(const QModelIndex& cellule, const QString& raison) const;

    const TTablePlaylist& m_table;
    const TGrilleDeLignes& m_grille;
    /// What the open editor was given. A value that the cell shows only roughly must survive a mere look.
    mutable std::optional<QString> m_texteInitial;
    mutable TBulleInfo* m_bulle = nullptr;
};
