/*
 * Brings the tables of an existing database to the layout given by TexteCreationTable, keeping
 * their rows where it can. Executer compares each stored CREATE text with the current one, creates
 * what is absent and sends what differs to Convertir, which chooses values for some columns and
 * has Copier rebuild the table. Tables that lose rows gather in m_tablesVidees, while
 * m_ancienneBibliotheque postpones the estimate of durations until the loop is over.
 * CorrigerTypesServeurs stands apart, with its own flag in the configuration.
 */
#include "core/database/upgrade.h"

#include "core/crypto/scrambling.h"
#include "core/database/configuration.h"
#include "core/database/schema.h"
#include "core/text/url.h"

#include <QHash>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const QString Historique = u"diffusion_historique"_s;
const QString Artistes = u"diffusion_playlist_artistes"_s;
const QString Titres = u"diffusion_playlist_titres"_s;

struct TColonneStockee
{
    QString Nom;
    // SQL text as SQLite reports it, quotes included, so it can be pasted into a query; empty
    // means no default.
    QString Defaut;
    bool Obligatoire = false;
};

class TMiseAJourSchema
{
public:
    explicit TMiseAJourSchema(TSqliteBase& base) : m_base(base) {}

    QStringList Executer(const TNettoyageHistorique& nettoyerHistorique)
    {
        // A database that still has diffusion_playlist gets no conversion of its library: these
        // four tables are dropped before the loop looks at what is stored.
        if (TexteStocke(u"diffusion_playlist"_s))
            for (const QString& table : {u"diffusion_playlist"_s, Artistes, Titres, Historique})
                Supprimer(table);

        for (const QString& table : NomsTables()) {
            // The stored text decides, not the version number, which is only written here. Letter
            // case is ignored, but a mere difference in spacing also causes a rebuild.
            const std::optional<QString> stocke = TexteStocke(table);
            if (!stocke)
                m_base.Execute(TexteCreationTable(table));
            else if (stocke->compare(TexteCreationTable(table), Qt::CaseInsensitive) != 0)
                Convertir(table);
        }
        EcrireConfiguration(m_base, u"version"_s, VersionSchema);

        if (m_ancienneBibliotheque) EstimerDurees(nettoyerHistorique);
        // SQLite drops a table's indexes with it, so those of the rebuilt tables can only be
        // created once the conversions are over.
        CreerIndex(m_base);
        m_tablesVidees.removeDuplicates();
        return m_tablesVidees;
    }

private:
    /// For each current column that the stored table lacks or that must be reset, the SQL of its value.
    using TValeurs = QHash<QString, QString>;

    std::optional<QString> TexteStocke(const QString& table)
    {
        auto requete =
            m_base.Prepare(u"SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"_s, table);
        if (!requete.Step()) return std::nullopt;
        return requete.Column_Str(0);
    }

    QList<TColonneStockee> Colonnes(const QString& table)
    {
        QList<TColonneStockee> colonnes;
        // Names are lowered so that the old and new layouts, and the literals in Convertir, match
        // whatever the case they were declared in.
        auto requete =
            m_base.Prepare(u"SELECT lower(name), dflt_value, \"notnull\" FROM pragma_table_info(?)"_s, table);
        while (requete.Step())
            colonnes.append({requete.Column_Str(0), requete.Column_Str(1), requete.Column_Bool(2)});
        return colonnes;
    }

    /// `nom` is the table's name for the user, when it differs from the one stored.
    void Supprimer(const QString& table, const QString& nom = {})
    {
        if (!TexteStocke(table)) return;
        // An empty table loses nothing, so it is dropped without being reported.
        if (m_base.Entier(u"SELECT 1 FROM \"%1\" LIMIT 1"_s.arg(table)))
            m_tablesVidees << (nom.isEmpty() ? table : nom);
        m_base.Execute(u"DROP TABLE \"%1\""_s.arg(table));
    }

    void Convertir(const QString& table)
    {
        // Read before the rebuild: these are the old table's columns, which tell its age and can
        // no longer be seen afterwards.
        QHash<QString, QString> defauts;
        for (const TColonneStockee& colonne : Colonnes(table))
            defauts.insert(colonne.Nom, colonne.Defaut);

        if (table == Historique) {
            // The old ids are not copied: for a NULL in an integer primary key, SQLite assigns a
            // new number. With the copy in rowid order, plays that follow each other get the
            // consecutive ids that EstimerDurees relies on.
            Copier(table, {}, {{u"id"_s, u"NULL"_s}});
        } else if (table == u"emissions") {
            Copier(table, {{u"pub_desactivee"_s, u"0"_s}});
        } else if (table == u"telechargements") {
            // Without a login column, the name and password still sit inside the address. This is
            // settled before the copy, which adds the column.
            ConvertirTelechargements(!defauts.contains(u"login"_s));
        } else if ((table == Artistes || table == Titres) &&
                   (defauts.contains(u"premiere_diffusion"_s) || defauts.contains(u"index"_s))) {
            ConvertirAncienneBibliotheque(table);
        } else if (Copier(table, {}) && table == Titres && defauts.value(u"support"_s).isEmpty()) {
            // Reached only when the rows were kept and the old support column was absent or had no
            // default; blanks there and in genre then take a fixed code.
            m_base.Execute(u"UPDATE %1 SET support = 'F' WHERE support IS NULL OR support = ''"_s.arg(table));
            m_base.Execute(u"UPDATE %1 SET genre = 'CHT' WHERE genre IS NULL OR genre = ''"_s.arg(table));
        }
    }

