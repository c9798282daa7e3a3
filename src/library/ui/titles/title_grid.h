#pragma once

#include "library/titles/title_row.h"
#include "library/ui/row_grid.h"

class TServiceBibliotheque;
class TTablePlaylist;

/// The library's grid. It sorts, searches and opens editors; what is typed in them is left to its page.
class TGrillePlaylist : public TGrilleDeLignes
{
    Q_OBJECT

public:
    explicit TGrillePlaylist(TServiceBibliotheque& bibliotheque);

    /// A copy, since rows move. Nothing when the library is empty.
    std::optional<TLigneTitre> TitreCourant() const;
    TTypeColumn ColonneCourante() const;

    /// The title ids (tcID) or the artist ids (tcArtiste_ID) of the selection, each once, less `exclu`.
    std::vector<int> IdentifiantsSelection(TTypeColumn type, int exclu = 0) const;
    bool SelectionPlusieursArtistes() const;
    void CopierSelection() const;

    /// The last row stands for a title that is not there.
    void SelectionnerLigne(int idTitre, std::optional<TTypeColumn> colonne = {});
    void RechercherDansPlaylist(const QString& texte);
    /// Opens the current cell's editor, or flips its check box.
    void Editer();

    void keyboardSearch(const QString& initiale) override;

signals:
    /// Comes once the editor has closed.
    void Saisi(int idTitre, TTypeColumn colonne, const QString& texte);
    void Bascule(int idTitre, TTypeColumn colonne);

protected:
    void SuivreLaLigneCourante(int hauteur) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void closeEditor(QWidget* editeur, QAbstractItemDelegate::EndEditHint suite) override;

private:
    struct TSaisie
    {
        int ID;
        TTypeColumn Colonne;
        QString Texte;
    };

    void PreparerEntete();
    void Trier(int colonne, Qt::SortOrder sens);
    void Enchainer(QAbstractItemDelegate::EndEditHint suite);

    TServiceBibliotheque& m_bibliotheque;
    const TTablePlaylist& m_table;
    std::optional<TSaisie> m_saisie;
    /// The cell that the click under way will edit, if it ends there.
    QPersistentModelIndex m_visee;
};
