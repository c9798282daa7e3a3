#pragma once

#include "components/forms/controls.h"

/// A list of named things whose edit also takes a new name, to add or to rename with. Its buttons add "_Ajouter",
/// "_Renommer" and "_Supprimer" to `prefixe`.
class TChoixNomme : public QWidget
{
    Q_OBJECT

public:
    struct TElement
    {
        int ID = 0;
        QString Nom;
        QColor Couleur;
    };

    /// These store, or throw EErreur.
    struct TActions
    {
        /// Returns the new id.
        std::function<int(const QString&)> Ajouter;
        std::function<void(int, const QString&)> Renommer;
        std::function<void(int)> Supprimer;
        std::function<QList<TElement>()> Elements;
        Msg QuestionSupprimer;
        /// Optional: a first entry, of id 0, that stands for none. Typing a "*" chooses it.
        TLibelle Aucun;
    };

    TChoixNomme(const QString& nom, const QString& prefixe, TActions actions);

    /// The element last chosen, even while another name is being typed.
    std::optional<int> ID() const { return m_id; }
    /// The edit holds that element's name.
    bool EstChoisi() const { return m_id && Chercher() >= 0; }
    /// Reads the list again and shows that element, or else the first. It signals nothing.
    void Montrer(std::optional<int> id);

signals:
    /// The choice, or the edit's text, changed other than through Montrer.
    void Change();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QString Saisie() const;
    int Chercher() const;
    void Remplir();
    void ActualiserCouleurs();
    void SuivreSaisie();
    void ActualiserBoutons();
    void Supprimer();
    /// `action` gives the element to show afterwards.
    void Executer(const std::function<std::optional<int>()>& action);

    TActions m_actions;
    QComboBox* m_liste;
    TSocleBouton* m_ajouter;
    TSocleBouton* m_renommer;
    TSocleBouton* m_supprimer;
    std::optional<int> m_id;
};
