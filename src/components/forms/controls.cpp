/*
 * Builds the controls that pages lay out: one template makes and names a control, a second ties
 * its text to a caption, and the richer factories call the simpler ones before changing what
 * differs. Captions go through `TLibelle::Suivre` with the control itself as context, so a
 * callback does not outlive the pointer it captures. `TSocleBouton` follows the language by
 * itself, because its caption can be replaced. The single-line edits share one validator, and the
 * helpers for lists, tips and enabling work on controls that already exist.
 */
#include "components/forms/controls.h"

#include "components/look/look.h"
#include "core/text/text.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace {

template <class TControle>
TControle* Creer(QAnyStringView nom)
{
    auto* controle = new TControle;
    controle->setObjectName(nom);
    return controle;
}

// An empty caption subscribes to nothing and leaves the text unset, for the page to write.
template <class TControle>
TControle* Creer(QAnyStringView nom, const TLibelle& libelle)
{
    auto* controle = Creer<TControle>(nom);
    libelle.Suivre(controle, [controle](const QString& texte) { controle->setText(texte.trimmed()); });
    return controle;
}

} // namespace

// The callback reads `m_libelle` at each change of language, so a caption replaced later needs no
// new subscription and the old one cannot come back.
TSocleBouton::TSocleBouton(QAnyStringView nom, const TLibelle& libelle, QAnyStringView icone) : m_libelle(libelle)
{
    setObjectName(nom);
    // Must come before `DefinirIcone`: this size stands when the icon offers none of its own.
    setIconSize({16, 16});
    DefinirIcone(icone);
    SuivreLangue(this, [this] { AfficherLibelle(); });
}

void TSocleBouton::DefinirIcone(QAnyStringView icone)
{
    setIcon(Icone(icone));
    if (const QList<QSize> tailles = icon().availableSizes(); !tailles.isEmpty()) setIconSize(tailles.first());
}

void TSocleBouton::DefinirLibelle(const TLibelle& libelle)
{
    m_libelle = libelle;
    AfficherLibelle();
}

void TSocleBouton::AfficherLibelle()
{
    // An empty caption writes nothing, so the text already shown stays.
    if (m_libelle) setText(m_libelle.Valeur().trimmed());
}

TSocleBouton* CreerBouton(QAnyStringView nom, const TLibelle& libelle, QAnyStringView icone, TActionControle action)
{
    auto* bouton = new TSocleBouton(nom, libelle, icone);
    // An empty `std::function` throws when called, so it is not connected.
    if (action) QObject::connect(bouton, &QPushButton::clicked, bouton, std::move(action));
    return bouton;
}

TSocleBouton* CreerBoutonIcone(QAnyStringView nom, QAnyStringView icone, const TLibelle& bulle, TActionControle action)
{
    TSocleBouton* bouton = AvecBulle(CreerBouton(nom, {}, icone, std::move(action)), bulle);
    bouton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The button has no text of its own, so the tip also names it for assistive tools.
    bulle.Suivre(bouton, [bouton](const QString& texte) { bouton->setAccessibleName(SansRaccourci(texte)); });
    return bouton;
}

QAction* AjouterAction(QMenu* menu, QAnyStringView nom, const TLibelle& libelle, QAnyStringView icone,
                       TActionControle action)
{
    QAction* entree = menu->addAction(Icone(icone), QString());
    entree->setObjectName(nom);
    libelle.Suivre(entree, [entree](const QString& texte) { entree->setText(texte); });
    if (action) QObject::connect(entree, &QAction::triggered, entree, std::move(action));
    return entree;
}

QLabel* CreerEtiquette(QAnyStringView nom, const TLibelle& libelle)
{
    auto* etiquette = Creer<QLabel>(nom, libelle);
    // By default a label guesses the format, and would render a text that looks like markup.
    etiquette->setTextFormat(Qt::PlainText);
    return etiquette;
}

QLabel* CreerNote(QAnyStringView nom, const TLibelle& libelle)
{
    QLabel* note = CreerEtiquette(nom, libelle);
    note->setWordWrap(true);
    // The policy is copied and changed, not built anew: word wrap has just marked it as
    // height-for-width, and a new one would lose that.
    QSizePolicy politique = note->sizePolicy();
    politique.setHorizontalPolicy(QSizePolicy::Expanding);
    note->setSizePolicy(politique);
    Colorer(note, TTon::Discret);
    return note;
}

QLabel* CreerImage(QAnyStringView nom, QAnyStringView icone)
{
    auto* image = Creer<QLabel>(nom);
    const QIcon dessin = Icone(icone);
    // `value(0)` gives an invalid size when the icon has none, where `first()` requires a list
    // that is not empty.
    image->setPixmap(dessin.pixmap(dessin.availableSizes().value(0)));
    return image;
}

QCheckBox* CreerCase(QAnyStringView nom, const TLibelle& libelle)
{
    return Creer<QCheckBox>(nom, libelle);
}