    /// Rebuilds the table around its rows. A current column that the old table lacks takes its value from
    /// `manquantes`, else its default. When a column can be filled in none of these ways, the rows are dropped and
    /// the result is false.
    bool Copier(const QString& table, const TValeurs& manquantes, const TValeurs& imposees = {})
    {
        QStringList stockees;
        for (const TColonneStockee& colonne : Colonnes(table))
            stockees << colonne.Nom;

        // The old rows wait under this name, "emissions~" for emissions, until they are copied or
        // abandoned.
        const QString ancienne = table + u'~';
        m_base.Execute(u"ALTER TABLE \"%1\" RENAME TO \"%2\""_s.arg(table, ancienne));
        m_base.Execute(TexteCreationTable(table));

        QStringList colonnes;
        QStringList valeurs;
        for (const auto& [nom, defaut, obligatoire] : Colonnes(table)) {
            // The order sets the priority: an imposed value beats the stored one, and a stored one
            // beats `manquantes`. A stored NULL cannot enter a mandatory column, so it becomes the
            // default, or '' without one: IFNULL(`x`, 0) for a default of 0. A column skipped by
            // `continue` is left out of the INSERT, and SQLite fills it with its default or NULL.
            if (imposees.contains(nom))
                valeurs << imposees[nom];
            else if (stockees.contains(nom) && obligatoire)
                valeurs << u"IFNULL(`%1`, %2)"_s.arg(nom, defaut.isEmpty() ? u"''"_s : defaut);
            else if (stockees.contains(nom))
                valeurs << u"`%1`"_s.arg(nom);
            else if (manquantes.contains(nom))
                valeurs << manquantes[nom];
            else if (!defaut.isEmpty() || !obligatoire)
                continue;
            else
                return Abandonner(table);
            colonnes << u"`%1`"_s.arg(nom);
        }
        // An INSERT with an empty column list would not be valid SQL.
        if (colonnes.isEmpty()) return Abandonner(table);

        // A row that breaks a unique or NOT NULL constraint is skipped instead of stopping the
        // upgrade; of two duplicates, the one with the lower rowid stays. The count below reveals
        // the loss: 98 rows copied out of 100 put the table in the list.
        const int copiees =
            m_base.Execute(u"INSERT OR IGNORE INTO \"%1\" (%2) SELECT %3 FROM \"%4\" ORDER BY rowid"_s.arg(
                table, colonnes.join(u", "), valeurs.join(u", "), ancienne));
        if (copiees != m_base.Entier(u"SELECT COUNT(*) FROM \"%1\""_s.arg(ancienne))) m_tablesVidees << table;
        m_base.Execute(u"DROP TABLE \"%1\""_s.arg(ancienne));
        return true;
    }

    /// Drops the old rows of a table that was rebuilt empty.
    bool Abandonner(const QString& table)
    {
        // The second name keeps the working name with its tilde out of the list returned to the
        // caller.
        Supprimer(table + u'~', table);
        return false;
    }

    void ConvertirAncienneBibliotheque(const QString& table)
    {
        // These values are imposed, so they replace even what the old table holds in such columns.
        // Copier looks up only the columns of the current layout, which lets one list serve both
        // artists and titles.
        TValeurs valeurs{{u"genre"_s, u"'CHT'"_s}, {u"support"_s, u"'F'"_s}, {u"rondelle"_s, u"1"_s}};
        for (const char* texte :
             {"nom", "prenom", "auteur", "compositeur", "marque", "isrc", "reference_commerciale", "code_barre"})
            valeurs.insert(QLatin1StringView(texte), u"''"_s);
        for (const char* nombre : {"intro_timing", "duree", "interpretes_presents", "piste", "traite", "transmis"})
            valeurs.insert(QLatin1StringView(nombre), u"0"_s);
        Copier(table, {}, valeurs);
        m_ancienneBibliotheque = true;
    }

