#pragma once

#include "components/forms/caption.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>

/// Empty room that pushes its neighbours apart.
inline constexpr struct TRessort
{
} Ressort;

/// One place of a layout: a control, a layout, a `Ressort`, or a caption, which becomes a label.
struct TPlace
{
    TPlace(QWidget* controle) : Controle(controle) {}
    TPlace(QLayout* disposition) : Disposition(disposition) {}
    TPlace(TRessort) : Poids(1) {}
    TPlace(const TLibelle& libelle);
    TPlace(Msg message) : TPlace(TLibelle(message)) {}
    TPlace(const QString& texte) : TPlace(TLibelle(texte)) {}

    QWidget* Controle = nullptr;
    QLayout* Disposition = nullptr;
    int Poids = 0;
    bool Legende = false;
};

using TPlaces = std::initializer_list<TPlace>;

/// Gives a place a share of the spare room. Lists, memos and page controls take it without being asked.
TPlace Etirer(TPlace place, int poids = 1);
/// Sets a place in from the left, under the check box or the radio that it depends on.
QLayout* EnRetrait(TPlace place);

/// Top to bottom, each at full width; packed at the top unless one of them stretches.
QBoxLayout* EnColonne(TPlaces places);
/// Left to right; packed at the left unless one of them stretches. A caption is greyed with the control that follows
/// it, or else with the one before it.
QBoxLayout* EnLigne(TPlaces places);
/// Side by side, in equal widths.
QBoxLayout* CoteACote(TPlaces places);
/// In rows of `colonnes` equal cells.
QGridLayout* EnGrille(int colonnes, TPlaces places);

/// {caption or check box, field}, or {one place} across both columns.
struct TLigneFormulaire
{
    TLigneFormulaire(TPlace champ) : Champ(champ) {}
    TLigneFormulaire(TPlace titre, TPlace champ) : Titre(titre), Champ(champ) {}

    std::optional<TPlace> Titre;
    TPlace Champ;
};

/// Captions in one column, fields in the other. A caption is greyed and hidden with its field.
QFormLayout* EnFormulaire(std::initializer_list<TLigneFormulaire> lignes);

/// A titled card around a column.
QGroupBox* CreerGroupe(QAnyStringView nom, const TLibelle& titre, TPlaces places);
/// A column as one control, to enable, hide or stack as a whole.
QWidget* CreerPanneau(QAnyStringView nom, TPlaces places);

/// A group whose title is a check box.
class TCheckGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    enum class TContenu { SuitLaCase, ToujoursActif };

    TCheckGroupBox(QAnyStringView nom, const TLibelle& titre, TPlaces places, TContenu contenu = TContenu::SuitLaCase);

protected:
    bool event(QEvent* evenement) override;

private:
    void MaintenirActif();

    QWidget* m_panneau;
    TContenu m_contenu;
};