QRadioButton* CreerRadio(QAnyStringView nom, const TLibelle& libelle)
{
    return Creer<QRadioButton>(nom, libelle);
}

// `radios` must not be empty. The group is a child of the first radio and goes with it; ids are
// positions in the list, so three radios get 0, 1 and 2.
QButtonGroup* GrouperRadios(const QList<QAbstractButton*>& radios)
{
    auto* groupe = new QButtonGroup(radios.first());
    for (int i = 0; i < radios.size(); ++i)
        groupe->addButton(radios[i], i);
    if (!groupe->checkedButton()) radios.first()->setChecked(true);
    return groupe;
}

// Rewrites the text in place before the field's own rule sees it, so `ValiderLigne` can count on
// the cleaning having been done. Tabs and line breaks are control characters; a text without any
// such sign goes through as typed. The caret is handed over because the rewriting may shift it.
QValidator::State TValidateurLigne::validate(QString& texte, int& curseur) const
{
    if (std::ranges::any_of(texte, [](QChar c) {
            return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                   c.category() == QChar::Separator_Paragraph;
        }))
        texte = SurUneLigne(texte, &curseur);
    return ValiderLigne(texte, curseur);
}

QValidator::State TValidateurLigne::ValiderLigne(QString&, int&) const
{
    return Acceptable;
}

void GarderSurUneLigne(QLineEdit* saisie)
{
    // An edit does not own its validator; the parent given here is what frees it.
    saisie->setValidator(new TValidateurLigne(saisie));
}

QLineEdit* CreerSaisie(QAnyStringView nom, int longueurMax)
{
    auto* saisie = Creer<QLineEdit>(nom);
    saisie->setMaxLength(longueurMax);
    GarderSurUneLigne(saisie);
    return saisie;
}

QLineEdit* CreerSaisieSecrete(QAnyStringView nom, int longueurMax)
{
    QLineEdit* saisie = CreerSaisie(nom, longueurMax);
    saisie->setEchoMode(QLineEdit::Password);
    return saisie;
}

QLineEdit* CreerAfficheur(QAnyStringView nom)
{
    QLineEdit* afficheur = CreerSaisie(nom);
    afficheur->setReadOnly(true);
    // Setting a text leaves the caret at its end, which would show the tail of a long value.
    QObject::connect(afficheur, &QLineEdit::textChanged, afficheur, [afficheur] { afficheur->setCursorPosition(0); });
    return afficheur;
}

QPlainTextEdit* CreerMemo(QAnyStringView nom, int lignes)
{
    auto* memo = Creer<QPlainTextEdit>(nom);
    memo->setTabChangesFocus(true);
    if (lignes > 0) {
        // With a line spacing of 16, three lines give 16 * 3 + 14 = 62 pixels. The font is read
        // once, here.
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lignes + 14);
        memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    return memo;
}

namespace {

/// A spin box refuses the digit that would take it past its maximum, and so turns 70000 into 7000.
class TCompteurPlafonne : public QSpinBox
{
protected:
    QValidator::State validate(QString& texte, int& curseur) const override
    {
        // An empty text has to be excluded: `all_of` is true of it and it reads as no number, so
        // clearing the field would jump to the maximum.
        const bool chiffres =
            !texte.isEmpty() && std::ranges::all_of(texte, [](QChar signe) { return signe >= u'0' && signe <= u'9'; });
        bool lisible = false;
        // The conversion sets `lisible` before the right side of `||` reads it. A number too long
        // for 64 bits is unreadable and counts as past the maximum. With a maximum of 65535, 70000
        // becomes 65535.
        if (chiffres && (texte.toULongLong(&lisible) > static_cast<qulonglong>(maximum()) || !lisible)) {
            texte = QString::number(maximum());
            curseur = static_cast<int>(texte.size());
            return QValidator::Acceptable;
        }
        return QSpinBox::validate(texte, curseur);
    }
};

template <class TCompteur>
QSpinBox* PreparerCompteur(QAnyStringView nom, int minimum, int maximum)
{
    auto* compteur = Creer<TCompteur>(nom);
    compteur->setRange(minimum, maximum);
    compteur->setAccelerated(true);
    // A value left below the range goes to the nearest bound, not back to the previous value: in
    // 10 to 99, a 5 becomes 10.
    compteur->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    compteur->setMinimumWidth(68);
    return compteur;
}

} // namespace

QSpinBox* CreerCompteur(QAnyStringView nom, int minimum, int maximum)
{
    return PreparerCompteur<QSpinBox>(nom, minimum, maximum);
}

QSpinBox* CreerCompteurPlafonne(QAnyStringView nom, int minimum, int maximum)
{
    return PreparerCompteur<TCompteurPlafonne>(nom, minimum, maximum);
}

QSlider* CreerCurseur(QAnyStringView nom, int minimum, int maximum)
{
    auto* curseur = Creer<QSlider>(nom);
    curseur->setOrientation(Qt::Horizontal);
    curseur->setRange(minimum, maximum);
    return curseur;
}

