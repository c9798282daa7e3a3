#include "core/database/opening.h"

#include "core/crypto/scrambling.h"
#include "core/database/configuration.h"
#include "core/database/schema.h"
#include "core/text/version.h"
#include "platform/permissions.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString CleControle = u"controle_brouillage"_s;
const QString CleImportee = u"base_importee"_s;

// Every place where a password or a key is stored scrambled.
const QStringList TablesSecretes{u"serveurs"_s, u"telechargements"_s, u"titrage_serveurs"_s, u"pub_annonceurs"_s};
const QStringList ReglagesSecrets{u"FTP Passe"_s, u"Publicités Accès Web Clé"_s, u"Option cle scripts"_s};

// The tables of `TablesSecretes` that keep a password column: an older layout may keep it in the address instead.
QStringList TablesAvecSecrets(TSqliteBase& base)
{
    QStringList tables;
    for (const QString& table : TablesSecretes)
        if (base.Entier(u"SELECT 1 FROM pragma_table_info(?) WHERE lower(name) = 'passe'"_s, table)) tables << table;
    return tables;
}

bool AvecConfiguration(TSqliteBase& base)
{
    return base.Entier(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'configuration'"_s).has_value();
}

QStringList SecretsStockes(TSqliteBase& base)
{
    QStringList recherches;
    for (const QString& table : TablesAvecSecrets(base))
        recherches << u"SELECT passe FROM `%1` WHERE passe <> ''"_s.arg(table);
    if (AvecConfiguration(base))
        recherches << u"SELECT Valeur FROM configuration WHERE Valeur <> '' AND Cle IN ('%1')"_s.arg(
            ReglagesSecrets.join(u"', '"));
    QStringList secrets;
    if (recherches.isEmpty()) return secrets;
    for (auto requete = base.Prepare(recherches.join(u" UNION ALL ")); requete.Step();)
        secrets << requete.Column_Str(0);
    return secrets;
}

// A password as typed: letters, digits, printable ASCII and the few signs that a keyboard gives at once. Read with
// another key, a stored value turns into random bytes, each of which passes with a chance of about 2 in 3: the
// passwords of a station, taken together, tell the keys apart.
bool TexteSaisi(const QString& texte)
{
    static const QString signes = u"€£¤§¨°²´µ¡¿ºª·¬"_s;
    return std::ranges::all_of(texte, [](QChar c) {
        return (c >= u' ' && c <= u'~') || (c.unicode() > 0x7F && c.isLetterOrNumber()) || signes.contains(c);
    });
}

TPertesMiseAJour VerifierBase(TSqliteBase& base, const TNettoyageHistorique& nettoyerHistorique,
                              const TPreparationBase& preparer)
{
    // The check jumps all over the file; a large cache for its duration shortens a large station's start.
    base.ExecuterScript(u"PRAGMA cache_size = -65536"_s);
    base.IntegrityCheck();
    base.ExecuterScript(u"PRAGMA cache_size = -4096; PRAGMA shrink_memory"_s);
    const auto mettreAJour = [&] {
        if (preparer) preparer(base);
        return MettreAJourSchema(base, nettoyerHistorique);
    };
    {
        TLot essai{base};
        if (mettreAJour().isEmpty()) {
            essai.Valider();
            return {};
        }
    }

    const QString date = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss");
    TPertesMiseAJour pertes{.CopieDeSecours = u"%1.%2.bak"_s.arg(base.DatabaseName(), date)};
    base.CopierVers(pertes.CopieDeSecours);
    TLot lot{base};
    pertes.Tables = mettreAJour();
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

TBaseOuverte OuvrirBase(const QString& fichier, const TNettoyageHistorique& nettoyerHistorique,
                        const TPreparationBase& preparer)
{
    auto base = std::make_unique<TSqliteBase>(fichier, TSqliteBase::Ouverture::Creer);
    ReserverAuProprietaire(fichier);
    TPertesMiseAJour pertes = VerifierBase(*base, nettoyerHistorique, preparer);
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

bool CleBrouillageReconnue(TSqliteBase& base, const QString& cle, TOrigineCle origine)
{
    const QStringList secrets = SecretsStockes(base);
    if (secrets.isEmpty()) return true;
    if (const std::optional<QString> controle =
            AvecConfiguration(base) ? LireConfiguration(base, CleControle) : std::nullopt)
        return *controle == ControleBrouillage(cle);
    // A new key has scrambled nothing: the passwords come from elsewhere.
    if (origine == TOrigineCle::Nouvelle) return false;
    // Left in its folder by a version that kept no check: the key in force stored whatever it holds.
    if (!LireConfiguration(base, CleImportee)) return true;
    return std::ranges::all_of(
        secrets, [&cle](const QString& secret) { return TexteSaisi(DebrouillerMotDePasse(secret, cle)); });
}

void MarquerBaseImportee(TSqliteBase& base)
{
    if (!LireConfiguration(base, CleControle)) EcrireConfiguration(base, CleImportee, u"1"_s);
}

void AdopterCleBrouillage(TSqliteBase& base, const QString& cle)
{
    if (LireConfiguration(base, CleControle) != ControleBrouillage(cle))
        EcrireConfiguration(base, CleControle, ControleBrouillage(cle));
    if (LireConfiguration(base, CleImportee)) SupprimerConfiguration(base, CleImportee);
}

void AbandonnerSecrets(TSqliteBase& base, const QString& cle)
{
    TLot lot{base};
    for (const QString& table : TablesAvecSecrets(base))
        base.Execute(u"UPDATE `%1` SET passe = '' WHERE passe <> ''"_s.arg(table));
    for (const QString& reglage : ReglagesSecrets)
        base.Execute(u"UPDATE configuration SET Valeur = '' WHERE Cle = ?"_s, reglage);
    EcrireConfiguration(base, CleControle, ControleBrouillage(cle));
    SupprimerConfiguration(base, CleImportee);
    lot.Valider();
}

void FermerBase(std::unique_ptr<TSqliteBase> base)
{
    try {
        // A connection whose file is gone and could not be written back has nothing to fold its log into.
        if (base && !base->FichierDeplace()) base->ExecuterScript(u"PRAGMA journal_mode = DELETE"_s);
    } catch (const ESqlite& erreur) {
        qWarning("%s", erreur.what());
    }
}
