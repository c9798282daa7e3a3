/*
 * Puts new lines on top of a capped list and signals each change.
 */
#include "core/journal.h"

#include "core/time/dates.h"

using namespace Qt::StringLiterals;

void TJournal::Ajouter(const QString& message, TDateTime date)
{
    if (message.isEmpty()) {
        if (!m_lignes.isEmpty()) AjouterLigne({});
        return;
    }
    const QString ligne = u"(%1) %2"_s.arg(FormaterDate(date, {.Heure = u"- hh:mm:ss"_s, .Court = true}), message);
    // The stamp goes to the second, so a message repeated within one second is dropped while still
    // on top.
    if (m_lignes.value(0) != ligne) AjouterLigne(ligne);
}

void TJournal::AjouterLigne(const QString& ligne)
{
    m_lignes.prepend(ligne);
    if (m_lignes.size() > Capacite) m_lignes.removeLast();
    emit LigneAjoutee(ligne);
}

void TJournal::Vider()
{
    m_lignes.clear();
    emit Vide();
}
