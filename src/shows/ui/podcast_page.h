#pragma once

#include "shows/ui/podcast_editor.h"
#include "shows/ui/podcast_list.h"

/// The transfer list with its editor, the FTP server, the defaults of new podcasts and the alerts.
class TPagePodcast : public TFondPage
{
    Q_OBJECT

public:
    explicit TPagePodcast(TServicePodcasts& service);

private:
    void Actualiser();
    void Selectionner(int index);
    void Afficher(int index);
    void Ajouter();
    void Supprimer();

    TServicePodcasts& m_service;
    TModelePodcasts* m_modele;
    QTableView* m_grille;
    TEditeurPodcast* m_editeur;
    TSocleBouton* m_supprimer;
};

/// The journal of recordings and podcasts.
class TPageInformations : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageInformations(TJournal& journal);
};
