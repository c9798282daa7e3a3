/*
 * Keeps the broadcast servers in the database and in memory, and gives the active ones the title
 * on air. On the beats where the counter is at zero, Battre hands each active server to Pousser,
 * which runs PousserTitre on that server's own worker; Traitement then writes the outcome back
 * into the list. Workers and forced flags are kept by server id, because positions shift when a
 * server is deleted.
 */
#include "titling/sending/broadcast_servers.h"

#include "core/crypto/scrambling.h"
#include "core/text/text.h"
#include "core/time/dates.h"
#include "titling/engine/title_engine.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class TMagasinDiffusion : public TMagasinListe<TServeurDiffusion>
{
public:
    explicit TMagasinDiffusion(TSqliteBase& base) : TMagasinListe(base, u"titrage_serveurs"_s) {}

private:
    std::vector<TServeurDiffusion> Lire() override
    {
        std::vector<TServeurDiffusion> serveurs;
        auto ligne = m_base.Prepare(
            u"SELECT id, type, adresse, login, passe, montage, encodage, actif FROM titrage_serveurs ORDER BY id"_s);
        // The columns are read by their rank in the SELECT above. A type outside the enumeration
        // goes to the nearest end, so 9 reads as Shoutcast2, and an encoding other than 1 reads as
        // Latin-1.
        while (ligne.Step())
            serveurs.push_back({
                .IDBase = ligne.Column_Int(0),
                .Typ =
                    std::clamp(TypeDiffusion{ligne.Column_Int(1)}, TypeDiffusion::Shoutcast, TypeDiffusion::Shoutcast2),
                .IPPort = ligne.Column_Str(2),
                .Login = ligne.Column_Str(3),
                .Passe = DebrouillerMotDePasse(ligne.Column_Str(4)),
                .Montage = ligne.Column_Str(5),
                .Encodage = ligne.Column_Int(6) == 1 ? EncodageDiffusion::Utf8 : EncodageDiffusion::Latin1,
                .Actif = ligne.Column_Bool(7),
            });
        return serveurs;
    }

    // The password is scrambled here and unscrambled in Lire, so the two must change together.
    void Modifier(const TServeurDiffusion& serveur) override
    {
        m_base.Execute(u"UPDATE titrage_serveurs SET adresse = ?, type = ?, login = ?, passe = ?, montage = ?, "
                       "encodage = ?, actif = ? WHERE id = ?"_s,
                       serveur.IPPort, serveur.Typ, serveur.Login, BrouillerMotDePasse(serveur.Passe), serveur.Montage,
                       serveur.Encodage, serveur.Actif, serveur.IDBase);
    }

    void Inserer(TServeurDiffusion& serveur) override
    {
        // The row is first inserted with blank values to obtain its id, which Modifier needs to
        // write the real ones.
        serveur.IDBase = static_cast<int>(m_base.Inserer(
            u"INSERT INTO titrage_serveurs (adresse, type, login, passe, montage) VALUES ('', 0, '', '', '')"_s));
        Modifier(serveur);
    }
};

} // namespace

TServiceDiffusion::TServiceDiffusion(TContexteStation& station, const TMoteurTitrage& moteur)
    : TService(station), m_moteur(moteur), m_magasin(std::make_unique<TMagasinDiffusion>(station.Base))
{
}

void TServiceDiffusion::Charger()
{
    m_liste = m_magasin->Charger();
    emit ListeChangee();
}

void TServiceDiffusion::Ajouter()
{
    // The address starts as a numbered placeholder: with two servers in the list, the new one gets
    // "Serveur 3".
    m_magasin->Changer(m_liste,
                       [](auto& liste) { liste.push_back({.IPPort = u"Serveur %1"_s.arg(liste.size() + 1)}); });
    emit ListeChangee();
}

