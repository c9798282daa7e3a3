/*
 * Measures the program as a whole: its launch on an empty database and on a generated one, its
 * processor use when idle, and the export of a station. The launches use one program folder whose
 * database file is replaced between the two runs. The export runs in this process, through the
 * backup service, while the interface thread is watched.
 */
#include "frame/bench.h"
#include "frame/large_station.h"
#include "frame/measures.h"

#include "core/files/files.h"
#include "shell/database/backups.h"
#include "shell/heartbeat.h"
#include "support/linux/program.h"
#include "support/support.h"

#include <thread>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The allowance grows with the database, as the integrity check is timed on the same file: a check
// of 2 s allows 4 s to the window.
void MesurerDemarrage(TBanc& banc, const QString& nom, TProgrammeEssai& programme)
{
    const TDureeBanc controle = Chronometrer([&] { TSqliteBase(programme.Fichier(u".db"_s)).IntegrityCheck(); });
    const TDureeBanc demarrage = Chronometrer([&] { programme.Demarrer(); });
    banc.Comparer(u"launch to window, "_s + nom, demarrage, u"1.5 integrity checks + 1 s"_s, controle * 1.5 + 1s, 1);
}

// Processor time used so far by all threads of the process, so only the difference between two
// readings is meaningful.
std::chrono::nanoseconds TempsProcesseur(qint64 processus)
{
    timespec temps{};
    clockid_t horloge{};
    clock_getcpuclockid(static_cast<pid_t>(processus), &horloge);
    clock_gettime(horloge, &temps);
    return std::chrono::seconds{temps.tv_sec} + std::chrono::nanoseconds{temps.tv_nsec};
}

void MesurerRepos(TBanc& banc, const TProgrammeEssai& programme)
{
    const std::chrono::seconds mesure = Selon(10s, 1s);
    // Leaves the work of the launch out of the first reading.
    std::this_thread::sleep_for(Selon(2s, 0s));
    const auto avant = TempsProcesseur(programme.Processus());
    std::this_thread::sleep_for(mesure);
    // As a share of one core: 50 ms used over 10 s give 0.5 %.
    banc.AuPlus(u"idle processor use"_s, 100.0 * (TempsProcesseur(programme.Processus()) - avant) / mesure, 1, u"%"_s);
}

void MesurerExport(TBanc& banc, TGrandeStation& grande)
{
    TContexteStation station{grande.Base()};
    THorlogeStation horloge{station};
    TServiceSauvegardes sauvegardes{station, horloge};
    // Empty until the export calls back; it thus marks the end as well as holding the outcome.
    std::optional<TResultat<void>> fin;
    const auto exporter = [&] {
        sauvegardes.Exporter(grande.Fichier() + u".export"_s, [&](const auto& resultat) { fin = resultat; });
    };
    banc.Reactif(u"export of the station"_s, SurveillerInterface(exporter, [&] { return fin.has_value(); }));
    if (!*fin) throw EErreur(fin->Erreur);
}

const TSujetBanc Sujet("shell", [](TBanc& banc) {
    TProgrammeEssai programme;
    programme.Base();
    MesurerDemarrage(banc, u"empty database"_s, programme);
    MesurerRepos(banc, programme);
    // The program must be gone before its database file is replaced below.
    if (!programme.Quitter()) throw EErreur(programme.Journal());

    TGrandeStation grande;
    CopierFichier(grande.Fichier(), programme.Fichier(u".db"_s));
    MesurerDemarrage(banc, PetiteStation() ? u"small station"_s : u"large station"_s, programme);
    programme.Tuer();
    MesurerExport(banc, grande);
});

} // namespace
