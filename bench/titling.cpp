/*
 * Measures the titling chain, from the playout file to the title file and the play history. Ticks
 * are driven by hand on a simulated clock, each one waiting for the work it started, so thousands
 * of seconds of air time pass quickly. The first measures look at delay, tick cost and mask
 * matching. The next compare histories of different sizes, to show that cost does not follow the
 * total number of plays. The last runs many ticks and looks for memory, threads or descriptors
 * that pile up.
 */
#include "frame/bench.h"

#include "core/files/files.h"
#include "library/history/history_maintenance.h"
#include "library/history/play_history.h"
#include "shows/schedule/shows.h"
#include "support/test_station.h"
#include "titling/titling.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The titling services, reading a local file, on a clock that runs as fast as they can follow.
struct TAntenne : TStationEssai
{
    // The filters and shows are inserted, in a single batch, before the services are loaded, so
    // that loading finds them.
    TAntenne(int filtres, int emissions)
    {
        TLot lot{Base};
        // Even ranks get a mask with wildcards, odd ranks a plain text. The titles written by
        // `Jouer` contain neither "promo" nor "jingle", so no filter can stop the search early by
        // matching.
        for (int rang = 0; rang < filtres; ++rang)
            Base.Execute(u"INSERT INTO titrage_modifications VALUES (NULL, ?, '', 1, 0)"_s,
                         (rang % 2 ? u"jingle %1"_s : u"*a*e*?*promo %1*"_s).arg(rang));
        for (int rang = 0; rang < emissions; ++rang) {
            TProgrammation7Jours semaine;
            // The same slot on all seven days, with no overlap between shows: rank 0 takes 0 to 6,
            // rank 1 takes 7 to 13, rank 199 takes 1393 to 1399.
            semaine.fill({true, rang * 7, rang * 7 + 6});
            Base.Execute(u"INSERT INTO emissions VALUES (NULL, ?, ?, 0, 0, '', '', 0, '', '', 5, -1, 0)"_s,
                         u"Le grand magazine de la semaine, épisode %1"_s.arg(rang), ProgrammationVersTexte(semaine));
        }
        lot.Valider();

        for (TService* service : Contexte.Services)
            service->Charger();
        Titrage.Moteur.FichierTitre = Dossier.filePath(u"titre.txt"_s);
        Titrage.Sources.Ajouter();
        Titrage.Sources.Modifier(0, {.Lien = Studio});
    }

    /// Returns what the tick cost the interface thread, once the work that it started has ended.
    TDureeBanc Battre()
    {
        const TDureeBanc duree = Chronometrer([&] {
            for (TService* service : Contexte.Services)
                service->Battre(Heure);
        });
        // Simulated time moves by one second per tick, however long the tick really took.
        Heure += 1s;
        // Without this wait, ticks would overtake the background work. The loop sleeps until an
        // event arrives, so it relies on the end of that work posting one.
        while (Titrage.Moteur.TravailEnCours() || Historique.EcritureEnCours())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return duree;
    }

    // The number is part of the title, so a different number makes a new title.
    void Jouer(int numero)
    {
        EcrireFichier(Studio, "Les Amateurs de la Seine - Chanson " + QByteArray::number(numero));
    }

    // Starts at midnight of the current day; only `Battre` moves it.
    TDateTime Heure = DebutJour(Maintenant());
    const QString Studio = Dossier.filePath(u"studio.txt"_s);
    TServiceEmissions Emissions{Contexte};
    TServiceHistorique Historique{Contexte, Emissions};
    TTitrage Titrage{Contexte, Emissions, Historique};
};

void MesurerDelai(TBanc& banc)
{
    TAntenne antenne(0, 0);
    antenne.Jouer(1);
    int battements = 0;
    // Gives up after ten ticks. A title file that never appears then counts as 10, well over the
    // limit of 2.
    for (; battements < 10 && !QFileInfo::exists(antenne.Titrage.Moteur.FichierTitre); ++battements)
        antenne.Battre();
    banc.AuPlus(u"From the playout file to the title file"_s, battements, 2, u"ticks"_s);
}

