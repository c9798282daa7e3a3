/*
 * Keeps the tally of one run: Signaler sorts and counts the remarks, while Compter and Avancer
 * turn rows into progress positions.
 */
#include "library/reports/general/run.h"

namespace {

constexpr int AvertissementsMaximum = 1000;

} // namespace

TSuiviRapport::TSuiviRapport(TContexteFil fil, TAffichage affichage, TProgression progression)
    : m_fil(std::move(fil)), m_affichage(std::move(affichage)), m_progression(std::move(progression))
{
}

bool TSuiviRapport::AccepteAvertissement() const
{
    // Title 0 stands for no title and is not limited, though its warnings count towards the
    // maximum.
    return m_titreCourant == 0 ||
           (m_bilan.NbAvertissements < AvertissementsMaximum && !m_titresAvertis.contains(m_titreCourant));
}

void TSuiviRapport::Signaler(TGenreSignalement genre, const QString& texte, bool toujours)
{
    switch (genre) {
    // Returns before the display callback: errors only gather in the outcome.
    case TGenreSignalement::Erreur: m_bilan.Erreurs << texte; return;
    case TGenreSignalement::Conseil: ++m_bilan.NbConseils; break;
    case TGenreSignalement::Avertissement:
        if (!toujours && !AccepteAvertissement()) return;
        m_titresAvertis << m_titreCourant;
        ++m_bilan.NbAvertissements;
        break;
    }
    m_affichage(genre, texte);
}

void TSuiviRapport::Compter(qint64 nbOperations)
{
    // Must come before the first Avancer, which divides by this number.
    m_nbOperations = nbOperations;
    m_noOperation = 0;
    m_progression(0);
}

bool TSuiviRapport::Avancer()
{
    if (m_fil.ArretDemande()) return false;
    const qint64 avant = m_noOperation * ProgressionMaximum / m_nbOperations;
    const qint64 apres = ++m_noOperation * ProgressionMaximum / m_nbOperations;
    // Signals only when the position moves: with 2000 rows, the fourth takes it from 0 to 1.
    if (apres != avant) m_progression(static_cast<int>(apres));
    return true;
}
