#include "core/database/opening.h"

#include "core/crypto/scrambling.h"
#include "core/database/configuration.h"
#include "core/database/schema.h"
#include "core/text/version.h"
#include "platform/permissions.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

const QString CleControle = u"controle_brouillage"_s;

// Scrambled under a key drawn from the installation's, so that this known text never gives away the stream that
// scrambles the passwords.
QString ControleBrouillage(const QString& cle)
{
    return BrouillerMotDePasse(u"Tarvolen"_s, cle + u"/controle"_s);
}

TPertesMiseAJour VerifierBase(TSqliteBase& base, const TNettoyageHistorique& nettoyerHistorique)
{
    // The check jumps all over the file; a large cache for its duration shortens a large station's start.
    base.ExecuterScript(u"PRAGMA cache_size = -65536"_s);
    base.IntegrityCheck();
    base.ExecuterScript(u"PRAGMA cache_size = -4096; PRAGMA shrink_memory"_s);
    {
        TLot essai{base};
        if (MettreAJourSchema(base, nettoyerHistorique).isEmpty()) {
            essai.Valider();
            return {};
        }
    }

    const QString date = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss");
    TPertesMiseAJour pertes{.CopieDeSecours = u"%1.%2.bak"_s.arg(base.DatabaseName(), date)};
    base.CopierVers(pertes.CopieDeSecours);
    TLot lot{base};
    pertes.Tables = MettreAJourSchema(base, nettoyerHistorique);
    lot.Valider();
    return pertes;
}

} // namespace

QString LireVersionBase(const QString& fichier)
{
    try {
        TSqliteBase base(fichier);
        return LireConfiguration(base, u"version"_s, {});
    } catch (const ESqlite&) {
        return {};
    }
}

bool BasePlusRecente(const QString& fichier)
{
    const TVersion version = DecouperVersion(LireVersionBase(fichier));
    return version.Valide && VersionPlusRecente(version, VersionSchema);
}

TBaseOuverte OuvrirBase(const QString& fichier, const TNettoyageHistorique& nettoyerHistorique)
{
    auto base = std::make_unique<TSqliteBase>(fichier, TSqliteBase::Ouverture::Creer);
    ReserverAuProprietaire(fichier);
    TPertesMiseAJour pertes = VerifierBase(*base, nettoyerHistorique);
    base->ExecuterScript(u"PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; "
                         "PRAGMA journal_size_limit = 16777216"_s);

    try {
        CorrigerTypesServeurs(*base);
    } catch (const ESqlite& erreur) {
        qWarning("%s", erreur.what());
    }
    return {std::move(base), std::move(pertes)};
}

bool VerifierCleBrouillage(TSqliteBase& base, const QString& cle)
{
    if (const std::optional<QString> controle = LireConfiguration(base, CleControle))
        return *controle == ControleBrouillage(cle);
    EcrireConfiguration(base, CleControle, ControleBrouillage(cle));
    return true;
}

void FermerBase(std::unique_ptr<TSqliteBase> base)
{
    try {
        if (base) base->ExecuterScript(u"PRAGMA journal_mode = DELETE"_s);
    } catch (const ESqlite& erreur) {
        qWarning("%s", erreur.what());
    }
}
