/*
 * Counts the steps of a long operation and passes copies of the count to the interface thread.
 */
#include "library/titles/progress.h"

TSuiviPlaylist::TSuiviPlaylist(TContexteFil fil, TAffichage afficher)
    : m_fil(std::move(fil)), m_afficher(std::move(afficher))
{
}

void TSuiviPlaylist::Commencer(size_t nombre, std::optional<Msg> phase)
{
    m_progression = {.NbOperations = static_cast<int>(nombre), .Phase = phase, .Interruptible = nombre > 0};
    Signaler();
}

// With 250 steps, 250 / 100 + 1 = 3, so steps 3, 6, 9 and so on are reported; with 50 the divisor
// is 1. The last step restarts the count instead.
void TSuiviPlaylist::Avancer()
{
    const int faites = ++m_progression.NoOperation;
    if (faites == m_progression.NbOperations)
        // What is left is tidying up, of unknown length.
        Commencer(0, m_progression.Phase);
    else if (faites % (m_progression.NbOperations / 100 + 1) == 0)
        Signaler();
}

void TSuiviPlaylist::Signaler() const
{
    if (m_afficher) m_fil.Synchroniser([afficher = m_afficher, progression = m_progression] { afficher(progression); });
}
