/*
 * Joins an editable list with buttons to add, rename and delete. The text in the list plays two
 * parts: if it matches an entry it selects it, otherwise it is the name for a new entry or for the
 * renamed one. m_id keeps the last entry selected while a new name is typed, which is how Renommer
 * knows its target. The owner's callbacks do the work; Executer then refills the list through
 * Montrer and emits Change.
 */
#include "advertising/ui/name_picker.h"

#include "components/forms/editing.h"
#include "components/page.h"
#include "core/text/text.h"

using namespace Qt::StringLiterals;

TChoixNomme::TChoixNomme(const QString& nom, const QString& prefixe, TActions actions)
    : m_actions(std::move(actions)), m_liste(CreerListe(nom))
{
    m_liste->setEditable(true);
    GarderSurUneLigne(m_liste->lineEdit());
    // Entries come from Elements alone, so Enter must not insert any. Without a completer, a new
    // name that begins like an existing one is not completed into it.
    m_liste->setInsertPolicy(QComboBox::NoInsert);
    m_liste->setCompleter(nullptr);
    m_liste->setMaxVisibleItems(20);
    m_liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_liste->setMinimumContentsLength(12);
    m_liste->view()->installEventFilter(this);
    MontrerNomsEntiers(m_liste);

    m_ajouter = CreerBouton(QString{prefixe + u"_Ajouter"_s}, Msg::Ajouter, "add",
                            [this] { Executer([this] { return m_actions.Ajouter(Saisie()); }); });
    m_renommer = CreerBouton(QString{prefixe + u"_Renommer"_s}, Msg::Renommer, "rename", [this] {
        Executer([this] {
            m_actions.Renommer(*m_id, Saisie());
            // The id survives a renaming, so the same entry is shown again under its new name.
            return m_id;
        });
    });
    m_supprimer = CreerBouton(QString{prefixe + u"_Supprimer"_s}, Msg::Supprimer, "delete", [this] { Supprimer(); });
    setLayout(EnLigne({Etirer(m_liste), m_ajouter, m_renommer, m_supprimer}));
    layout()->setContentsMargins({});

    connect(m_liste, &QComboBox::editTextChanged, this, &TChoixNomme::SuivreSaisie);
    SuivreLangue(this, [this] {
        Montrer(m_id);
        emit Change();
    });
}

void TChoixNomme::Montrer(std::optional<int> id)
{
    // Clearing and refilling would otherwise set off SuivreSaisie, which changes m_id along the
    // way.
    const QSignalBlocker silence{m_liste};
    Remplir();
    // An id that is not found falls back to the first entry. m_id is then read from the list, and
    // is empty if the list is.
    m_liste->setCurrentIndex(std::max(m_liste->findData(id.value_or(0)), 0));
    AfficherNom(m_liste, m_liste->itemText(m_liste->currentIndex()));
    m_id = m_liste->count() > 0 ? std::optional{m_liste->currentData().toInt()} : std::nullopt;
    ActualiserBoutons();
}

void TChoixNomme::Remplir()
{
    QList<TElement> elements = m_actions.Elements();
    std::ranges::sort(
        elements, [](const TElement& a, const TElement& b) { return a.Nom.compare(b.Nom, Qt::CaseInsensitive) < 0; });
    // Added after the sort, so that it stays first whatever its label.
    if (m_actions.Aucun) elements.prepend({0, m_actions.Aucun.Valeur()});

    m_liste->clear();
    for (const TElement& element : std::as_const(elements))
        m_liste->addItem(element.Nom, element.ID);
}

void TChoixNomme::ActualiserCouleurs()
{
    // The list rewrites its edit whenever the current item is touched.
    const QSignalBlocker silence{m_liste};
    const QString saisie = m_liste->currentText();
    // Asked for afresh at each opening, because a colour may depend on the time, as a campaign's
    // does.
    for (const TElement& element : m_actions.Elements()) {
        if (element.Couleur.isValid())
            m_liste->setItemData(m_liste->findData(element.ID), element.Couleur, Qt::ForegroundRole);
    }
    AfficherNom(m_liste, saisie);
}

bool TChoixNomme::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::Show) ActualiserCouleurs();
    return QWidget::eventFilter(objet, evenement);
}

QString TChoixNomme::Saisie() const
{
    return Rogner(m_liste->currentText());
}

int TChoixNomme::Chercher() const
{
    // Compares the whole text without regard to case: "spring" finds "Spring", "spr" finds nothing
    // and gives -1.
    return m_liste->findText(Saisie(), Qt::MatchFixedString);
}

void TChoixNomme::SuivreSaisie()
{
    // Without a match m_id stays as it was. A leading asterisk jumps to the entry for none, if
    // there is one.
    if (const int rang = Chercher(); rang >= 0)
        m_id = m_liste->itemData(rang).toInt();
    else if (m_actions.Aucun && Saisie().startsWith(u'*'))
        Montrer(0);
    ActualiserBoutons();
    emit Change();
}

void TChoixNomme::ActualiserBoutons()
{
    const bool nouveau = Chercher() < 0 && !Saisie().isEmpty();
    m_ajouter->setEnabled(nouveau);
    // An empty optional compares as less than any number, so this excludes both no entry and the
    // entry for none, whose id is 0.
    m_renommer->setEnabled(nouveau && m_id > 0);
    m_supprimer->setEnabled(EstChoisi() && m_id > 0);
}

void TChoixNomme::Supprimer()
{
    if (!Confirmer(Texte(m_actions.QuestionSupprimer))) return;
    Executer([this] {
        const int rang = Chercher();
        m_actions.Supprimer(*m_id);
        // The list still holds the old entries here. Of three, deleting rank 1 selects the id at
        // rank 2, and deleting rank 2 the one at rank 1. After the last one is gone, rank -1
        // yields 0.
        return m_actions.Aucun ? 0 : m_liste->itemData(rang + 1 < m_liste->count() ? rang + 1 : rang - 1).toInt();
    });
}

void TChoixNomme::Executer(const std::function<std::optional<int>()>& action)
{
    // On failure no Change is emitted. On success Montrer has already updated m_id, so listeners
    // read the new choice.
    if (!TenterEnregistrement([&] { Montrer(action()); })) return;
    m_liste->setFocus();
    emit Change();
}
