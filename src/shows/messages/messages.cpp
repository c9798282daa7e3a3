/*
 * Posts the presenter message of the moment to the station's script and keeps the message schedule
 * in its table. Each beat works out the current text and offers it to EnvoyerMessage, which drops
 * it if it was the last one delivered, if an attempt is too recent or if the address is not valid.
 * The post runs on a worker, and a text counts as delivered only on success, so later beats offer
 * a failed one again.
 */
#include "shows/messages/messages.h"

#include "core/network/http.h"
#include "core/text/text.h"
#include "core/text/url.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Least time between two attempts, failed ones included.
constexpr auto EcartEnvois = 11s;

// The schedule is stored as text in `parametres`, so reading and writing must keep to the same
// pair of conversions.
class TMagasinMessages : public TMagasinListe<TEvenement>
{
public:
    explicit TMagasinMessages(TSqliteBase& base) : TMagasinListe(base, u"evenements"_s) {}

private:
    std::vector<TEvenement> Lire() override
    {
        std::vector<TEvenement> messages;
        for (auto ligne = m_base.Prepare(u"SELECT id, message, parametres FROM evenements ORDER BY id"_s);
             ligne.Step();)
            messages.push_back({ligne.Column_Int(0), ligne.Column_Str(1), TexteVersProgrammation(ligne.Column_Str(2))});
        return messages;
    }

    void Modifier(const TEvenement& message) override
    {
        m_base.Execute(u"UPDATE evenements SET message = ?, parametres = ? WHERE id = ?"_s, message.Titre,
                       ProgrammationVersTexte(message.Jour), message.IDBase);
    }

    void Inserer(TEvenement& message) override
    {
        message.IDBase =
            static_cast<int>(m_base.Inserer(u"INSERT INTO evenements (message, parametres) VALUES (?, ?)"_s,
                                            message.Titre, ProgrammationVersTexte(message.Jour)));
    }
};

} // namespace

TServiceMessages::TServiceMessages(TContexteStation& station)
    : TPlanningDe(station, std::make_unique<TMagasinMessages>(station.Base))
{
    // Once the setting is off, Battre sends nothing more, so the message is cleared from here.
    connect(&Reglages.Actif, &TReglage::Change, this, [this] {
        if (!Reglages.Actif.Valeur()) EffacerMessage();
    });
}

void TServiceMessages::Charger()
{
    Reglages.Charger(m_station.Base);
    TPlanningDe::Charger();
}

void TServiceMessages::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
    TPlanningDe::Enregistrer();
}

void TServiceMessages::Battre(TDateTime maintenant)
{
    // Kept for EffacerMessage too, which a change of setting calls without a time.
    m_maintenant = maintenant;
    if (Reglages.Actif.Valeur()) EnvoyerMessage(MessageEnCours(maintenant));
    TPlanningDe::Battre(maintenant);
}

QString TServiceMessages::MessageEnCours(TDateTime maintenant) const
{
    const std::optional<int> index = IndexEnCours(maintenant);
    // A slot with a blank title gives way to the default message, as if nothing were scheduled.
    const QString programme = index ? Rogner(Element(*index).Titre) : QString();
    return programme.isEmpty() ? Reglages.Defaut.ValeurRognee() : programme;
}

QString TServiceMessages::TexteSansElement() const
{
    return u"(%1)"_s.arg(Texte(Msg::Aucun));
}

void TServiceMessages::EnvoyerMessage(const QString& texte)
{
    const QString url = Reglages.URL.ValeurRognee();
    // Before a first success the optional is empty and equals no text, not even an empty one. A
    // text that changes 4 s after an attempt waits for a later beat.
    if (texte == m_dernierMessageEnvoye || Ecart(m_dernierEnvoi, m_maintenant) < EcartEnvois || !URLWebValide(url))
        return;

    TFormulaire formulaire;
    formulaire.AjouterChamp(u"message"_s, texte);
    formulaire.AjouterChamp(u"key"_s, m_station.Radio.CleScripts.ValeurRognee());
    m_dernierEnvoi = m_maintenant;
    // The worker gets copies of the address and the form, so it reads no setting while it runs.
    m_fil.Lancer(
        [url, formulaire](const TContexteFil& fil) {
            TIDHttp({.DelaiLecture = 5s, .DureeMax = 15s}, fil.Arret()).PosterTexte(url, formulaire);
        },
        [this, texte](const TResultat<void>& envoi) {
            if (envoi) m_dernierMessageEnvoye = texte;
        });
}

void TServiceMessages::EffacerMessage()
{
    EnvoyerMessage({});
    // When the setting comes back on, the current message differs from this empty text and is
    // sent, even if it was the last one before.
    m_dernierMessageEnvoye = QString();
}
