#pragma once

#include "components/page.h"

class TChoixNomme;
class TEditeurAnnonceur;
class TListeNombres;
class TServiceCampagnes;
struct TCampagne;

/// Edits the campaigns. There is nothing to validate: the service stores each change.
class TPageCampagnes : public TFondPage
{
public:
    explicit TPageCampagnes(TServiceCampagnes& service);

    /// Brings the page to the front on that campaign, if it still exists.
    void MontrerCampagne(int id);

private:
    TChoixNomme* CreerChoix();
    void DisposerChamps();
    void SuivreChamps();
    const TCampagne* Campagne() const;
    void AfficherCampagne();
    void Modifier(const std::function<void(TCampagne&)>& changement);

    TServiceCampagnes& m_service;
    TChoixNomme* m_choix;
    TEditeurAnnonceur* m_annonceur;
    TListeNombres* m_heures;
    TChampDossier* m_sources = new TChampDossier("PubCampagnes_Sources");
    TChoixJours* m_jours = new TChoixJours("PubCampagnesDiffusions_Jours", 4);
    QSpinBox* m_quantite = CreerCompteur("PubCampagnesDiffusions_Quantite", 0, 200);
    QSpinBox* m_degre = CreerCompteur("PubCampagnes_Degre", -50, 50);
    TChoixPeriode* m_periode = new TChoixPeriode("PubCampagnesPeriode");
    QCheckBox* m_suspendre = CreerCase("PubCampagnesPeriode_Suspendre", Msg::Suspendre);
    QPlainTextEdit* m_commentaire = CreerMemo("PubCampagnesDiffusions_Commentaire", 3);
    QWidget* m_champs = nullptr;
    bool m_remplissage = false;
};
