/*
 * Decides which campaigns play in each break of one day, and in what order. Planifier offers each
 * break to the campaigns whose hours and period allow it, cuts by room in the break, by daily
 * quantity and by share of self-promotions, then drops empty breaks and orders the rest. Breaks
 * hold indexes into the stock, where Places counts the breaks that hold each campaign, so a cut
 * must change both. Places starts from zero, and the given generator settles ties.
 */
#include "advertising/plan/day_plan.h"

#include "advertising/plan/pattern.h"

#include <QRandomGenerator>

namespace {

constexpr int HeuresParJour = 24;

int HeureDuJour(const TEcran& ecran)
{
    return MinuteDuJour(ecran.TimeStamp) / 60;
}

/// Every campaign is first given every break that it may have; the plan is what remains after the cuts.
class TPlanificateur
{
public:
    TPlanificateur(TJourPublicitaire& jour, const QList<int>& autopromos, QRandomGenerator& hasard)
        : m_ecrans(jour.Ecrans), m_stock(jour.Stock), m_autopromos(autopromos), m_hasard(hasard)
    {
    }

    // The order matters. Quantities are cut once full breaks have turned spots away,
    // self-promotions follow the advertisements that are left, and Ordonner comes last because
    // Garder appends what it keeps. Empty breaks are erased only after LimiterQuantites, which
    // refers to breaks by index.
    void Planifier()
    {
        for (TEcran& ecran : m_ecrans)
            Offrir(ecran);
        for (TEcran& ecran : m_ecrans)
            LimiterPublicites(ecran);
        LimiterQuantites();
        LimiterAutopromos();
        std::erase_if(m_ecrans, [](const TEcran& ecran) { return ecran.Spots.empty(); });
        for (TEcran& ecran : m_ecrans)
            Ordonner(ecran);
    }

private:
    bool EstAutopromo(int spot) const { return m_stock[spot].Campagne->EstAutopromotion(); }
    int MaximumPublicites() const { return static_cast<int>(m_autopromos.size()) - 1; }

    void Offrir(TEcran& ecran)
    {
        // Bit h of Diffusion_Heures allows hour h: a break at 13:30 tests 1 << 13. Both ends of
        // the period are included.
        const int heure = 1 << HeureDuJour(ecran);
        for (int spot = 0; spot < std::ssize(m_stock); ++spot) {
            const TCampagne& campagne = *m_stock[spot].Campagne;
            if ((campagne.Diffusion_Heures & heure) == 0 || ecran.TimeStamp < campagne.Periode_Debut ||
                ecran.TimeStamp > campagne.Periode_Fin)
                continue;
            ecran.Spots.push_back(spot);
            ++m_stock[spot].Places;
        }
    }

    /// Of the break's self-promotions, or else of its advertisements, keeps the `nombre` that cost least, drawing lots
    /// among equals. Returns the others, cheapest first.
    template <class TCout>
    std::vector<TClassementObject> Garder(TEcran& ecran, bool autopromos, int nombre, TCout cout)
    {
        std::vector<TClassementObject> liste;
        // The predicate also copies each match into `liste`. All costs are taken before Places
        // changes, so the spots compete on equal terms.
        std::erase_if(ecran.Spots, [&](int spot) {
            if (EstAutopromo(spot) != autopromos) return false;
            liste.push_back({spot, cout(spot)});
            return true;
        });
        TrierClassement(liste, m_hasard);

        const auto coupe = liste.begin() + std::min<qsizetype>(nombre, std::ssize(liste));
        for (auto garde = liste.begin(); garde != coupe; ++garde)
            ecran.Spots.push_back(garde->ID);
        liste.erase(liste.begin(), coupe);
        for (const TClassementObject& retire : liste)
            --m_stock[retire.ID].Places;
        return liste;
    }

