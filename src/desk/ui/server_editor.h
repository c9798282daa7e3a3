#pragma once

#include "components/page.h"
#include "desk/server_list.h"

class TMoniteurAntenne;

/// Chooses the server that the monitor follows, and edits the list. Nothing is saved but by its buttons.
class TEditeurServeur : public QWidget
{
    Q_OBJECT

public:
    TEditeurServeur(TListeServeursAnimateur& liste, TMoniteurAntenne& moniteur);

    /// Loads the list and follows its preferred server.
    void Demarrer();

private:
    void Disposer();
    void Relier();

    void AdresseChange();
    void GenreChange();
    void ReglageChange();
    void AjouterClick();
    void SupprimerClick();
    void ValiderClick();

    void AfficherListe();
    void ChoisirServeur(QString adresse);
    void AfficherServeur();
    void AfficherGenre();
    TGenreServeur GenreChoisi() const;

    TListeServeursAnimateur& m_liste;
    TMoniteurAntenne& m_moniteur;
    /// Nothing while the address typed is not in the list.
    std::optional<TServeurAnimateur> m_courant;

    QComboBox* m_adresse;
    TSocleBouton* m_ajouter;
    TSocleBouton* m_supprimer;
    QComboBox* m_genre;
    QLabel* m_labelMontage;
    QLineEdit* m_montage;
    QLineEdit* m_identifiant;
    QLineEdit* m_motDePasse;
    QSpinBox* m_delai;
    QLabel* m_labelSecondes;
    QCheckBox* m_prefere;
    TSocleBouton* m_valider;
};
