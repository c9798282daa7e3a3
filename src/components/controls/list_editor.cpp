/*
 * Keeps a list and the fields of one entry in step, with the data reached through the functions in
 * `m_actions`. Before pending edits are left for another entry, an addition or a copy,
 * `ProposerEnregistrement` asks; `Recharger` then rereads the lines, and `Afficher` fills the
 * fields and clears the pending mark. `m_index` is the entry the fields belong to, which can
 * differ for a moment from the list's current row. `m_remplissage` is set while the code itself
 * changes the list or the fields, so that their signals count neither as a choice nor as an edit.
 */
#include "components/controls/list_editor.h"

#include "components/dialogs/message_box.h"
#include "components/forms/editing.h"
#include "components/look/look.h"

#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace {

/// A line's colour tells its state, so it stays while the line is selected.
class TDelegueLigne : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& ligne) const override
    {
        QStyledItemDelegate::initStyleOption(option, ligne);
        // The base call must come first: it puts the line's own colour into the palette's text
        // role, which is copied here to the role used for selected text.
        option->palette.setBrush(QPalette::HighlightedText, option->palette.text());
    }
};

} // namespace

TEditeurListe::TEditeurListe(QAnyStringView prefixe, TPlaces champs, TActionsListe actions)
    : m_actions(std::move(actions)), m_liste(new QListWidget)
{
    const auto nom = [debut = prefixe.toString()](const char* fin) { return debut + QLatin1StringView(fin); };
    setObjectName(nom("Editeur"));
    m_liste->setObjectName(nom("Liste"));
    m_liste->setItemDelegate(new TDelegueLigne(m_liste));
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ajouter = CreerBouton(nom("Ajouter"), Msg::Ajouter, "add", [this] { Agrandir(m_actions.Ajouter); });
    m_supprimer = CreerBouton(nom("Supprimer"), Msg::Supprimer, "delete", [this] { Supprimer(); });
    m_valider = CreerBouton(nom("Valider"), Msg::Valider, "validate", [this] { Valider(); });
    QBoxLayout* boutons = CoteACote({m_ajouter, m_supprimer});
    if (m_actions.Dupliquer) {
        m_dupliquer = CreerBouton(nom("Dupliquer"), Msg::Dupliquer, "duplicate",
                                  [this] { Agrandir([this] { m_actions.Dupliquer(m_index); }); });
        boutons->addWidget(m_dupliquer, 1);
    }
    m_panneau = CreerGroupe(nom("Panel"), {}, {Etirer(EnColonne(champs)), EnLigne({Ressort, m_valider})});
    setLayout(CoteACote({EnColonne({m_liste, boutons}), Etirer(m_panneau, 2)}));

    for (QWidget* controle : std::initializer_list<QWidget*>{m_panneau, m_supprimer, m_dupliquer})
        if (controle) controle->setEnabled(false);
    // Looks for the fields inside the panel, so the panel must be built by now; fields added to it
    // later are not watched.
    SurveillerChamps();
    SuivreSelection();
    new QShortcut(QKeySequence::Delete, m_liste, m_supprimer, &QPushButton::click, Qt::WidgetShortcut);
}

void TEditeurListe::SurveillerChamps()
{
    const auto marquer = &TEditeurListe::MarquerModifie;
    for (QWidget* champ : m_panneau->findChildren<QWidget*>()) {
        if (auto* saisie = qobject_cast<QLineEdit*>(champ)) {
            // A spin box rewrites its own edit when the language changes.
            if (!saisie->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(saisie->parent()))
                connect(saisie, &QLineEdit::textChanged, this, marquer);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(champ); memo && !memo->isReadOnly())
            connect(memo, &QPlainTextEdit::textChanged, this, marquer);
        else if (auto* bouton = qobject_cast<QAbstractButton*>(champ))
            connect(bouton, &QAbstractButton::toggled, this, marquer);
        else if (auto* groupe = qobject_cast<QGroupBox*>(champ))
            connect(groupe, &QGroupBox::toggled, this, marquer);
        else if (auto* liste = qobject_cast<QComboBox*>(champ))
            connect(liste, &QComboBox::currentIndexChanged, this, marquer);
        else if (auto* compteur = qobject_cast<QSpinBox*>(champ))
            connect(compteur, &QSpinBox::valueChanged, this, marquer);
        else if (auto* curseur = qobject_cast<QSlider*>(champ))
            connect(curseur, &QSlider::valueChanged, this, marquer);
        else if (auto* date = qobject_cast<QDateTimeEdit*>(champ))
            connect(date, &QDateTimeEdit::dateTimeChanged, this, marquer);
    }
}

