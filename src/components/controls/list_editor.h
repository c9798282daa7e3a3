#pragma once

#include "components/forms/controls.h"
#include "components/forms/layouts.h"

#include <QListWidget>

/// What a list editor needs of its feature. A function that stores throws `EErreur` when it cannot, and leaves the list
/// as it was; the editor tells the user.
struct TActionsListe
{
    /// One line per entry.
    std::function<QStringList()> Lignes;
    /// Fills the fields from an entry; empties them for -1.
    std::function<void(int)> Afficher;
    /// Takes the fields into the entry and stores it. False, after saying why, when it refuses them.
    std::function<bool(int)> Valider;
    /// Appends an entry with default values and stores it.
    std::function<void()> Ajouter;
    /// The user has confirmed.
    std::function<void(int)> Supprimer;

    /// Optional: appends a copy of the entry and stores it. Brings a "Dupliquer" button.
    std::function<void(int)> Dupliquer;
    /// Optional: the colour, font or icon of a line.
    std::function<void(int, QListWidgetItem&)> Decorer;
    /// Optional: what the question about pending edits calls an entry, when not its line.
    std::function<QString(int)> Cle;
    Msg Question = Msg::QuestionEnregistrerDonnees;
    Msg QuestionSuppression = Msg::QuestionSupprimerLigne;
    int Maximum = std::numeric_limits<int>::max();
};

/// A list with Ajouter and Supprimer, beside the fields of one entry with Valider. Any edit of a field turns Valider
/// red, and the user is asked before such edits are left. Its controls are named `prefixe` + "Liste", "Ajouter",
/// "Supprimer", "Dupliquer", "Valider" and "Panel".
class TEditeurListe : public QWidget
{
    Q_OBJECT

public:
    /// Calls none of the actions yet: call `Recharger` once the page is built, and when the list has been loaded.
    TEditeurListe(QAnyStringView prefixe, TPlaces champs, TActionsListe actions);

    /// Reads the lines again and shows an entry, or the nearest one. Pending edits are dropped.
    void Recharger(int index = 0);
    /// Reads the lines and their looks again; the fields stay as they are.
    void ActualiserLignes();
    /// Shows an entry as a click does. False when the user or a refusal keeps the pending edits.
    bool SelectionnerElementListe(int index);

    /// The entry shown; -1 when there is none.
    int Index() const { return m_index; }
    bool EstModifie() const { return m_modifie; }
    /// For an edit that is not made in one of Qt's input controls.
    void MarquerModifie();
    /// Changes fields without that counting as an edit.
    void SansMarquer(const TActionControle& changement);
    bool Valider();
    /// Asks whether to save pending edits, if there are any. False when the user cancels or they are refused.
    bool ProposerEnregistrement();

    QListWidget* Liste() const { return m_liste; }
    TSocleBouton* BoutonSupprimer() const { return m_supprimer; }

signals:
    void ElementAffiche(int index);

private:
    void SurveillerChamps();
    void SuivreSelection();
    void Afficher(int index);
    void Marquer(bool modifie);
    void Agrandir(const TActionControle& ajout);
    void Supprimer();

    TActionsListe m_actions;
    QListWidget* m_liste;
    TSocleBouton* m_ajouter;
    TSocleBouton* m_supprimer;
    TSocleBouton* m_dupliquer = nullptr;
    TSocleBouton* m_valider;
    QWidget* m_panneau;
    int m_index = -1;
    bool m_modifie = false;
    bool m_remplissage = false;
};
