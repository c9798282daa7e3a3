/*
 * Measures the audience work on a generated station, first as bare calculations, then through the
 * services and the page while the interface thread is watched. The statistics and the journal are
 * held against a plain scan of the same table, so that their limits follow the speed of the
 * machine. In the second part a one-second timer feeds made-up polls while statistics, archiving
 * and a purge run one after the other. The purge comes last because it deletes rows that the
 * others read.
 */
#include "frame/bench.h"
#include "frame/large_station.h"

#include "audience/graphs/archives.h"
#include "audience/statistics/state_journal.h"
#include "audience/statistics/statistics.h"
#include "audience/ui/audience_page.h"
#include "components/page.h"

#include <QTextBlock>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Both ends are counted: 60 days run from 59 days before the station's last day to that day
// itself.
TInfosGraphiquesMini DerniersJours(const TGrandeStation& station, int jours)
{
    const TDateTime fin = DebutJour(station.Fin());
    return {fin - std::chrono::days{jours - 1}, fin, {.Lisse = true}, {.Nom = uR"(\YYYY-MM-DD\)"_s}};
}

void MesurerCalculs(TBanc& banc, TGrandeStation& station)
{
    const auto lecture = station.Base().OuvrirLecture();
    // The four columns are fetched too, so that the reference pays for reading the values and not
    // only for stepping through the rows.
    const TDureeBanc parcours = Chronometrer(
        [&] {
            auto ligne = lecture->Prepare(u"SELECT date, serveur_id, etat, auditeurs FROM statistiques "
                                          "WHERE date BETWEEN ? AND ?"_s,
                                          station.Debut(), station.Fin());
            while (ligne.Step())
                for (int colonne = 0; colonne < 4; ++colonne)
                    ligne.Column_Int64(colonne);
        },
        2);
    banc.Comparer(u"A year's statistics"_s,
                  Chronometrer([&] { CalculerBilanAudience(*lecture, station.Debut(), station.Fin()); }, 2),
                  u"a plain scan"_s, parcours, 1.5);
    const TSelectionAudience annee{.Debut = station.Debut(), .Fin = station.Fin()};
    banc.Comparer(u"A year's journal"_s, Chronometrer([&] { RedigerJournalEtats(*lecture, annee, station.Fin()); }, 2),
                  u"a plain scan"_s, parcours, 1.5);

    const int periode = Selon(365, 16);
    // Each size gets a new folder, created before the clock starts and removed after it stops. On
    // the large station 45 days are compared with 365.
    banc.Lineaire(u"Archiving %1 days as GIF"_s.arg(periode), periode, [&](int jours) {
        const QTemporaryDir dossier;
        return Chronometrer(
            [&] { ArchiverAudience(station.Base(), DerniersJours(station, jours), dossier.path(), {}, [](int) {}); });
    });
}

/// The real tab, with a poll of all servers coming in every second.
void MesurerReactivite(TBanc& banc, TGrandeStation& station)
{
    TContexteStation contexte{station.Base()};
    TServiceAlertes alertes(contexte);
    TServiceSurveillance surveillance(contexte, alertes);
    TServiceStatistiques statistiques(contexte, surveillance);
    TServiceCourbes courbes(contexte, surveillance);
    TServiceArchivesAudience archives(contexte, surveillance, courbes);
    // Loading starts once the services above are all built, as they are handed to one another.
    for (TService* service : contexte.Services)
        service->Charger();
    courbes.Demarrer();

    int enAttente = 0;
    int retardMax = 0;
    QTimer horloge;
    // `date` belongs to the lambda and grows by a second at each tick, so the polls follow one
    // another and fall after the generated data.
    QObject::connect(&horloge, &QTimer::timeout, [&, date = station.Fin()]() mutable {
        // Takes the count before this poll is added: 0 when the earlier ones are stored, 1 when
        // one of them still waits.
        retardMax = std::max(retardMax, enAttente++);
        surveillance.Traitement(surveillance.ListeServeurs(),
                                "3|100|12|128|300\0"_qba.repeated(TGrandeStation::Taille().Serveurs) + '\0',
                                date += 1s);
    });
    QObject::connect(&surveillance, &TServiceSurveillance::ReleveEnregistre, [&] { --enAttente; });

    {
        TPageAudience page(alertes, surveillance, statistiques, courbes, archives);
        const auto* memo = page.findChild<QPlainTextEdit*>(u"Serveurs_Journal"_s);
        AfficherOnglets(page.findChild<QWidget*>(u"PageJournal"_s));
        page.resize(1160, 600);
        page.show();
        QCoreApplication::processEvents();
        // Goes on after the page is gone, so that polls also come in during the archiving and the
        // purge.
        horloge.start(1s);
        const auto lancer = [&] {
            statistiques.Calculer(PeriodeStatistiques::Annee, station.Fin());
            statistiques.GenererJournal({}, station.Fin());
        };
        // The end of the calculation is not enough, as the journal must also have reached the
        // editor. The test is that its last block but one starts with `---`.
        const auto fini = [&] {
            return !statistiques.CalculEnCours() && memo->document()->lastBlock().previous().text().startsWith(u"---");
        };
        banc.Reactif(u"A year's statistics and journal, shown"_s, SurveillerInterface(lancer, fini));
    }

    bool fini = false;
    // A failure is noted as a missed figure but still sets `fini`; otherwise the wait would last
    // until SurveillerInterface gives up.
    const auto terminer = [&](const TResultat<void>& resultat) {
        banc.AuPlus(u"Errors"_s, resultat ? 0 : 1, 0);
        fini = true;
    };
    QObject::connect(&archives, &TServiceArchivesAudience::ArchivageTermine, terminer);
    QObject::connect(&statistiques, &TServiceStatistiques::MaintenanceTerminee, terminer);
    const auto surveiller = [&](const QString& nom, const std::function<void()>& lancer) {
        // The work before left it true, which would end the new wait at its first check.
        fini = false;
        banc.Reactif(nom, SurveillerInterface(lancer, [&] { return fini; }));
    };
    const QTemporaryDir dossier;
    const int jours = Selon(60, 4);
    surveiller(u"Archiving %1 days"_s.arg(jours),
               [&] { archives.Archiver(DerniersJours(station, jours), dossier.path()); });
    // The range ends 182 days before the station does, so later rows stay.
    surveiller(u"Purging half the year's rows"_s, [&] {
        statistiques.ExecuterMaintenance(
            {OperationAudience::SupprimerTout, {.Debut = station.Debut(), .Fin = station.Fin() - 24h * 182}});
    });
    banc.AuPlus(u"Polls still unstored a second later"_s, retardMax, 0);
}

const TSujetBanc Sujet("audience", [](TBanc& banc) {
    TGrandeStation station;
    MesurerCalculs(banc, station);
    MesurerReactivite(banc, station);
});

} // namespace
