#pragma once

#include "core/language/msg.h"
#include "core/threads/worker.h"

struct TProgressionPlaylist
{
    int NoOperation = 0;
    /// 0 while the length of the work is unknown.
    int NbOperations = 0;
    std::optional<Msg> Phase;
    bool Interruptible = false;
};

/// Counts the steps of a bulk operation on its worker, and tells the interface thread about one in a hundred.
class TSuiviPlaylist
{
public:
    using TAffichage = std::function<void(const TProgressionPlaylist&)>;

    explicit TSuiviPlaylist(TContexteFil fil = {}, TAffichage afficher = {});

    const TContexteFil& Fil() const { return m_fil; }

    void Commencer(size_t nombre, std::optional<Msg> phase = {});
    void Avancer();

    /// Treats the items one by one, until a stop is requested.
    template <class TListe, class TAction>
    void PourChacun(const TListe& liste, TAction action)
    {
        Commencer(liste.size());
        for (const auto& element : liste) {
            if (m_fil.ArretDemande()) break;
            action(element);
            Avancer();
        }
    }

private:
    void Signaler() const;

    TContexteFil m_fil;
    TAffichage m_afficher;
    TProgressionPlaylist m_progression;
};