void TEditeurListe::SuivreSelection()
{
    connect(m_liste, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (m_remplissage || ligne < 0 || ligne == m_index) return;
        if (!m_modifie) return Afficher(ligne);
        // The list must be done with the click or the key before a box opens and the selection is put back.
        QMetaObject::invokeMethod(
            this,
            [this, ligne] {
                // The row may have moved again before this runs; only the latest choice is
                // followed.
                if (m_liste->currentRow() == ligne) SelectionnerElementListe(ligne);
            },
            Qt::QueuedConnection);
    });
    connect(m_liste, &QListWidget::pressed, this, [this](const QModelIndex& ligne) {
        // Pressing the entry already shown rereads it without a question, which drops the pending
        // edits.
        if (m_modifie && ligne.row() == m_index) Afficher(m_index);
    });
}

void TEditeurListe::Recharger(int index)
{
    ActualiserLignes();
    // With five entries, the largest int gives 4. An empty list gives min(0, -1) = -1, which shows
    // no entry.
    Afficher(std::min(std::max(index, 0), m_liste->count() - 1));
}

void TEditeurListe::ActualiserLignes()
{
    // Removing the current item moves the list's current row, which must not load another entry
    // here.
    const QScopedValueRollback garde(m_remplissage, true);
    const QStringList lignes = m_actions.Lignes();
    while (m_liste->count() > lignes.size())
        delete m_liste->takeItem(m_liste->count() - 1);
    for (int i = 0; i < lignes.size(); ++i) {
        QListWidgetItem* ligne = i < m_liste->count() ? m_liste->item(i) : new QListWidgetItem(m_liste);
        ligne->setText(lignes[i]);
        // Items are reused, so a look set for an earlier entry stays until `Decorer` sets it
        // again.
        if (m_actions.Decorer) m_actions.Decorer(i, *ligne);
    }
    // `Afficher` reads this state for the copy button, so `Recharger` refreshes the lines before
    // calling it.
    m_ajouter->setEnabled(lignes.size() < m_actions.Maximum);
}

bool TEditeurListe::SelectionnerElementListe(int index)
{
    if (index != m_index && !ProposerEnregistrement()) return false;
    Recharger(index);
    return true;
}

bool TEditeurListe::ProposerEnregistrement()
{
    if (!m_modifie || m_index >= m_liste->count()) return true;
    // The question is about the entry being left, so the list points to it again, and stays there
    // if the user cancels.
    SansMarquer([this] { m_liste->setCurrentRow(m_index, QItemSelectionModel::ClearAndSelect); });
    const QString cle = m_actions.Cle ? m_actions.Cle(m_index) : m_liste->item(m_index)->text();
    const TReponseDialogue reponse = AfficherDialogue(Texte(m_actions.Question).replace(u'%', cle),
                                                      TGenreDialogue::Confirmation, TBoutonsDialogue::OuiNonAnnuler);
    // Non leaves the fields and the pending mark as they are; it is a later `Recharger` that
    // clears them.
    return reponse == TReponseDialogue::Non || (reponse == TReponseDialogue::Oui && Valider());
}

void TEditeurListe::Afficher(int index)
{
    m_index = index;
    m_panneau->setEnabled(index >= 0);
    m_supprimer->setEnabled(index >= 0);
    if (m_dupliquer) m_dupliquer->setEnabled(index >= 0 && m_ajouter->isEnabled());
    SansMarquer([this] {
        m_liste->setCurrentRow(m_index, QItemSelectionModel::ClearAndSelect);
        m_actions.Afficher(m_index);
    });
    Marquer(false);
    emit ElementAffiche(index);
}

void TEditeurListe::MarquerModifie()
{
    if (!m_remplissage && m_index >= 0) Marquer(true);
}

void TEditeurListe::SansMarquer(const TActionControle& changement)
{
    // The former value comes back rather than false, so a nested call does not end the outer one's
    // protection, even when `changement` throws.
    const QScopedValueRollback garde(m_remplissage, true);
    changement();
}

void TEditeurListe::Marquer(bool modifie)
{
    m_modifie = modifie;
    Colorer(m_valider, modifie ? TTon::Erreur : TTon::Normal);
}

bool TEditeurListe::Valider()
{
    bool accepte = false;
    if (m_index >= 0) TenterEnregistrement([&] { accepte = m_actions.Valider(m_index); });
    if (accepte) Recharger(m_index);
    return accepte;
}

void TEditeurListe::Agrandir(const TActionControle& ajout)
{
    // Additions go to the end, so an index beyond the list selects the new entry.
    if (ProposerEnregistrement() && TenterEnregistrement(ajout)) Recharger(std::numeric_limits<int>::max());
}

void TEditeurListe::Supprimer()
{
    if (!Confirmer(Texte(m_actions.QuestionSuppression)) ||
        !TenterEnregistrement([this] { m_actions.Supprimer(m_index); }))
        return;
    // The next entry has moved up into this index; when the last one was deleted, the new last is
    // shown.
    Recharger(m_index);
    m_liste->setFocus();
}
