#include "library/ui/reports/name_box.h"

#include "components/forms/bindings.h"
#include "core/text/text.h"
#include "library/reports/name_search.h"

#include <QCompleter>

TChoixNom::TChoixNom(QAnyStringView nom, TThreadRechercheArtisteAnnonceur& recherche, TReglageTexte& reglage)
    : m_recherche(recherche)
{
    setObjectName(nom);
    setEditable(true);
    GarderSurUneLigne(lineEdit());
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(TThreadRechercheArtisteAnnonceur::MaxCount);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setMaxVisibleItems(maxVisibleItems());
    Lier(lineEdit(), reglage);

    connect(&recherche, &TThreadRechercheArtisteAnnonceur::Trouves, this, &TChoixNom::Remplir);
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (!NomChoisi()) Actualiser();
        emit Change();
    });
}

std::optional<QString> TChoixNom::NomChoisi() const
{
    // Two names may differ by their case only.
    const QString texte = Rogner(currentText());
    int rang = findText(texte);
    if (rang < 0) rang = findText(texte, Qt::MatchFixedString);
    return rang < 0 ? std::nullopt : std::optional{itemText(rang)};
}

void TChoixNom::Actualiser()
{
    m_recherche.Reset(currentText());
}

void TChoixNom::showEvent(QShowEvent* evenement)
{
    QComboBox::showEvent(evenement);
    Actualiser();
}

void TChoixNom::Remplir(const QStringList& noms)
{
    const QString texte = currentText();
    {
        // Replacing the items rewrites the edit, under the user's fingers.
        const QSignalBlocker silence{lineEdit()};
        const int curseur = lineEdit()->cursorPosition();
        hidePopup();
        clear();
        addItems(noms);
        setCurrentIndex(findText(texte));
        setEditText(texte);
        lineEdit()->setCursorPosition(curseur);
    }
    if (hasFocus() && !noms.isEmpty() && !NomChoisi()) {
        completer()->setCompletionPrefix(Rogner(texte));
        completer()->complete();
    }
    emit Change();
}