void TServiceDiffusion::Modifier(int index, TServeurDiffusion serveur)
{
    // This reference points into m_liste, so all that is needed from it is copied before Changer
    // touches the list.
    const TServeurDiffusion& ancien = m_liste.at(index);
    serveur.IDBase = ancien.IDBase;
    serveur.IPPort = Rogner(serveur.IPPort);
    serveur.Montage = Rogner(serveur.Montage);
    serveur.Etat = EtatDiffusion::NonEnvoye;
    serveur.DernierTitre = ancien.DernierTitre;
    serveur.DernierRetour = ancien.DernierRetour;
    m_magasin->Changer(m_liste, [&](auto& liste) { liste[index] = serveur; });
    // A push still running was started with the old settings, so its outcome must not be recorded
    // against the new ones.
    m_liaisons[serveur.IDBase].Fil.Annuler();
    emit ListeChangee();
}

void TServiceDiffusion::Supprimer(int index)
{
    // Read before the erasure, after which the same index would mean the next server.
    const int id = m_liste.at(index).IDBase;
    m_magasin->Changer(m_liste, [index](auto& liste) { liste.erase(liste.begin() + index); });
    m_liaisons.erase(id);
    emit ListeChangee();
}

void TServiceDiffusion::Forcer()
{
    // An inactive server has its flag cleared. The flag stays up until Pousser starts a push, so
    // it survives a turn where the worker is busy.
    for (const TServeurDiffusion& serveur : m_liste)
        m_liaisons[serveur.IDBase].Forcee = serveur.Actif;
}

bool TServiceDiffusion::EnvoiEnCours() const
{
    return std::ranges::any_of(m_liaisons, [](const auto& liaison) { return liaison.second.Fil.EnCours(); });
}

void TServiceDiffusion::Battre(TDateTime)
{
    const QString& titre = m_moteur.TitreEnCours();
    if (m_compteur == 0s && !titre.isEmpty())
        for (const TServeurDiffusion& serveur : m_liste)
            if (serveur.Actif) Pousser(serveur, titre);
    // With a delay of 5 s the counter runs 0, 1, 2, 3, 4, 0, so one beat in five pushes. It also
    // advances while there is no title. The delay must not be zero, as it is the divisor.
    m_compteur = (m_compteur + 1s) % m_station.Ini.DelaiEnvoiServeurs;
}

void TServiceDiffusion::Pousser(const TServeurDiffusion& serveur, const QString& titre)
{
    TLiaison& liaison = m_liaisons[serveur.IDBase];
    // A busy server is passed over and looked at again at a later turn, with whatever title is
    // then on air.
    if (liaison.Fil.EnCours() || (serveur.DernierTitre == titre && !liaison.Forcee)) return;

    // Lowered before the launch, so that a Forcer during this push asks for another one.
    liaison.Forcee = false;
    // The worker gets copies, since the list may change while it runs; the outcome finds its
    // server again by id.
    liaison.Fil.Lancer([serveur, titre](const TContexteFil& fil) { return PousserTitre(serveur, titre, fil.Arret()); },
                       [this, id = serveur.IDBase, titre](const TResultat<TRetourDiffusion>& retour) {
                           Traitement(id, titre, retour.Valeur.value_or(TRetourDiffusion{false, retour.Erreur}));
                       });
}

void TServiceDiffusion::Traitement(int id, const QString& titre, const TRetourDiffusion& retour)
{
    // Deleting a server cancels its push, so it is still there.
    const auto serveur = std::ranges::find(m_liste, id, &TServeurDiffusion::IDBase);
    serveur->Etat = retour.Accepte ? EtatDiffusion::Accepte : EtatDiffusion::Refuse;
    // A refused title is not remembered, so it differs from DernierTitre and is tried again at the
    // next turn.
    if (retour.Accepte) serveur->DernierTitre = titre;
    serveur->DernierRetour = u"(%1) %2"_s.arg(FormaterDate(Maintenant(), {.Heure = u"- hh:mm:ss"_s, .Court = true}),
                                              SupprimerTout(u"\n", retour.Texte));
    emit EtatChange(static_cast<int>(serveur - m_liste.begin()));
}
