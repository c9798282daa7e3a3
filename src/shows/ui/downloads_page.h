/*
 * Declares the page that binds the download service to its fields. The widgets are created by the
 * member initialisers, hence before the constructor's body, which arranges them and connects them.
 * Afficher and Saisie are each other's inverse: a property added to a job needs a field here and a
 * line in both.
 */
#pragma once

#include "components/controls/elided_label.h"
#include "components/controls/list_editor.h"
#include "shows/downloads/download_service.h"
#include "shows/ui/transfer_controls.h"

/// The tab "Téléchargements": the jobs, their editor, the journal and the alerts.
class TPageTelechargements : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageTelechargements(TServiceTelechargements& service);

private:
    TEditeurListe* CreerEditeur();
    TActionsListe Actions();
    void RelierChamps();
    void AjouterInitialisation();

    void Afficher(int index);
    bool Valider(int index);
    TTelechargement Saisie() const;
    void ActualiserApercus();
    void ActualiserBoutonsTelechargement();
    void TesterOuStopper();

    // Held by reference: the service must outlive the page.
    TServiceTelechargements& m_service;
    QLineEdit* m_source = CreerSaisie("Telechargements_Source");
    QLineEdit* m_login = CreerSaisie("Telechargements_Login");
    QLineEdit* m_passe = CreerSaisieSecrete("Telechargements_Passe");
    QCheckBox* m_passif = CreerCase("Telechargements_ModePassif", Msg::ModePassif);
    QTimeEdit* m_heure = CreerHeure("Telechargements_Heure");
    TChoixJours* m_jours = new TChoixJours("Telechargements_");
    QCheckBox* m_periode = CreerCase("Telechargements_Date", Msg::PeriodeDu);
    QDateEdit* m_debut = CreerDate("Telechargements_Date_Debut");
    QDateEdit* m_fin = CreerDate("Telechargements_Date_Fin");
    TChampDossier* m_repertoire = new TChampDossier("Telechargements_Repertoire");
    QLineEdit* m_nom = CreerSaisie("Telechargements_Nom", 255);
    // The range is what the user can enter; a stored value beyond 16384 would be brought down to
    // it when shown, and saved that way.
    QSpinBox* m_debit = CreerCompteur("Telechargements_Debit", 0, 16384);
    QCheckBox* m_effacer = CreerCase("Telechargements_SupprimerDAbord", Msg::EffacerDestination);
    QCheckBox* m_actif = CreerCase("Telechargements_Actif", Msg::TelechargementActif);
    QLabel* m_apercuSource = CreerEtiquetteAbregee("Telechargements_Info2");
    QLabel* m_apercuNom = CreerNote("Telechargements_Info3");
    TSocleBouton* m_test = CreerBouton("Telechargements_Test", Msg::TesterTelechargement, "player_play");
    QProgressBar* m_progression = CreerBarreTransfert(QStringLiteral("Telechargements_Progression"));
    // Null until CreerEditeur returns, as the editor is built from the fields above; nothing may
    // use it earlier.
    TEditeurListe* m_editeur = nullptr;
};
