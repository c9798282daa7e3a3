/*
 * Declares the page of monitored servers, whose form fields are members because the callbacks
 * given to the list editor fill and read them long after construction. The page keeps a reference
 * to the monitoring service, which must outlive it.
 */
#pragma once

#include "components/page.h"

class TEditeurListe;
class TServiceAlertes;
class TServiceSurveillance;

/// The monitored servers, how they are polled, and their alert.
class TPageServeursSuivis : public TFondPage
{
public:
    TPageServeursSuivis(TServiceSurveillance& surveillance, const TServiceAlertes& alertes);

private:
    TEditeurListe* CreerEditeur();
    QWidget* CreerGroupeAnalyse();
    QWidget* CreerGroupeAlertes(const TServiceAlertes& alertes);
    TSourceCle Cle() const;

    void Afficher(int index);
    bool Valider(int index);
    void SuivreType();
    void SuivreAdresse();

    TServiceSurveillance& m_surveillance;
    QLineEdit* m_pseudo = CreerSaisie("Serveurs_Pseudo", 255);
    QComboBox* m_type;
    TChampAdresse* m_adresse = new TChampAdresse("Serveurs_Adresse");
    // SuivreType changes this title with the type: an identifier for Shoutcast 2, a mount for the
    // others.
    QLabel* m_titreMontage = CreerEtiquette("Serveurs_LabelMontage");
    QLineEdit* m_montage = CreerSaisie("Serveurs_Montage", 255);
    QLineEdit* m_login = CreerSaisie("Serveurs_Login", 255);
    QLineEdit* m_passe = CreerSaisieSecrete("Serveurs_Passe", 255);
    QCheckBox* m_actif = CreerCase("Serveurs_Actif", Msg::ServeurActif);
};
