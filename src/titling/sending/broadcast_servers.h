#pragma once

#include "core/database/list_store.h"
#include "core/service.h"
#include "core/threads/worker.h"
#include "titling/sending/broadcast_push.h"

#include <map>

class TMoteurTitrage;

/// The broadcast servers, and the periodic push of the title on air to those that do not have it yet.
/// Each server is pushed to on its own, so one that hangs holds up no other.
///
/// Each change of the list is stored at once; it throws ESqlite and changes nothing when it cannot be.
class TServiceDiffusion : public TService
{
    Q_OBJECT

public:
    static constexpr int NombreMax = 7;

    TServiceDiffusion(TContexteStation& station, const TMoteurTitrage& moteur);

    void Charger() override;
    void Battre(TDateTime maintenant) override;

    const std::vector<TServeurDiffusion>& Liste() const { return m_liste; }
    void Ajouter();
    /// Takes the stored fields only.
    void Modifier(int index, TServeurDiffusion serveur);
    void Supprimer(int index);

    /// Every active server gets the title at its next turn, even one that has it.
    void Forcer();
    bool EnvoiEnCours() const;

signals:
    void ListeChangee();
    /// A push has ended.
    void EtatChange(int index);

private:
    struct TLiaison
    {
        bool Forcee = false;
        TFilReseau Fil;
    };

    void Pousser(const TServeurDiffusion& serveur, const QString& titre);
    void Traitement(int id, const QString& titre, const TRetourDiffusion& retour);

    const TMoteurTitrage& m_moteur;
    std::unique_ptr<TMagasinListe<TServeurDiffusion>> m_magasin;
    std::vector<TServeurDiffusion> m_liste;
    std::chrono::seconds m_compteur{0};
    /// By the server's id.
    std::map<int, TLiaison> m_liaisons;
};
