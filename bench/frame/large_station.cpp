#include "frame/large_station.h"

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
    return UnixVersDate(TSqliteBase(fichier).Entier(u"SELECT MAX(date) FROM diffusion_historique"_s).value_or(0));
}

} // namespace

TGrandeStation::TGrandeStation() : m_dossier(DossierCache().filePath(u"copy"_s))
{
    const QString original = DossierCache().filePath(u"large-station.db"_s);
    QLockFile verrou(original + u".lock"_s);
    verrou.setStaleLockTime(0);
    verrou.lock();

    if (!QFile::exists(original) || DebutJour(DerniereEntree(original)) != DebutJour(Maintenant())) {
        std::cout << "  (generating the large station)" << std::endl;
        GenererGrandeStation(Fichier(), Maintenant());
        CopierFichier(Fichier(), original);
    } else {
        CopierFichier(original, Fichier());
    }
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
        m_base->ExecuterScript(u"PRAGMA journal_mode = WAL"_s);
    }
    return *m_base;
}
