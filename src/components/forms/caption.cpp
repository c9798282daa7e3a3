#include "components/forms/caption.h"

using namespace Qt::StringLiterals;

void TLibelle::Suivre(QObject* contexte, std::function<void(const QString&)> afficher) const
{
    if (m_source) SuivreLangue(contexte, [source = m_source, afficher = std::move(afficher)] { afficher(source()); });
}

TLibelle AvecDeuxPoints(const TLibelle& libelle)
{
    return [libelle] { return libelle.Valeur().trimmed() + u" :"_s; };
}
