#pragma once

#include "components/look/colours.h"

#include <QIcon>
#include <QWidget>

/// Gives the whole application its look. Call it at start, and again whenever the user changes the window colour.
void AppliquerApparence(const QColor& couleurFenetre = CouleurFenetreDefaut);

/// The colours in force, for whoever paints by hand.
const TNuancier& Nuancier();

/// A picture of resources/icons, by its name without extension. An empty name gives no icon.
QIcon Icone(QAnyStringView nom);

enum class TTon { Normal, Discret, Succes, Avertissement, Erreur };

QColor CouleurDuTon(TTon ton);

/// Colours the text of a label, an edit or a button. It still turns grey when disabled.
void Colorer(QWidget* controle, TTon ton);

/// Makes a control's text bold, and `echelle` times as large.
void MettreEnValeur(QWidget* controle, double echelle = 1);

QFont PoliceFixe();

/// A strip in the window colour, such as the bottom bar. The text of its labels stays readable on it.
class TBandeau : public QWidget
{
public:
    explicit TBandeau(QWidget* parent = nullptr);

protected:
    bool event(QEvent* evenement) override;

private:
    void SuivreCouleur();
};
