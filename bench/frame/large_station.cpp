/*
 * Gives each topic a private copy of a generated station. The original stays in a cache near the
 * program and is generated again when its last play is not from today. The constructor does this
 * under a lock file, so that two processes do not write the original at the same time. The
 * database itself is opened at the first call to Base, and later calls return the same object.
 */
#include "frame/large_station.h"
#include "frame/bench.h"

#include "core/files/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <iostream>

using namespace Qt::StringLiterals;

namespace {

QDir DossierCache()
{
    const QDir dossier(QCoreApplication::applicationDirPath() + u"/../bench/stations"_s);
    dossier.mkpath(dossier.path());
    return dossier;
}

TDateTime DerniereEntree(const QString& fichier)
{
    // An empty history gives date 0, which is not today, so such a file is generated again.
    return UnixVersDate(TSqliteBase(fichier).Entier(u"SELECT MAX(date) FROM diffusion_historique"_s).value_or(0));
}

} // namespace

const TTailleStation& TGrandeStation::Taille()
{
    static constexpr TTailleStation grande{.Artistes = 30'000,
                                           .Titres = 100'000,
                                           .Diffusions = 1'500'000,
                                           .Serveurs = 30,
                                           .Statistiques = 8'000'000,
                                           .Annonceurs = 40,
                                           .Campagnes = 200,
                                           .Spots = 500'000};
    static constexpr TTailleStation petite{.Artistes = 300,
                                           .Titres = 1'000,
                                           .Diffusions = 15'000,
                                           .Serveurs = 30,
                                           .Statistiques = 30'000,
                                           .Annonceurs = 10,
                                           .Campagnes = 20,
                                           .Spots = 2'000};
    return PetiteStation() ? petite : grande;
}

// The copy lies in the topic's own temporary folder, which goes however the topic ends.
TGrandeStation::TGrandeStation()
{
    const QString original = DossierCache().filePath(PetiteStation() ? u"small-station.db"_s : u"large-station.db"_s);
    QLockFile verrou(original + u".lock"_s);
    // With 0, age alone does not make a lock stale, so a long generation in another process is
    // waited for.
    verrou.setStaleLockTime(0);
    verrou.lock();

    if (!QFile::exists(original) || DebutJour(DerniereEntree(original)) != DebutJour(Maintenant())) {
        std::cout << (PetiteStation() ? "  (generating the small station)" : "  (generating the large station)")
                  << std::endl;
        // Generated in the private file and copied once complete, so an exception on the way
        // leaves the cache as it was.
        GenererGrandeStation(Fichier(), Maintenant());
        CopierFichier(Fichier(), original);
    } else {
        CopierFichier(original, Fichier());
    }
    // Read from the data because a cached station ends when it was generated, which can be hours
    // before now.
    m_fin = DerniereEntree(Fichier());
}

QString TGrandeStation::Fichier() const
{
    return m_dossier.filePath(u"Tarvolen.db"_s);
}

TSqliteBase& TGrandeStation::Base()
{
    if (!m_base) {
        m_base = std::make_unique<TSqliteBase>(Fichier());
        // In this mode other connections can go on reading while one writes.
        m_base->ExecuterScript(u"PRAGMA journal_mode = WAL"_s);
    }
    return *m_base;
}
