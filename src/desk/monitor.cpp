/*
 * A timer starts background readings, and each result becomes the current state, signalled only
 * when it differs from the last.
 */
#include "desk/monitor.h"

TMoniteurAntenne::TMoniteurAntenne()
{
    connect(&m_horloge, &QTimer::timeout, this, &TMoniteurAntenne::LancerInterrogation);
}

void TMoniteurAntenne::Suivre(const TServeurAnimateur& serveur)
{
    m_fil.Annuler();
    m_serveur = serveur;
    m_horloge.start(serveur.Delai);
    LancerInterrogation();
}

void TMoniteurAntenne::Arreter(TEtat etat)
{
    m_horloge.stop();
    m_fil.Annuler();
    ChangerEtat({etat});
}

void TMoniteurAntenne::LancerInterrogation()
{
    // The running reading goes on and, unless cancelled, its result will replace this state.
    if (m_fil.EnCours()) return ChangerEtat({TEtat::TropRapide});

    m_fil.Lancer([serveur = m_serveur](const TContexteFil& fil) { return Interroger(serveur, fil.Arret()); },
                 [this](const TResultat<TEtatAntenne>& lu) {
                     ChangerEtat(lu.Valeur.value_or(TEtatAntenne{TEtat::Inaccessible}));
                 });
}

void TMoniteurAntenne::ChangerEtat(const TEtatAntenne& etat)
{
    // The listener count is compared too: going from 12 to 13 emits.
    if (std::exchange(m_etat, etat) != etat) emit EtatChange(etat);
}
