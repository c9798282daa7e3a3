#pragma once

#include <QSet>
#include <QTableView>

/// A grid of whole-row selection whose rows come and go under the user's hands. It keeps the selection on the same
/// items, not on the same row numbers. The current row is the end of the selection that the user moved last.
class TGrilleDeLignes : public QTableView
{
    Q_OBJECT

public:
    /// What tells the item of a row from the others.
    using TCleDeLigne = std::function<qint64(int ligne)>;

    TGrilleDeLignes(QAnyStringView nom, QAbstractItemModel& modele, TCleDeLigne cle, QHeaderView* entete = nullptr);

    /// From top to bottom.
    std::vector<int> LignesChoisies() const;
    bool PlusieursLignes() const;

    /// Makes this cell the current one, its row the selection, and brings it into view.
    void Montrer(const QModelIndex& cellule);
    /// The same, at the height of the row that was current.
    void MontrerSurPlace(const QModelIndex& cellule);

    void selectAll() override;

signals:
    void MenuDemande(const QPoint& surEcran);
    void SuppressionDemandee();

protected:
    /// Called once the model has been refilled, when the current row was in view before, `hauteur` rows from the top.
    virtual void SuivreLaLigneCourante(int /*hauteur*/) {}

    void keyPressEvent(QKeyEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;
    void currentChanged(const QModelIndex& courante, const QModelIndex& precedente) override;
    void selectionChanged(const QItemSelection& choisies, const QItemSelection& relachees) override;
    void rowsInserted(const QModelIndex& parent, int premiere, int derniere) override;

private:
    struct TEtatGrille
    {
        int LigneDuHaut = 0;
        int Defilement = 0;
        int Ligne = 0;
        int Colonne = 0;
        std::optional<int> Hauteur;
        std::optional<qint64> Courante;
        QSet<qint64> Choisies;
    };

    void MemoriserEtat();
    void AppliquerEtat();
    /// How far below the top the current row is, when it is in view.
    std::optional<int> HauteurCourante() const;
    void PoserSansDefiler(const QModelIndex& cellule);

    TCleDeLigne m_cle;
    TEtatGrille m_etat;
};

/// The yellow of the selection, thinned with white to `part` percent.
QColor JauneSelection(int part = 100);
