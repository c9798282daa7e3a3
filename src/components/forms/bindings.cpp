/*
 * Ties controls to settings in both directions through one template, Relier. It copies the setting
 * into the control, then connects the setting's change signal to the showing action and the
 * control's signal to the storing one. The overloads supply these two actions, and some prepare
 * the control first, with a range or a radio group. SuivreReglages is the one-way counterpart, for
 * code that only reacts to settings.
 */
#include "components/forms/bindings.h"

#include <QScopedValueRollback>

namespace {

/// Neither direction echoes into the other: a setting that trims its text must not eat the space just typed, and a
/// control that cannot show a value must not overwrite it.
template <class TControle, class TSignal>
TControle* Relier(TControle* controle, TSignal signal, TReglage& reglage, TActionControle afficher,
                  TActionControle reprendre)
{
    // Both wrappers share this flag, which lives as long as either connection. While one direction
    // runs, the other returns at once; the rollback clears the flag even after an exception.
    const auto seul = [occupe = std::make_shared<bool>(false)](TActionControle sens) {
        return [occupe, sens = std::move(sens)] {
            if (*occupe) return;
            const QScopedValueRollback garde(*occupe, true);
            sens();
        };
    };
    // Runs before the connections exist, so nothing is stored back: a spin box limited to 100
    // shows 150 as 100, and the setting stays 150. It must also precede the move of `afficher`
    // below.
    afficher();
    QObject::connect(&reglage, &TReglage::Change, controle, seul(std::move(afficher)));
    // With the setting as context, the connection ends when either the control or the setting is
    // destroyed.
    QObject::connect(controle, signal, &reglage, seul(std::move(reprendre)));
    return controle;
}

template <class TControle>
TControle* LierCoche(TControle* coche, TReglageBooleen& reglage)
{
    // Must precede Relier: setChecked does nothing on a button that is not checkable.
    coche->setCheckable(true);
    return Relier(
        coche, &TControle::toggled, reglage, [coche, &reglage] { coche->setChecked(reglage.Valeur()); },
        [coche, &reglage] { reglage.Definir(coche->isChecked()); });
}

template <class TControle>
TControle* LierNombre(TControle* nombre, TReglageEntier& reglage)
{
    // A setting without an upper limit leaves the control its own range. The range must be set
    // before Relier, since setValue clamps: in a spin box's default 0 to 99, a value of 250 would
    // show as 99.
    if (reglage.Maximum() != TReglageEntier::SansLimites.Maximum)
        nombre->setRange(reglage.Minimum(), reglage.Maximum());
    return Relier(
        nombre, &TControle::valueChanged, reglage, [nombre, &reglage] { nombre->setValue(reglage.Valeur()); },
        [nombre, &reglage] { reglage.Definir(nombre->value()); });
}

} // namespace

QCheckBox* Lier(QCheckBox* coche, TReglageBooleen& reglage)
{
    return LierCoche(coche, reglage);
}

TCheckGroupBox* Lier(TCheckGroupBox* groupe, TReglageBooleen& reglage)
{
    return LierCoche(groupe, reglage);
}

TSocleBouton* Lier(TSocleBouton* bouton, TReglageBooleen& reglage)
{
    return LierCoche(bouton, reglage);
}

QAction* Lier(QAction* action, TReglageBooleen& reglage)
{
    return LierCoche(action, reglage);
}

void Lier(QAbstractButton* siVrai, QAbstractButton* siFaux, TReglageBooleen& reglage)
{
    // Only siVrai is watched below, so the group is what makes a click on siFaux reach the
    // setting, by unchecking siVrai.
    GrouperRadios({siVrai, siFaux});
    Relier(
        siVrai, &QAbstractButton::toggled, reglage,
        [siVrai, siFaux, &reglage] { (reglage.Valeur() ? siVrai : siFaux)->setChecked(true); },
        [siVrai, &reglage] { reglage.Definir(siVrai->isChecked()); });
}

void Lier(const QList<QAbstractButton*>& radios, TReglageEntier& reglage)
{
    // Showing reads the value as a position in `radios`, storing writes the group's id: the ids
    // must number the list from 0. With three radios a value of 5 checks the first, and the flag
    // keeps the 5 in the setting.
    QButtonGroup* groupe = GrouperRadios(radios);
    Relier(
        groupe, &QButtonGroup::idToggled, reglage,
        [radios, &reglage] { radios.value(reglage.Valeur(), radios.first())->setChecked(true); },
        [groupe, &reglage] { reglage.Definir(groupe->checkedId()); });
}