QComboBox* CreerListe(QAnyStringView nom, const QList<TLibelle>& elements)
{
    auto* liste = Creer<QComboBox>(nom);
    liste->setItemDelegate(new QStyledItemDelegate(liste));
    liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    liste->setMaxVisibleItems(20);
    for (int i = 0; i < elements.size(); ++i) {
        // The row must exist first, since `Suivre` writes its text at once. The callback keeps the
        // row number, so inserting or removing rows ahead of it would send the text to the wrong
        // item.
        liste->addItem(QString());
        elements[i].Suivre(liste, [liste, i](const QString& texte) { liste->setItemText(i, texte); });
    }
    return liste;
}

void RemplirListe(QComboBox* liste, const QStringList& elements)
{
    const QSignalBlocker silence(liste);
    // No selection (-1) counts as the first item. From index 4, three new items select 2, and an
    // empty list gives -1.
    const int index = std::max(liste->currentIndex(), 0);
    liste->clear();
    liste->addItems(elements);
    liste->setCurrentIndex(std::min(index, liste->count() - 1));
}

// The list must already be editable, or `lineEdit()` is null, and have its final model, since the
// connections are made to the present one.
void MontrerNomsEntiers(QComboBox* liste)
{
    QObject::connect(liste, &QComboBox::editTextChanged, liste, &QWidget::setToolTip);
    // A name chosen in the list shows from its first letter too.
    QObject::connect(liste, &QComboBox::activated, liste, [liste] { liste->lineEdit()->setCursorPosition(0); });
    // Runs on changes of the model, not at once, so this belongs before the list is filled. The
    // scroll bar and both frame edges are added to the longest name so that they do not cover it.
    const auto elargir = [liste] {
        QAbstractItemView* vue = liste->view();
        const QStyle* style = vue->style();
        vue->setMinimumWidth(vue->sizeHintForColumn(0) + style->pixelMetric(QStyle::PM_ScrollBarExtent) +
                             2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    };
    const QAbstractItemModel* modele = liste->model();
    QObject::connect(modele, &QAbstractItemModel::rowsInserted, liste, elargir);
    QObject::connect(modele, &QAbstractItemModel::rowsRemoved, liste, elargir);
    QObject::connect(modele, &QAbstractItemModel::modelReset, liste, elargir);
    QObject::connect(modele, &QAbstractItemModel::dataChanged, liste, elargir);
}

void AfficherNom(QComboBox* liste, const QString& nom)
{
    liste->setEditText(nom);
    // A name longer than the edit goes on past its right edge.
    liste->lineEdit()->setCursorPosition(0);
    // Set here too, because `editTextChanged` stays silent when the text is the same or the list's
    // signals are blocked.
    liste->setToolTip(nom);
}

// The view does not take ownership of `modele`, which the caller must keep alive.
QTableView* CreerGrille(QAnyStringView nom, QAbstractItemModel* modele)
{
    auto* grille = Creer<QTableView>(nom);
    grille->setModel(modele);
    grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    grille->setSelectionMode(QAbstractItemView::SingleSelection);
    grille->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab then leaves the grid for the next control instead of walking through the cells.
    grille->setTabKeyNavigation(false);
    grille->setWordWrap(false);
    grille->verticalHeader()->hide();
    grille->verticalHeader()->setDefaultSectionSize(grille->fontMetrics().height() + 8);
    grille->horizontalHeader()->setStretchLastSection(true);
    grille->horizontalHeader()->setHighlightSections(false);
    return grille;
}

void DefinirBulle(QWidget* controle, const TLibelle& bulle)
{
    // The shortcut is handled on the raw text, before `TexteDeBulle` escapes "&" into "&amp;".
    bulle.Suivre(controle,
                 [controle](const QString& texte) { controle->setToolTip(TexteDeBulle(SansRaccourci(texte))); });
}

QString TexteDeBulle(const QString& texte)
{
    // An empty tip must stay empty: wrapped in a paragraph it would no longer count as no tip.
    if (texte.isEmpty()) return {};
    // Up to 80 characters the text keeps its own lines; from 81 on, long lines may wrap as well.
    const QString blancs = texte.size() > 80 ? u"pre-wrap"_s : u"pre"_s;
    // Both values go into one `arg` call, so a "%1" inside the text is left as it is.
    return u"<p style=\"white-space:%1\">%2</p>"_s.arg(blancs, texte.toHtmlEscaped());
}

void ActiverSi(QAbstractButton* condition, const QList<QWidget*>& controles)
{
    for (QWidget* controle : controles) {
        // `toggled` reports changes alone, so the starting state is set by hand. A control given
        // to two conditions follows whichever was toggled last.
        controle->setEnabled(condition->isChecked());
        QObject::connect(condition, &QAbstractButton::toggled, controle, &QWidget::setEnabled);
    }
}
