/*
 * Keeps two copies of the lists: m_listes with the latest edits, and m_enregistrees as last
 * stored. Modifying an element alters the first copy and restarts a timer, while adding, renaming
 * and deleting go straight through Changer. That method stores everything in one batch, pending
 * edits included, and then replaces both copies. The difference between the old and new stored
 * lists decides which spots are renamed, which days are planned again and which signals are
 * emitted.
 */
#include "advertising/campaigns/campaigns.h"

#include "advertising/plan/plan.h"
#include "core/files/folders.h"
#include "core/text/text.h"

#include <QDateTime>
#include <QDir>

using namespace std::chrono_literals;

namespace {

constexpr auto DelaiSauvegarde = 5s;

/// The weekdays whose plan the change makes wrong.
int JoursTouches(const TCampagne& avant, const TCampagne& apres)
{
    const auto regles = [](const TCampagne& c) {
        // A self-promotion fills the breaks whatever its daily quantity.
        const int quantite = c.EstAutopromotion() ? 0 : c.Diffusion_Quantite;
        // Only whether the campaign is a self-promotion counts, not which advertiser it has, so a
        // move between two advertisers leaves the plan alone. Name, folder and comment are left
        // out for the same effect.
        return std::tuple{c.EstAutopromotion(), c.Actif,         c.Degre,      quantite,
                          c.Diffusion_Heures,   c.Periode_Debut, c.Periode_Fin};
    };
    // When only the weekdays differ, the days gained or lost are enough: Monday to Friday (31)
    // changed to Monday to Saturday (63) gives 32, Saturday alone. When another rule differs, all
    // the days of both versions are touched, here 63. No difference gives 0.
    return regles(avant) == regles(apres) ? avant.Diffusion_Jours ^ apres.Diffusion_Jours
                                          : avant.Diffusion_Jours | apres.Diffusion_Jours;
}

bool MemeAccesWeb(const TAnnonceur& a, const TAnnonceur& b)
{
    return std::tie(a.IDBase, a.Nom, a.Login, a.Passe, a.Actif) == std::tie(b.IDBase, b.Nom, b.Login, b.Passe, b.Actif);
}

/// True when the list changed.
template <class T>
bool Remplacer(std::vector<T>& liste, const T& element)
{
    T* ancien = ChercherParID(liste, element.IDBase);
    // The exchange stores the new element and returns the old one for the comparison. An unknown
    // id changes nothing and gives false.
    return ancien && std::exchange(*ancien, element) != element;
}

template <class T>
void Renommer(std::vector<T>& liste, int id, const QString& nom)
{
    if (T* element = ChercherParID(liste, id)) element->Nom = nom;
}

} // namespace

TServiceCampagnes::TServiceCampagnes(TContexteStation& station, TServicePlanPublicites& plan)
    : TService(station), m_plan(plan), m_magasinCampagnes(station.Base), m_magasinAnnonceurs(station.Base)
{
    m_horlogeSauvegarde.setSingleShot(true);
    m_horlogeSauvegarde.setInterval(DelaiSauvegarde);
    connect(&m_horlogeSauvegarde, &QTimer::timeout, this, &TServiceCampagnes::EnregistrerEnAttente);
}

void TServiceCampagnes::Charger()
{
    // Both copies start equal, which Enregistrer takes to mean that nothing is pending.
    m_listes = m_enregistrees = {m_magasinCampagnes.Charger(), m_magasinAnnonceurs.Charger()};
}

void TServiceCampagnes::Enregistrer()
{
    // An empty change is enough: Changer starts from m_listes, so it stores the pending edits and
    // also replans and signals for them.
    if (m_listes != m_enregistrees) Changer([](TListes&) {});
}

