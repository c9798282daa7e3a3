#pragma once

#include "audience/graphs/archives.h"
#include "components/page.h"

class QFileSystemModel;
class QProgressBar;
class QTreeView;

/// How days of audience become files, their upload, and their archive in a folder.
class TPageArchivesAudience : public TFondPage
{
public:
    TPageArchivesAudience(TServiceArchivesAudience& archives, TReglagesCourbes& courbes);

protected:
    void showEvent(QShowEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget* CreerOptions(TReglagesCourbes& courbes);
    QLayout* CreerChoixFond();
    QWidget* CreerEnvoi();
    QWidget* CreerArchivage();
    void CreerArbreArchives();

    QString Dossier() const;
    void ConfirmerArchivage(const TInfosGraphiquesMini& demande, const TResultat<bool>& donnees);
    void Terminer(const TResultat<void>& resultat);
    void AfficherArchivage(bool enCours);

    TServiceArchivesAudience& m_archives;
    QTreeView* m_arbre;
    /// Made at the first showing: it looks at the disks.
    QFileSystemModel* m_dossiers = nullptr;
    QWidget* m_choix = nullptr;
    TSocleBouton* m_archiver = nullptr;
    TSocleBouton* m_annuler = nullptr;
    TSocleBouton* m_ouvrir = nullptr;
    QProgressBar* m_progression;
};