QSpinBox* Lier(QSpinBox* compteur, TReglageEntier& reglage)
{
    return LierNombre(compteur, reglage);
}

QSlider* Lier(QSlider* curseur, TReglageEntier& reglage)
{
    return LierNombre(curseur, reglage);
}

QComboBox* Lier(QComboBox* liste, TReglageEntier& reglage)
{
    // With three entries, 7 shows the last and -2 the first, while the setting keeps its value. An
    // empty list gives -1, no selection.
    return Relier(
        liste, &QComboBox::currentIndexChanged, reglage,
        [liste, &reglage] { liste->setCurrentIndex(std::min(std::max(reglage.Valeur(), 0), liste->count() - 1)); },
        [liste, &reglage] {
            // Clearing a list sends -1, which must not replace the stored rank.
            if (liste->currentIndex() >= 0) reglage.Definir(liste->currentIndex());
        });
}

QLineEdit* Lier(QLineEdit* saisie, TReglageTexte& reglage)
{
    return Relier(
        saisie, &QLineEdit::textChanged, reglage,
        [saisie, &reglage] {
            // A stored text that is longer than the edit allows would be cut for good at the first key.
            saisie->setMaxLength(std::max(saisie->maxLength(), static_cast<int>(reglage.Valeur().size())));
            saisie->setText(reglage.Valeur());
            // setText leaves the cursor at the end, which would show the tail of a long text. The
            // flag keeps this from moving the cursor while the user types.
            saisie->setCursorPosition(0);
        },
        [saisie, &reglage] { reglage.Definir(saisie->text()); });
}

QPlainTextEdit* Lier(QPlainTextEdit* memo, TReglageTexte& reglage)
{
    // setPlainText resets the cursor and the undo history; the flag prevents that at each key
    // typed.
    return Relier(
        memo, &QPlainTextEdit::textChanged, reglage, [memo, &reglage] { memo->setPlainText(reglage.Valeur()); },
        [memo, &reglage] { reglage.Definir(memo->toPlainText()); });
}

QDateEdit* Lier(QDateEdit* date, TReglageDate& reglage)
{
    // The time is read from the setting when the day changes, not when the control is bound, so an
    // hour edited meanwhile is kept: Monday 18:30 moved to Tuesday gives Tuesday 18:30.
    return Relier(
        date, &QDateEdit::dateChanged, reglage, [date, &reglage] { date->setDate(JourDe(reglage.Valeur())); },
        [date, &reglage] { reglage.Definir(ComposerDate(date->date(), HeureDe(reglage.Valeur()))); });
}

QTimeEdit* Lier(QTimeEdit* heure, TReglageDate& reglage)
{
    return Relier(
        heure, &QTimeEdit::timeChanged, reglage, [heure, &reglage] { heure->setTime(HeureDe(reglage.Valeur())); },
        [heure, &reglage] { reglage.Definir(ComposerDate(JourDe(reglage.Valeur()), heure->time())); });
}

TChoixPeriode* Lier(TChoixPeriode* periode, TReglageDate& debut, TReglageDate& fin)
{
    // Each end has two controls on one setting, each with its own flag, so an edit in one also
    // refreshes the other.
    Lier(periode->DateDebut(), debut);
    Lier(periode->HeureDebut(), debut);
    Lier(periode->DateFin(), fin);
    Lier(periode->HeureFin(), fin);
    return periode;
}

TBoutonCouleur* Lier(TBoutonCouleur* bouton, TReglageCouleur& reglage)
{
    // rgb() sets the alpha byte to 255, and the mask removes it: opaque red, 0xffff0000, is stored
    // as 0xff0000.
    return Relier(
        bouton, &TBoutonCouleur::Change, reglage,
        [bouton, &reglage] { bouton->DefinirCouleur(QColor::fromRgb(reglage.Valeur())); },
        [bouton, &reglage] { reglage.Definir(bouton->Couleur().rgb() & RGB_MASK); });
}

void SuivreReglages(QObject* contexte, std::initializer_list<const TReglage*> reglages, TActionControle actualiser)
{
    // Each connection takes a copy, so the move has to wait until after the loop. No flag guards
    // these calls: an `actualiser` that changes a watched setting can be called again from within
    // itself.
    for (const TReglage* reglage : reglages)
        QObject::connect(reglage, &TReglage::Change, contexte, actualiser);
    SuivreLangue(contexte, std::move(actualiser));
}
