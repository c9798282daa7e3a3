/*
 * Declares the page that edits the broadcast servers. It keeps pointers to its form fields, which
 * Afficher fills and Valider reads back, and a reference to the service, which must outlive it.
 */
#pragma once

#include "components/page.h"

class QListWidgetItem;
class TEditeurListe;
class TServiceDiffusion;

/// The list of broadcast servers, each coloured by the outcome of its last push.
class TPageServeursDiffusion : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageServeursDiffusion(TServiceDiffusion& diffusion);

private:
    void Afficher(int index);
    // Returns false, with the server left unchanged, when the address is missing.
    bool Valider(int index);
    void Decorer(int index, QListWidgetItem& ligne) const;
    void AfficherRetour(int index);
    void SuivreType();

    TServiceDiffusion& m_diffusion;
    QComboBox* m_type;
    QCheckBox* m_actif;
    TChampAdresse* m_adresse;
    QLabel* m_libelleMontage;
    QLineEdit* m_montage;
    QLineEdit* m_login;
    QLineEdit* m_passe;
    QComboBox* m_encodage;
    QPlainTextEdit* m_retour;
    TEditeurListe* m_editeur;
};