    /// The campaigns that have most to spare give way first.
    void LimiterPublicites(TEcran& ecran)
    {
        const auto retires =
            Garder(ecran, false, MaximumPublicites(), [this](int spot) { return m_stock[spot].Surplus(); });
        // The cheapest spot refused had nothing to spare, so its campaign now falls short. With
        // room for two and surpluses 0, 0 and 3, the 3 goes and no warning is set; with 0, 0 and 0
        // it is.
        if (!retires.empty() && retires.front().Degre == 0) ecran.Avertissement |= apEcranReduit;
    }

    void LimiterQuantites()
    {
        std::vector<std::vector<TClassementObject>> passages(m_stock.size());
        for (int ecran = 0; ecran < std::ssize(m_ecrans); ++ecran) {
            for (const int spot : m_ecrans[ecran].Spots)
                passages[spot].push_back({ecran});
        }
        for (int spot = 0; spot < std::ssize(m_stock); ++spot) {
            if (!EstAutopromo(spot) && m_stock[spot].Surplus() > 0) LimiterQuantite(spot, passages[spot]);
        }
    }

    /// The cuts fall first on the hours in which the campaign is most repeated.
    void LimiterQuantite(int spot, std::vector<TClassementObject>& passages)
    {
        // Numbers the campaign's breaks within their hour, shuffled first so that the cut does not
        // always hit the later ones. Breaks in hours 8, 8 and 9 get degrees 0, 1 and 0; with two
        // wanted, the 1 is sorted last and loses the spot.
        std::ranges::shuffle(passages, m_hasard);
        std::array<int, HeuresParJour> repetitions{};
        for (TClassementObject& passage : passages)
            passage.Degre = repetitions[HeureDuJour(m_ecrans[passage.ID])]++;
        TrierClassement(passages, m_hasard);

        TStockDiffusion& stock = m_stock[spot];
        // Relies on Places being the length of `passages` at the start: each pass lowers it and
        // takes the break at the new end.
        while (stock.Surplus() > 0)
            std::erase(m_ecrans[passages[--stock.Places].ID].Spots, spot);
    }

    /// Those least heard in the hour so far stay.
    void LimiterAutopromos()
    {
        int heure = -1;
        std::vector<int> entendus;
        for (TEcran& ecran : m_ecrans) {
            // A new hour starts the counts afresh, which needs the breaks in order of time.
            if (std::exchange(heure, HeureDuJour(ecran)) != HeureDuJour(ecran)) entendus.assign(m_stock.size(), 0);

            const auto offertes = std::ranges::count_if(ecran.Spots, [this](int spot) { return EstAutopromo(spot); });
            const auto publicites = std::ssize(ecran.Spots) - offertes;
            const int seule = offertes > 0 && MaximumPublicites() > 0 ? 1 : 0;
            // LimiterPublicites has kept `publicites` within the table. A break without
            // advertisements keeps one self-promotion at most, and only if it was offered some, so
            // it is not marked as short.
            const int voulues = publicites > 0 ? m_autopromos[publicites] : seule;
            Garder(ecran, true, voulues, [&](int spot) { return entendus[spot]; });
            if (offertes < voulues) ecran.Avertissement |= apAutopromosManquantes;
            for (const int spot : ecran.Spots)
                ++entendus[spot];
        }
    }

    void Ordonner(TEcran& ecran)
    {
        std::vector<TClassementObject> ordre;
        for (const int spot : ecran.Spots)
            ordre.push_back({spot, m_stock[spot].Campagne->Degre, EstAutopromo(spot)});
        TrierClassement(ordre, m_hasard);
        std::ranges::transform(ordre, ecran.Spots.begin(), &TClassementObject::ID);
    }

    std::vector<TEcran>& m_ecrans;
    std::vector<TStockDiffusion>& m_stock;
    const QList<int>& m_autopromos;
    QRandomGenerator& m_hasard;
};

} // namespace

void PlanifierJour(TJourPublicitaire& jour, const QList<int>& autopromos, QRandomGenerator& hasard)
{
    TPlanificateur{jour, autopromos, hasard}.Planifier();
}
