/*
 * Declares the widget that the campaign page embeds: the page puts an advertiser on show with
 * AfficherAnnonceur and, on Choisi, reads the id back through IDAnnonceur.
 */
#pragma once

#include "components/forms/controls.h"

class TChoixNomme;
class TServiceCampagnes;

/// Chooses a campaign's advertiser, and edits the advertisers.
class TEditeurAnnonceur : public QWidget
{
    Q_OBJECT

public:
    explicit TEditeurAnnonceur(TServiceCampagnes& service);

    int IDAnnonceur() const;
    void AfficherAnnonceur(int id);

signals:
    /// The user may have chosen another advertiser.
    void Choisi();

private:
    void RemplirChamps();
    void LireChamps();
    void MarquerLogin();

    // Held by reference, so the service must outlive this widget.
    TServiceCampagnes& m_service;
    TChoixNomme* m_choix;
    // These initialisers build the controls before the constructor's body runs.
    QPlainTextEdit* m_commentaire = CreerMemo("PubCampagnesAnnonceurs_Commentaire");
    QLineEdit* m_login = CreerSaisie("PubCampagnesAnnonceurs_Login", 255);
    QLabel* m_loginPris = CreerEtiquette("PubCampagnesAnnonceurs_LoginInfos", Msg::LoginExisteDeja);
    QLineEdit* m_passe = CreerSaisieSecrete("PubCampagnesAnnonceurs_Passe", 255);
    QCheckBox* m_suspendre = CreerCase("PubCampagnesAnnonceurs_Suspendre", Msg::Suspendre);
    QWidget* m_champs;
    bool m_remplissage = false;
};
