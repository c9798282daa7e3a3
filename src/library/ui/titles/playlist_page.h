#pragma once

#include "components/dialogs/backup_question.h"
#include "components/forms/page_frame.h"
#include "library/ui/titles/title_commands.h"

class QMenu;
class TAnalyseCD;
class TBarreOperation;
class TBarreRecherche;
class TFicheISRC;

/// The page "Playlist": the title library. Audio files can be dropped on it.
class TPagePlaylist : public TFondPage
{
    Q_OBJECT

public:
    TPagePlaylist(TServiceBibliotheque& bibliotheque, TAnalyseCD& analyse, TExportBase exporterBase);

    /// Comes to the front, on a title or on the first title of an artist.
    void AfficherDansPlaylist(bool parTitre, int id);

signals:
    void RapportDemande(const QString& artiste);

protected:
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

private:
    void Relier();
    void ActualiserBoutonsPlaylist();
    QMenu* OuvrirMenu(QAnyStringView nom);
    void AfficherMenu(const QPoint& surEcran);
    void AjouterActionsDeColonne(QMenu* menu);
    void Ajouter();
    void Analyser();
    void SupprimerSelection();
    void Vider();

    TServiceBibliotheque& m_bibliotheque;
    TAnalyseCD& m_analyse;
    TExportBase m_exporterBase;
    TGrillePlaylist* m_grille;
    TCommandesPlaylist m_commandes;
    QWidget* m_avisVide;
    TBarreRecherche* m_recherche;
    TBarreOperation* m_operation;
    QWidget* m_ajouter;
    QWidget* m_disque;
    QWidget* m_vider;
    TFicheISRC* m_ficheISRC = nullptr;
    /// A disabled grid loses the focus, which it gets back after the operation.
    bool m_grilleAvaitLeFocus = false;
};