void TServiceCampagnes::EnregistrerEnAttente()
{
    // The timer fires once per start, so it has to be started again for another try; the edits
    // wait in m_listes.
    if (m_station.Base.EcritureOccupee()) return m_horlogeSauvegarde.start();
    try {
        Enregistrer();
    } catch (const ESqlite& erreur) {
        // After a failure m_listes still differs from m_enregistrees, so the next edit or direct
        // change takes these edits along.
        AvertirEchecEnregistrement(MessageDe(erreur));
    }
}

bool TServiceCampagnes::LoginPris(const QString& login, int idAnnonceur) const
{
    const QString cherche = Rogner(login);
    // An empty login is never taken, so several advertisers can go without one. Case is ignored:
    // Radio1 clashes with radio1.
    return !cherche.isEmpty() && std::ranges::any_of(Annonceurs(), [&](const TAnnonceur& autre) {
        return autre.IDBase != idAnnonceur && Rogner(autre.Login).compare(cherche, Qt::CaseInsensitive) == 0;
    });
}

void TServiceCampagnes::ModifierCampagne(const TCampagne& campagne)
{
    if (Remplacer(m_listes.Campagnes, campagne)) m_horlogeSauvegarde.start();
}

void TServiceCampagnes::ModifierAnnonceur(const TAnnonceur& annonceur)
{
    if (Remplacer(m_listes.Annonceurs, annonceur)) m_horlogeSauvegarde.start();
}

int TServiceCampagnes::AjouterCampagne(const QString& nom, const TCampagne* modele, TDateTime maintenant)
{
    // addMonths stops at the last day of a shorter month: a campaign created on 31 January ends on
    // 28 or 29 February, at the same time of day.
    TCampagne campagne{
        .Repertoire_Source = QDir::cleanPath(DossierProgramme()),
        .Periode_Debut = maintenant,
        .Periode_Fin = ComposerDate(JourDe(maintenant).addMonths(1), HeureDe(maintenant)),
    };
    if (modele) campagne = *modele;
    campagne.IDBase = -1;
    campagne.Nom = nom;
    // With an advertiser, a quantity of 0 keeps the copy out of the plan until one is set. A
    // copied self-promotion can be planned at once.
    campagne.Diffusion_Quantite = 0;
    Changer([&](TListes& listes) { listes.Campagnes.push_back(campagne); });
    // The new campaign was added last, and Changer has put the list with its stored id into
    // m_listes.
    return Campagnes().back().IDBase;
}

void TServiceCampagnes::RenommerCampagne(int id, const QString& nom)
{
    Changer([&](TListes& listes) { Renommer(listes.Campagnes, id, nom); });
}

void TServiceCampagnes::SupprimerCampagne(int id)
{
    Changer([id](TListes& listes) {
        std::erase_if(listes.Campagnes, [id](const TCampagne& campagne) { return campagne.IDBase == id; });
    });
}

int TServiceCampagnes::AjouterAnnonceur(const QString& nom)
{
    Changer([&](TListes& listes) { listes.Annonceurs.push_back({.Nom = nom}); });
    return Annonceurs().back().IDBase;
}

void TServiceCampagnes::RenommerAnnonceur(int id, const QString& nom)
{
    Changer([&](TListes& listes) { Renommer(listes.Annonceurs, id, nom); });
}

void TServiceCampagnes::SupprimerAnnonceur(int id)
{
    Changer([id](TListes& listes) {
        std::erase_if(listes.Annonceurs, [id](const TAnnonceur& annonceur) { return annonceur.IDBase == id; });
        // Done in the same change, so no campaign is stored with an advertiser that is gone.
        for (TCampagne& campagne : listes.Campagnes) {
            if (campagne.IDAnnonceur == id) campagne.IDAnnonceur = IDAutopromotion;
        }
    });
}

