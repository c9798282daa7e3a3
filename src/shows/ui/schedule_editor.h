#pragma once

#include "components/page.h"

#include <array>

class TPlanning;

/// Creates, renames and deletes the items of a weekly schedule, and sets their days and hours.
class TEditeurPlanning : public TFondPage
{
    Q_OBJECT

public:
    struct TAspect
    {
        QString NomPage;
        QString NomListe;
        /// Begins the names of the other controls.
        QString Prefixe;
        Msg QuestionSuppression;
        bool Trie = false;
    };

    /// `options` goes under the days, and is enabled with them.
    TEditeurPlanning(TPlanning& planning, const TAspect& aspect, QWidget* options = nullptr);

    /// The item whose days are shown. It stays while a new name is being typed.
    std::optional<int> Index() const { return m_index; }
    void Afficher(int index);
    /// Does nothing when no item is on air.
    void AfficherEnCours();
    /// Makes one day's range (0 for Monday) read-only, and frees the others.
    void Verrouiller(std::optional<int> jour);

signals:
    void ElementAffiche();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QGridLayout* CreerSemaine(const QString& prefixe);
    void RemplirNoms();
    void SuivreNom();
    void Remplir(std::optional<int> index);
    void Programmer(int jour);
    void Ajouter();
    void Renommer();
    void Supprimer();
    QString NomSaisi() const;

    TPlanning& m_planning;
    TAspect m_aspect;
    QComboBox* m_noms;
    TSocleBouton* m_ajouter;
    TSocleBouton* m_renommer;
    TSocleBouton* m_supprimer;
    std::array<QCheckBox*, 7> m_jours{};
    std::array<QLineEdit*, 7> m_plages{};
    QLabel* m_verdict;
    QWidget* m_panneau;
    std::optional<int> m_index;
};
