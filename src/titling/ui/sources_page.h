#pragma once

#include "components/page.h"
#include "titling/sources/source.h"

class QStackedWidget;
class TEditeurListe;
class TServiceSources;

/// The list of title sources, and the fields of each kind of source.
class TPageSources : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageSources(TServiceSources& sources);

private:
    /// The fields of one kind; those that it does not have are null.
    struct TChamps
    {
        TChampSaisie* Lien = nullptr;
        QLineEdit* Montage = nullptr;
        QSpinBox* Delai = nullptr;
    };

    QWidget* CreerPageFichier();
    QWidget* CreerPageServeur(TypeSource type, const QString& prefixe, const TLibelle& bulle);
    void AjouterChampsIcecast(QFormLayout* formulaire);

    void Afficher(int index);
    void ChangerType();
    void RemplirChamps(const TTitreSource& source);
    bool Valider(int index);

    void TesterOffset();
    void AfficherOffset(int idSource, int offset);
    void ActualiserTestOffset();

    TChamps& ChampsDe(TypeSource type) { return m_champs.at(static_cast<size_t>(type)); }

    TServiceSources& m_sources;
    QLineEdit* m_nom;
    QComboBox* m_type;
    QCheckBox* m_defaut;
    QStackedWidget* m_pages;
    std::array<TChamps, 5> m_champs;
    QSpinBox* m_offset;
    QLineEdit* m_tag;
    TSocleBouton* m_testOffset;
    TEditeurListe* m_editeur = nullptr;
};
