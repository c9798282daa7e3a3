/*
 * Captions are carried as functions, so a text built from another is composed afresh whenever the
 * language changes.
 */
#include "components/forms/caption.h"

#include "core/language/punctuation.h"

void TLibelle::Suivre(QObject* contexte, std::function<void(const QString&)> afficher) const
{
    if (m_source) SuivreLangue(contexte, [source = m_source, afficher = std::move(afficher)] { afficher(source()); });
}

TLibelle AvecDeuxPoints(const TLibelle& libelle)
{
    return [libelle] { return SuiviDeDeuxPoints(libelle.Valeur()); };
}
