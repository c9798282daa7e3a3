#pragma once

#include "components/dialogs/backup_question.h"
#include "components/forms/page_frame.h"

class TBarreRecherche;
class TGrilleDeLignes;
class TServiceConsultation;
class TServiceHistorique;
class TServicePublication;

/// The page "Historique": the plays of the last days, their publication and their archive files.
class TPageHistorique : public TFondPage
{
    Q_OBJECT

public:
    TPageHistorique(TServiceConsultation& consultation, TServicePublication& publication,
                    TServiceHistorique& historique, TExportBase exporterBase);

signals:
    /// The user wants to see this title, or this artist, in the library.
    void PlaylistDemandee(bool parTitre, int id);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void PreparerGrille();
    QWidget* CreerAffichage();
    QWidget* CreerPublication(TServicePublication& publication);
    void Actualiser();
    void SupprimerSelection();
    void Vider();

    TServiceConsultation& m_consultation;
    TExportBase m_exporterBase;
    TGrilleDeLignes* m_grille;
    QWidget* m_avisVide;
    TBarreRecherche* m_recherche;
    QWidget* m_vider;
};
