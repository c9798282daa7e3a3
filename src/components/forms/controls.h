#pragma once

#include "components/forms/caption.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QValidator>

// Controls are made without a parent: the layout that receives them gives them one. `nom` is their `objectName`, and
// their captions follow the language. Labels show plain text.

/// The push button of every page.
class TSocleBouton : public QPushButton
{
    Q_OBJECT

public:
    explicit TSocleBouton(QAnyStringView nom, const TLibelle& libelle = {}, QAnyStringView icone = {});

    void DefinirIcone(QAnyStringView icone);
    /// Replaces the caption, as a start button that turns into a stop button does.
    void DefinirLibelle(const TLibelle& libelle);

private:
    void AfficherLibelle();

    TLibelle m_libelle;
};

using TActionControle = std::function<void()>;

TSocleBouton* CreerBouton(QAnyStringView nom, const TLibelle& libelle, QAnyStringView icone = {},
                          TActionControle action = {});
/// A button that shows its icon alone, and explains itself in a tool tip.
TSocleBouton* CreerBoutonIcone(QAnyStringView nom, QAnyStringView icone, const TLibelle& bulle = {},
                               TActionControle action = {});
QAction* AjouterAction(QMenu* menu, QAnyStringView nom, const TLibelle& libelle, QAnyStringView icone = {},
                       TActionControle action = {});

/// A one-line label. Without a caption, the page writes its text.
QLabel* CreerEtiquette(QAnyStringView nom, const TLibelle& libelle = {});
/// An explanation in a quiet colour, wrapped to the width it is given.
QLabel* CreerNote(QAnyStringView nom, const TLibelle& libelle = {});
QLabel* CreerImage(QAnyStringView nom, QAnyStringView icone);

QCheckBox* CreerCase(QAnyStringView nom, const TLibelle& libelle = {});
QRadioButton* CreerRadio(QAnyStringView nom, const TLibelle& libelle = {});
/// Makes the radios exclusive among themselves, with ids from 0, and checks the first unless one is. `Lier` does it
/// too.
QButtonGroup* GrouperRadios(const QList<QAbstractButton*>& radios);

/// Keeps an edit on one line, whatever is typed, pasted or set into it (`SurUneLigne`): it then holds what it shows. A
/// field with a rule of its own derives from it and adds the rule in `ValiderLigne`.
class TValidateurLigne : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& texte, int& curseur) const final;

protected:
    virtual State ValiderLigne(QString& texte, int& curseur) const;
};

/// Gives the rule to an edit that CreerSaisie did not make, such as a combo box's.
void GarderSurUneLigne(QLineEdit* saisie);

/// Single-line edits, kept on one line.
QLineEdit* CreerSaisie(QAnyStringView nom, int longueurMax = 32767);
QLineEdit* CreerSaisieSecrete(QAnyStringView nom, int longueurMax = 32767);
/// A read-only edit, for a value of any length that the user may want to copy.
QLineEdit* CreerAfficheur(QAnyStringView nom);
/// An edit of several lines, about `lignes` high; 0 lets it take the room that is left.
QPlainTextEdit* CreerMemo(QAnyStringView nom, int lignes = 0);

/// `Lier` sets the limits of these two from the setting.
QSpinBox* CreerCompteur(QAnyStringView nom, int minimum = 0, int maximum = 99);
/// Digits typed past the maximum give the maximum at once; an empty field gives the minimum once it is left.
QSpinBox* CreerCompteurPlafonne(QAnyStringView nom, int minimum = 0, int maximum = 99);
QSlider* CreerCurseur(QAnyStringView nom, int minimum = 0, int maximum = 100);

/// A drop-down list. `elements` are its first items; the page may add others after them.
QComboBox* CreerListe(QAnyStringView nom, const QList<TLibelle>& elements = {});
/// Replaces the items, keeping the selected index as far as it can, and signals nothing.
void RemplirListe(QComboBox* liste, const QStringList& elements);
/// For an editable list of names of any length, which may be narrower than its longest: the list drops down as wide
/// as its longest name, and the name in the edit shows from its first letter once chosen, and whole in its tip.
void MontrerNomsEntiers(QComboBox* liste);
/// Puts a name in the edit of such a list, shown from its first letter.
void AfficherNom(QComboBox* liste, const QString& nom);

/// Shown in the language's date pattern, with a calendar; today at first.
QDateEdit* CreerDate(QAnyStringView nom);
QTimeEdit* CreerHeure(QAnyStringView nom, bool avecSecondes = false);

/// A grid of whole-row selection, without row headers, whose last column takes the room that is left.
QTableView* CreerGrille(QAnyStringView nom, QAbstractItemModel* modele);

void DefinirBulle(QWidget* controle, const TLibelle& bulle);
/// Any text, as a tool tip that shows it as it is.
QString TexteDeBulle(const QString& texte);

/// Gives a control its tool tip and hands it back.
template <std::derived_from<QWidget> TControle>
TControle* AvecBulle(TControle* controle, const TLibelle& bulle)
{
    DefinirBulle(controle, bulle);
    return controle;
}

/// Keeps the controls enabled exactly while `condition` is checked.
void ActiverSi(QAbstractButton* condition, const QList<QWidget*>& controles);