    void ConvertirTelechargements(bool identifiantsDansAdresse)
    {
        // Dates are counted in days from 30 December 1899, so 1 January 1900 is 2. It is text
        // because Copier pastes it into the SELECT.
        const QString aujourdhui = QString::number(QDate(1899, 12, 30).daysTo(JourDe(Maintenant())));
        Copier(u"telechargements"_s, {{u"login"_s, u"''"_s},
                                      {u"passe"_s, u"''"_s},
                                      {u"date"_s, u"0"_s},
                                      {u"debut"_s, aujourdhui},
                                      {u"fin"_s, aujourdhui},
                                      {u"actif"_s, u"1"_s},
                                      {u"supprimer"_s, u"1"_s},
                                      {u"passif"_s, u"0"_s}});
        if (identifiantsDansAdresse) SeparerIdentifiants();
    }

    // Cut by hand: the backslashes of a date pattern in the path must come through as they are.
    void SeparerIdentifiants()
    {
        // The rows are gathered first, so that no update touches the table while it is still being
        // read.
        QList<std::pair<qint64, QString>> sources;
        for (auto requete = m_base.Prepare(u"SELECT id, source FROM telechargements"_s); requete.Step();)
            sources.append({requete.Column_Int64(0), requete.Column_Str(1)});

        for (const auto& [id, source] : sources) {
            const qsizetype schema = source.indexOf(u"://");
            if (schema < 0) continue;
            const qsizetype debut = schema + 3;
            const qsizetype arobase = source.mid(debut).section(u'/', 0, 0).lastIndexOf(u'@');
            if (arobase <= 0) continue;

            const QString identifiants = source.mid(debut, arobase);
            const QString adresse = source.left(debut) + source.mid(debut + arobase + 1).section(u'#', 0, 0);
            // Escaped once in the address, as a transfer read them there; the fields hold them as typed.
            const auto decoder = [](const QString& texte) { return DecoderPourcents(texte); };
            // The password is everything after the first colon, further colons included.
            m_base.Execute(u"UPDATE telechargements SET source = ?, login = ?, passe = ? WHERE id = ?"_s, adresse,
                           decoder(identifiants.section(u':', 0, 0)),
                           BrouillerMotDePasse(decoder(identifiants.section(u':', 1))), id);
        }
    }

    // The oldest libraries had no durations: a play lasts until the next one.
    void EstimerDurees(const TNettoyageHistorique& nettoyerHistorique)
    {
        // Cleaning comes before the averages, because the join on id + 1 finds no pair across a
        // missing id.
        m_base.Execute(u"UPDATE diffusion_historique SET titre_id = -1 WHERE titre_id = 0"_s);
        if (nettoyerHistorique) nettoyerHistorique(m_base);
        // Each title gets the mean over its plays: 180 and 200 give 190. The last play has no
        // successor and does not count; a title with no pair at all keeps the 0 set by the
        // conversion.
        m_base.Execute(u"UPDATE diffusion_playlist_titres SET duree = moyennes.duree "
                       "FROM (SELECT T1.titre_id, ROUND(AVG(duree_reelle(T1.date, T2.date))) AS duree "
                       "      FROM diffusion_historique AS T1 JOIN diffusion_historique AS T2 ON T2.id = T1.id + 1 "
                       "      WHERE T1.titre_id > 0 GROUP BY T1.titre_id) AS moyennes "
                       "WHERE diffusion_playlist_titres.id = moyennes.titre_id"_s);
    }

    TSqliteBase& m_base;
    QStringList m_tablesVidees;
    bool m_ancienneBibliotheque = false;
};

} // namespace

QStringList MettreAJourSchema(TSqliteBase& base, const TNettoyageHistorique& nettoyerHistorique)
{
    return TMiseAJourSchema(base).Executer(nettoyerHistorique);
}

void CorrigerTypesServeurs(TSqliteBase& base)
{
    const QString dejaFait = u"radionomy_retire"_s;
    // A second run would take the renumbered servers, now of type 3, for the withdrawn ones and
    // disable them.
    if (LireConfigurationEntier(base, dejaFait, 0) != 0) return;

    // Type 3 was withdrawn, and type 4 took its number.
    TLot lot{base};
    for (const QString& table : {u"serveurs"_s, u"titrage_serveurs"_s}) {
        // This must precede the next update, which would otherwise mix the former type 4 with the
        // rows to disable.
        base.Execute(u"UPDATE %1 SET type = 0, actif = 0 WHERE type = 3"_s.arg(table));
        base.Execute(u"UPDATE %1 SET type = 3 WHERE type = 4"_s.arg(table));
    }
    // Written in the same batch as the renumbering, so that one is not kept without the other.
    EcrireConfigurationEntier(base, dejaFait, 1);
    lot.Valider();
}