void MesurerBattement(TBanc& banc)
{
    const int filtres = Selon(500, 50);
    const int emissions = Selon(200, 20);
    TAntenne antenne(filtres, emissions);
    std::vector<TDureeBanc> durees;
    for (int battement = 0; battement < Selon(200, 20); ++battement) {
        antenne.Jouer(battement);
        durees.push_back(antenne.Battre());
    }
    // The median keeps a few ticks disturbed by the machine from deciding the result.
    std::ranges::sort(durees);
    banc.AuPlus(u"A tick with a new title, %1 filters and %2 shows (median)"_s.arg(filtres).arg(emissions),
                durees[durees.size() / 2].count(), 2, u"ms"_s);

    // The text holds only the letter a, so the final "ab" can never be found. A matcher that went
    // back over every star would take explosively longer; the time must stay in proportion to the
    // text.
    banc.Lineaire(u"A mask of 100 stars that fails"_s, Selon(1 << 20, 1 << 14), [](int taille) {
        const QString texte(taille, u'a');
        return Chronometrer([&] { CorrespondMasque(texte, u"*a"_s.repeated(99) + u"*ab*"_s); }, 3);
    });
}

struct THistoriqueRempli : TStationEssai
{
    explicit THistoriqueRempli(int passages)
    {
        // Row `i` gets the value `i` * 200 and the title 1 + `i` / 100: row 250 gets 50,000 and
        // title 3. The recursion ends at `passages`, so the ids run from 1 without a gap.
        Base.Execute(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO diffusion_historique SELECT i, i * 200, 1 + i / 100, 0 FROM n"_s,
                     passages);
    }

    TDureeBanc EnregistrerUnPassage()
    {
        int numero = 0;
        return Chronometrer(
            [&] {
                // The title changes at each run, so that no run records the same one as the run
                // before.
                AjouterHistorique(Base, {QString::number(++numero), u"Artiste"_s}, 0, Maintenant());
            },
            200);
    }

    TDureeBanc Renumeroter(int apresLeTrou)
    {
        TDureeBanc meilleure = TDureeBanc::max();
        for (int essai = 0; essai < 5; ++essai) {
            // Leaves exactly `apresLeTrou` rows after the gap: with 30,000 rows and 20,000 to
            // move, id 10,000 goes. Renumbering closes the gap, so the id sought by the next try
            // exists again. The deletion is not timed.
            Base.Execute(
                u"DELETE FROM diffusion_historique WHERE id = (SELECT MAX(id) FROM diffusion_historique) - ?"_s,
                apresLeTrou);
            meilleure = std::min(meilleure, Chronometrer([&] { RenumeroterHistorique(Base); }));
        }
        return meilleure;
    }
};

void MesurerHistorique(TBanc& banc)
{
    const int passages = Selon(1'500'000, 15'000);
    const int apresLeTrou = Selon(20'000, 2'000);
    // Must exceed `apresLeTrou`, or there would be no row to delete. Both histories then move the
    // same number of rows, and only the untouched part before the gap differs.
    const int moyens = Selon(30'000, 3'000);
    THistoriqueRempli petit(1'000);
    THistoriqueRempli grand(passages);
    banc.Comparer(u"Recording a play after "_s + EnClair(passages), grand.EnregistrerUnPassage(), u"after 1,000"_s,
                  petit.EnregistrerUnPassage(), 2);

    THistoriqueRempli moyen(moyens);
    banc.Comparer(u"Renumbering the last %1 of %2 plays"_s.arg(EnClair(apresLeTrou), EnClair(passages)),
                  grand.Renumeroter(apresLeTrou), u"of "_s + EnClair(moyens), moyen.Renumeroter(apresLeTrou), 3);
}

void MesurerEndurance(TBanc& banc)
{
    TAntenne antenne(20, 20);
    const auto tourner = [&](int battements) {
        for (int battement = 0; battement < battements; ++battement) {
            // A new title every 200 ticks, among 50 that come round again after 10,000 ticks, so a
            // long run brings no endless supply of new titles.
            if (battement % 200 == 0) antenne.Jouer(battement / 200 % 50);
            antenne.Battre();
        }
        return LireRessources();
    };
    const int battements = Selon(100'000, 1'000);
    // A first run lets caches and threads settle, so that their initial cost is not counted as a
    // leak.
    const TRessourcesProcessus avant = tourner(Selon(5'000, 200));
    const TRessourcesProcessus apres = tourner(battements);
    banc.AuPlus(u"Memory gained over %1 ticks"_s.arg(EnClair(battements)), apres.MemoireMo - avant.MemoireMo, 2,
                u"MB"_s);
    // The threads of the last tick may not be quite gone.
    banc.AuPlus(u"Threads gained"_s, apres.Threads - avant.Threads, 2);
    banc.AuPlus(u"Descriptors gained"_s, apres.Descripteurs - avant.Descripteurs, 2);
}

const TSujetBanc Sujet("titling", [](TBanc& banc) {
    MesurerDelai(banc);
    MesurerBattement(banc);
    MesurerHistorique(banc);
    MesurerEndurance(banc);
});

} // namespace
