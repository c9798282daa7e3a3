#pragma once

#include "library/titles/columns.h"

#include <QHeaderView>
#include <QTimer>

class TBulleInfo;

/// The two header rows of the library: the artist's columns share a title, and an icon marks those that the rights
/// societies ask for.
class TEntetePlaylist : public QHeaderView
{
    Q_OBJECT

public:
    TEntetePlaylist();

    void MontrerInfobulles(bool montrer);
    /// Empty when the column shows no icon.
    QRect ZoneIcone(int colonne) const;
    /// The title that the column shows, which depends on whether the artist's columns stand together.
    QString TitreAffiche(int colonne) const { return Cellules(colonne).Texte; }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* peintre, const QRect& zone, int colonne) const override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    bool viewportEvent(QEvent* evenement) override;

private:
    struct TCellules
    {
        /// The group's cell on the first row, across all its columns; empty when the title takes both rows.
        QRect Groupe;
        QRect Titre;
        QString Texte;
    };

    TCellules Cellules(int colonne) const;
    void PeindreCellule(QPainter* peintre, const QRect& cellule, const QString& texte, QMargins marges = {}) const;
    void Survoler(int colonne);
    void OuvrirBulle();

    bool m_infobulles = true;
    TBulleInfo* m_bulle;
    QTimer m_horlogeBalloon;
    /// The column whose icon is under the mouse, or -1.
    int m_survolee = -1;
};

/// Which societies need the column, and which merely take it.
QString TexteDeclarations(TTypeColumn colonne);
