/*
 * Reads and writes settings as text rows, with the typed functions layered on the text ones: a
 * boolean passes through an integer, an integer through its decimal digits. The same table holds
 * the counter from which server ids are taken.
 */
#include "core/database/configuration.h"

#include "core/text/text.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {
const QString CleIndexServeurs = u"index_serveurs"_s;
}

std::optional<QString> LireConfiguration(TSqliteBase& base, const QString& cle)
{
    TSqliteRequete requete = base.Prepare(u"SELECT Valeur FROM configuration WHERE Cle = ?"_s, cle);
    if (!requete.Step()) return std::nullopt;
    return requete.Column_Str(0);
}

QString LireConfiguration(TSqliteBase& base, const QString& cle, const QString& defaut)
{
    return LireConfiguration(base, cle).value_or(defaut);
}

int LireConfigurationEntier(TSqliteBase& base, const QString& cle, int defaut)
{
    const qint64 valeur = LireConfigurationInt64(base, cle, defaut);
    // A number too large for int gives the default instead of being cut: 3000000000 returns
    // defaut.
    return std::in_range<int>(valeur) ? static_cast<int>(valeur) : defaut;
}

qint64 LireConfigurationInt64(TSqliteBase& base, const QString& cle, qint64 defaut)
{
    return LireEntier(LireConfiguration(base, cle, {})).value_or(defaut);
}

bool LireConfigurationBooleen(TSqliteBase& base, const QString& cle, bool defaut)
{
    // True is written as -1, but other non-zero numbers read as true as well.
    return LireConfigurationEntier(base, cle, defaut ? -1 : 0) != 0;
}

void EcrireConfiguration(TSqliteBase& base, const QString& cle, const QString& valeur)
{
    base.Execute(u"INSERT OR REPLACE INTO configuration (Cle, Valeur) VALUES (?, ?)"_s, cle, valeur);
}

void EcrireConfigurationEntier(TSqliteBase& base, const QString& cle, qint64 valeur)
{
    EcrireConfiguration(base, cle, QString::number(valeur));
}

void EcrireConfigurationBooleen(TSqliteBase& base, const QString& cle, bool valeur)
{
    EcrireConfigurationEntier(base, cle, valeur ? -1 : 0);
}

void SupprimerConfiguration(TSqliteBase& base, const QString& cle)
{
    base.Execute(u"DELETE FROM configuration WHERE Cle = ?"_s, cle);
}

int LireIndexServeurs(TSqliteBase& base)
{
    int index = LireConfigurationEntier(base, CleIndexServeurs, -1);
    if (index == -1) {
        // Without a stored counter, it starts from the highest id in use: servers 3 and 7 give 7,
        // and an empty table gives 0. Storing it at once keeps it from falling when server 7 is
        // deleted.
        index = static_cast<int>(std::max<qint64>(base.Entier(u"SELECT MAX(id) FROM serveurs"_s).value_or(0), 0));
        EcrireConfigurationEntier(base, CleIndexServeurs, index);
    }
    return index;
}

int AvancerIndexServeurs(TSqliteBase& base)
{
    // The batch holds the write right from the read to the commit, so two threads sharing this
    // connection cannot take the same id. An exception before Valider rolls the new index back.
    TLot lot{base};
    const int index = LireIndexServeurs(base) + 1;
    EcrireConfigurationEntier(base, CleIndexServeurs, index);
    lot.Valider();
    return index;
}
