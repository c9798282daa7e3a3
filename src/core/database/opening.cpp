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

// Every place where a password or a key is stored scrambled.
const QStringList TablesSecretes{u"serveurs"_s, u"telechargements"_s, u"titrage_serveurs"_s, u"pub_annonceurs"_s};
const QStringList ReglagesSecrets{u"FTP Passe"_s, u"Publicités Accès Web Clé"_s, u"Option cle scripts"_s};

bool ContientSecrets(TSqliteBase& base)
{
    QStringList recherches;
    for (const QString& table : TablesSecretes)
        recherches << u"SELECT 1 FROM `%1` WHERE passe <> ''"_s.arg(table);
    recherches << u"SELECT 1 FROM configuration WHERE Valeur <> '' AND Cle IN ('%1')"_s.arg(
        ReglagesSecrets.join(u"', '"));
    return base.Entier(u"SELECT EXISTS (%1)"_s.arg(recherches.join(u" UNION ALL "))).value_or(0) != 0;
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

QString ControleBrouillage(const QString& cle)
{
    return BrouillerMotDePasse(u"Tarvolen"_s, cle + u"/controle"_s);
}

bool VerifierCleBrouillage(TSqliteBase& base, const QString& cle, TOrigineCle origine)
{
    if (const std::optional<QString> controle = LireConfiguration(base, CleControle))
        return *controle == ControleBrouillage(cle);
    // A new key has scrambled nothing, and a checked one would have left its check: the passwords come from elsewhere.
    if (origine != TOrigineCle::Anterieure && ContientSecrets(base)) return false;
    EcrireConfiguration(base, CleControle, ControleBrouillage(cle));
    return true;
}

void AbandonnerSecrets(TSqliteBase& base, const QString& cle)
{
    TLot lot{base};
    for (const QString& table : TablesSecretes)
        base.Execute(u"UPDATE `%1` SET passe = '' WHERE passe <> ''"_s.arg(table));
    for (const QString& reglage : ReglagesSecrets)
        base.Execute(u"UPDATE configuration SET Valeur = '' WHERE Cle = ?"_s, reglage);
    EcrireConfiguration(base, CleControle, ControleBrouillage(cle));
    lot.Valider();
}

void FermerBase(std::unique_ptr<TSqliteBase> base)
{
    try {
        if (base) base->ExecuterScript(u"PRAGMA journal_mode = DELETE"_s);
    } catch (const ESqlite& erreur) {
        qWarning("%s", erreur.what());
    }
}