void TServiceCampagnes::Changer(const std::function<void(TListes&)>& changement)
{
    // The work is done on a copy, so an exception before Valider leaves both members and the timer
    // as they were.
    TListes listes = m_listes;
    changement(listes);

    TLot lot{m_station.Base};
    // Advertisers go before campaigns, and both before ReporterNoms, whose updates look up names
    // and assignments in these tables.
    m_magasinAnnonceurs.Enregistrer(listes.Annonceurs);
    m_magasinCampagnes.Enregistrer(listes.Campagnes);
    const bool renomme = ReporterNoms(listes);
    lot.Valider();

    m_horlogeSauvegarde.stop();
    // The copy has to precede the move on the next line, which empties the local lists.
    m_listes = listes;
    const TListes anciennes = std::exchange(m_enregistrees, std::move(listes));
    Replanifier(anciennes);
    if (renomme) emit NomsChanges();
    if (!std::ranges::equal(anciennes.Annonceurs, Annonceurs(), MemeAccesWeb)) emit AnnonceursChanges();
}

bool TServiceCampagnes::ReporterNoms(const TListes& listes)
{
    const TDateTime maintenant = Maintenant();
    bool renomme = false;
    for (const TAnnonceur& annonceur : listes.Annonceurs) {
        // Compares with the last stored lists, so this has to run before Changer replaces them. A
        // new element is skipped, having no earlier name to carry over.
        const TAnnonceur* ancien = ChercherParID(m_enregistrees.Annonceurs, annonceur.IDBase);
        if (!ancien || ancien->Nom == annonceur.Nom) continue;
        m_magasinAnnonceurs.RenommerDiffusions(annonceur);
        renomme = true;
    }
    for (const TCampagne& campagne : listes.Campagnes) {
        const TCampagne* ancienne = ChercherParID(m_enregistrees.Campagnes, campagne.IDBase);
        if (!ancienne) continue;
        const bool autreNom = ancienne->Nom != campagne.Nom;
        const bool autreAnnonceur = ancienne->IDAnnonceur != campagne.IDAnnonceur;
        if (autreNom) m_magasinCampagnes.RenommerDiffusions(campagne);
        if (autreAnnonceur) m_magasinCampagnes.ReattribuerDiffusions(campagne, maintenant);
        renomme = renomme || autreNom || autreAnnonceur;
    }
    return renomme;
}

void TServiceCampagnes::Replanifier(const TListes& anciennes)
{
    const TDateTime maintenant = Maintenant();
    const auto planifiee = [&](const TCampagne& c) { return c.EstPlanifiee(maintenant, m_plan.Horizon(maintenant)); };

    for (const TCampagne& campagne : Campagnes()) {
        if (!ChercherParID(anciennes.Campagnes, campagne.IDBase) && planifiee(campagne))
            m_plan.ProgrammerCalculPublicites({campagne.Periode_Debut, campagne.Periode_Fin}, campagne.Diffusion_Jours);
    }
    // A copy, since its advertiser may be reset below. A campaign whose advertiser was just
    // deleted then counts as a self-promotion both before and after, so that alone touches no day.
    for (TCampagne avant : anciennes.Campagnes) {
        const TCampagne* apres = ChercherParID(Campagnes(), avant.IDBase);
        if (!apres) {
            m_plan.ProgrammerCalculPublicites({avant.Periode_Debut, avant.Periode_Fin});
            continue;
        }
        // The spots of a deleted advertiser stay where they are.
        if (!ChercherParID(Annonceurs(), avant.IDAnnonceur)) avant.IDAnnonceur = IDAutopromotion;
        const int jours = JoursTouches(avant, *apres);
        // One planned side is enough: a campaign that was just switched off still has spots to
        // take out of the plan.
        if (jours == 0 || (!planifiee(avant) && !planifiee(*apres))) continue;
        // The span covers both periods: 1 to 10 March moved to 5 to 20 March requests 1 to 20
        // March.
        m_plan.ProgrammerCalculPublicites(
            {std::min(avant.Periode_Debut, apres->Periode_Debut), std::max(avant.Periode_Fin, apres->Periode_Fin)},
            jours);
    }
}
