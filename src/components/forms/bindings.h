#pragma once

#include "components/controls/fields.h"
#include "components/controls/schedule_pickers.h"
#include "components/forms/controls.h"
#include "components/forms/layouts.h"
#include "core/settings/setting.h"

// `Lier` shows a setting in a control and keeps the two equal, whichever changes. It hands the control back, so that
// one expression makes, binds and places it.

QCheckBox* Lier(QCheckBox* coche, TReglageBooleen& reglage);
TCheckGroupBox* Lier(TCheckGroupBox* groupe, TReglageBooleen& reglage);
/// A button that stays down.
TSocleBouton* Lier(TSocleBouton* bouton, TReglageBooleen& reglage);
QAction* Lier(QAction* action, TReglageBooleen& reglage);
void Lier(QAbstractButton* siVrai, QAbstractButton* siFaux, TReglageBooleen& reglage);
/// The value is the rank of the checked radio; any other value checks the first.
void Lier(const QList<QAbstractButton*>& radios, TReglageEntier& reglage);

QSpinBox* Lier(QSpinBox* compteur, TReglageEntier& reglage);
QSlider* Lier(QSlider* curseur, TReglageEntier& reglage);
/// The value is the index. Fill the list first, and refill it with `RemplirListe`.
QComboBox* Lier(QComboBox* liste, TReglageEntier& reglage);

QLineEdit* Lier(QLineEdit* saisie, TReglageTexte& reglage);
QPlainTextEdit* Lier(QPlainTextEdit* memo, TReglageTexte& reglage);
template <std::derived_from<TChampSaisie> TChamp>
TChamp* Lier(TChamp* champ, TReglageTexte& reglage)
{
    Lier(champ->Saisie(), reglage);
    return champ;
}

/// Each edits its own half of the value, so a date and a time may share one setting.
QDateEdit* Lier(QDateEdit* date, TReglageDate& reglage);
QTimeEdit* Lier(QTimeEdit* heure, TReglageDate& reglage);
TChoixPeriode* Lier(TChoixPeriode* periode, TReglageDate& debut, TReglageDate& fin);

TBoutonCouleur* Lier(TBoutonCouleur* bouton, TReglageCouleur& reglage);

/// Runs `actualiser` now, and again whenever one of the settings or the language changes.
void SuivreReglages(QObject* contexte, std::initializer_list<const TReglage*> reglages, TActionControle actualiser);
