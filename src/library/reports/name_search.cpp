/*
 * Looks up names by prefix in a column, and runs such a lookup on a worker each time the typed
 * text changes.
 */
#include "library/reports/name_search.h"

#include "core/database/database.h"
#include "core/text/text.h"

#include <QDebug>

using namespace Qt::StringLiterals;

QStringList NomsCommencantPar(TSqliteBase& base, const QString& table, const QString& colonne, const QString& prefixe,
                              int limite)
{
    // The comparison is 0 for an exact match and 1 otherwise, which puts the match first. Table
    // and column become part of the SQL text; only the values are bound.
    const QString sql =
        u"SELECT %2 FROM %1 WHERE %2 LIKE ? ORDER BY %2 <> ? COLLATE NOCASE, %2 COLLATE NOCASE LIMIT ?"_s;
    QStringList noms;
    for (auto ligne = base.Prepare(sql.arg(table, colonne), QString{prefixe + u'%'}, prefixe, limite); ligne.Step();)
        noms << ligne.Column_Str(0);
    return noms;
}

void TThreadRechercheArtisteAnnonceur::Reset(const QString& nomDebut)
{
    const QString prefixe = Rogner(nomDebut);
    if (prefixe.isEmpty() || prefixe == m_sansNom) {
        m_fil.Annuler();
        return;
    }
    m_fil.Lancer(
        [prefixe, chercher = m_source](const TContexteFil&) {
            // One name more than the maximum tells a full list from a cut one: 20 names are all
            // shown, 21 leave only those equal to the prefix.
            QStringList noms = chercher(prefixe, MaxCount + 1);
            if (noms.size() > MaxCount) noms.removeIf([&](const QString& nom) { return !EgalSansCasse(nom, prefixe); });
            return noms;
        },
        [this](const TResultat<QStringList>& noms) {
            if (noms)
                emit Trouves(*noms);
            else
                qWarning() << "The name search failed:" << noms.Erreur;
        });
}
