/*
 * Keeps the shows in their table and answers which one is on air or next. Titles, ranges and
 * options go through the list store, while the recording settings have a statement of their own,
 * so that neither write overwrites the other's columns. After each load or store, the ad-free
 * hours are compared with the previous ones, and the days that differ are signalled.
 */
#include "shows/schedule/shows.h"

#include "core/text/text.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;

namespace {

// Written for a show without a title source of its own. On reading, 0 and any negative number mean
// the same.
constexpr int SansSource = -1;

/// Leaves the recording columns to DefinirCaptation.
class TMagasinEmissions : public TMagasinListe<TEvenementPodcastable>
{
public:
    explicit TMagasinEmissions(TSqliteBase& base) : TMagasinListe(base, u"emissions"_s) {}

private:
    std::vector<TEvenementPodcastable> Lire() override
    {
        std::vector<TEvenementPodcastable> emissions;
        // The column numbers below follow the order of this SELECT: a column added in the middle
        // shifts all those after it.
        auto ligne =
            m_base.Prepare(u"SELECT id, message, parametres, enregistrement, source, repertoire, nom, podcast, "
                           "podcast_repertoire, podcast_nom, podcast_delai, source_titrage, pub_desactivee "
                           "FROM emissions ORDER BY id"_s);
        while (ligne.Step()) {
            TEvenementPodcastable& emission = emissions.emplace_back();
            emission.IDBase = ligne.Column_Int(0);
            emission.Titre = ligne.Column_Str(1);
            emission.Jour = TexteVersProgrammation(ligne.Column_Str(2));
            emission.Enregistrer = ligne.Column_Bool(3);
            emission.Source = ligne.Column_Int(4);
            emission.Repertoire = ligne.Column_Str(5);
            emission.Nom = ligne.Column_Str(6);
            emission.Podcast = ligne.Column_Bool(7);
            emission.Podcast_Repertoire = ligne.Column_Str(8);
            emission.Podcast_Nom = ligne.Column_Str(9);
            emission.Podcast_Delai = ligne.Column_Int(10);
            if (ligne.Column_Int(11) > 0) emission.Source_Titrage = ligne.Column_Int(11);
            emission.Publicites_Desactivees = ligne.Column_Bool(12);
        }
        return emissions;
    }

    // Pending recording edits are not touched by this, as their columns are left out.
    void Modifier(const TEvenementPodcastable& emission) override
    {
        m_base.Execute(
            u"UPDATE emissions SET message = ?, parametres = ?, pub_desactivee = ?, source_titrage = ? WHERE id = ?"_s,
            emission.Titre, ProgrammationVersTexte(emission.Jour), emission.Publicites_Desactivees,
            emission.Source_Titrage.value_or(SansSource), emission.IDBase);
    }

    void Inserer(TEvenementPodcastable& emission) override
    {
        // The new row's id goes back into the item, since later updates and lookups go by it. The
        // delay comes from the structure's default, 5 hours.
        emission.IDBase = static_cast<int>(
            m_base.Inserer(u"INSERT INTO emissions (message, parametres, repertoire, nom, podcast_repertoire, "
                           "podcast_nom, podcast_delai) VALUES (?, ?, '', '', '', '', ?)"_s,
                           emission.Titre, ProgrammationVersTexte(emission.Jour), emission.Podcast_Delai));
    }
};

} // namespace

TServiceEmissions::TServiceEmissions(TContexteStation& station)
    : TPlanningDe(station, std::make_unique<TMagasinEmissions>(station.Base))
{
}

const TEvenementPodcastable* TServiceEmissions::Emission(int id) const
{
    const auto trouvee = std::ranges::find(m_liste, id, &TEvenement::IDBase);
    return trouvee == m_liste.end() ? nullptr : &*trouvee;
}

const TEvenementPodcastable* TServiceEmissions::EmissionEnCours(TDateTime maintenant) const
{
    // The index fits this list because the schedule's pointers were gathered from it in the same
    // order.
    const std::optional<int> index = IndexEnCours(maintenant);
    return index ? &m_liste[*index] : nullptr;
}

TProchainEvenementEntier TServiceEmissions::ProchaineEmissionEntier(TDateTime maintenant) const
{
    const std::optional<TDateTime> debut = ProchainDebut(maintenant);
    if (!debut) return {};
    // Never null here: the start found is a minute that some show holds.
    const TEvenementPodcastable& emission = *EmissionEnCours(*debut);
    const TProgrammation& plage = emission.Jour[IndexJour(*debut)];
    // Both ends count, hence the extra minute: 22:00 - 23:59 is 1439 - 1320 + 1 = 120 minutes.
    return {emission.Titre, LocalVersUTC(*debut), plage.Fin - plage.Debut + 1};
}

void TServiceEmissions::DefinirOptions(int index, bool publicitesDesactivees, std::optional<int> sourceTitrage)
{
    Modifier([&](std::vector<TEvenementPodcastable>& liste) {
        liste.at(index).Publicites_Desactivees = publicitesDesactivees;
        liste.at(index).Source_Titrage = sourceTitrage;
    });
}

// Changes memory only, with no store and no signal. A show without a source matches no id and is
// left alone.
void TServiceEmissions::OublierSourceTitrage(int idSource)
{
    for (TEvenementPodcastable& emission : m_liste)
        if (emission.Source_Titrage == idSource) emission.Source_Titrage.reset();
}

void TServiceEmissions::DefinirCaptation(int id, const TCaptationEmission& captation)
{
    const auto emission = std::ranges::find(m_liste, id, &TEvenement::IDBase);
    // Settings can be stored some time after they were edited, and the show may have been deleted
    // meanwhile.
    if (emission == m_liste.end()) return;
    // These two flags are stored as 1, not as the usual -1.
    m_station.Base.Execute(
        u"UPDATE emissions SET enregistrement = ?, source = ?, repertoire = ?, nom = ?, podcast = ?, "
        "podcast_repertoire = ?, podcast_nom = ?, podcast_delai = ? WHERE id = ?"_s,
        int{captation.Enregistrer}, captation.Source, captation.Repertoire, captation.Nom, int{captation.Podcast},
        captation.Podcast_Repertoire, captation.Podcast_Nom, captation.Podcast_Delai, id);
    // Comes after the statement, so a failed write leaves memory as it was. The cast limits the
    // copy to the recording part: title, ranges and options stay, and so do the pointers to the
    // show.
    static_cast<TCaptationEmission&>(*emission) = captation;
    emit CaptationChangee(id);
}

// Runs once the list matches the table, so ranges still waiting for the timer are not announced
// early.
void TServiceEmissions::ApresEnregistrement()
{
    THeuresSansPublicite heures;
    for (const TEvenementPodcastable& emission : m_liste)
        for (int jour = 0; jour < 7; ++jour)
            if (const TProgrammation& plage = emission.Jour[jour];
                emission.Publicites_Desactivees && plage.Active && plage.Debut >= 0)
                heures[jour].emplace_back(plage.Debut, plage.Fin);

    const std::optional<THeuresSansPublicite> anciennes = std::exchange(m_heuresSansPublicite, heures);
    // The first load only sets the reference; there is nothing to compare it with.
    if (!anciennes) return;
    int masque = 0;
    // One bit for each day that differs: Tuesday and Sunday give 2 + 64 = 66.
    for (int jour = 0; jour < 7; ++jour)
        if (heures[jour] != (*anciennes)[jour]) masque |= 1 << jour;
    if (masque != 0) emit HeuresSansPubliciteChangees(masque);
}

bool TServiceEmissions::MemeTitre(const QString& a, const QString& b) const
{
    return EgalSansCasse(a, b);
}
