/*
 * Decides when a source is read again, runs LireSource on a worker and keeps its title. Suivre is
 * meant to be called repeatedly; each call compares the source with the previous one and starts at
 * most one read.
 */
#include "titling/sources/source_reader.h"

#include "core/time/dates.h"
#include "titling/sources/source_reading.h"

namespace {

auto Cible(const TTitreSource& source)
{
    // Only what designates the title counts: a new name or offset does not cancel a running read.
    return std::tie(source.Typ, source.Lien, source.Montage, source.Tag);
}

std::chrono::seconds Periode(const TTitreSource& source)
{
    return std::chrono::seconds{source.Typ == TypeSource::FichierLocal ? 0 : source.Duree};
}

} // namespace

void TLecteurSource::Suivre(const TTitreSource& source, TDateTime maintenant)
{
    if (source.Lien.isEmpty()) return Oublier();

    const bool autreCible = Cible(source) != Cible(m_source);
    if (autreCible) m_fil.Annuler();
    // Clearing the time makes the new target or pace due at once, without waiting out the old
    // period.
    if (autreCible || Periode(source) != Periode(m_source)) m_derniereLecture = {};
    m_source = source;
    if (m_fil.EnCours() || Ecart(m_derniereLecture, maintenant) < Periode(source)) return;

    m_derniereLecture = maintenant;
    // A failed read empties the title instead of leaving the previous one.
    m_fil.Lancer([source](const TContexteFil& fil) { return LireSource(source, fil.Arret()); },
                 [this](const TResultat<QString>& titre) { m_titreLu = titre.Valeur.value_or(QString()); });
}

void TLecteurSource::Oublier()
{
    m_fil.Annuler();
    m_source = {};
    m_titreLu.clear();
}

QString TLecteurSource::FichierLocal() const
{
    return m_source.Typ == TypeSource::FichierLocal ? m_source.Lien : QString();
}
