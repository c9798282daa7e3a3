/*
 * Holds the layout of the database as constant SQL text and turns it into statements. One table
 * pairs each table name with its creation text, in which a percent sign stands where the name
 * goes; a second pairs index names with the columns they cover. The list of names and the creation
 * texts are read from that first table, so the two agree, and neither touches a database. Only the
 * index step runs SQL, on the connection it is given, and it needs the tables to exist already.
 * Nothing here changes after compilation, so there is no shared state to guard.
 */
#include "core/database/schema.h"

using namespace Qt::StringLiterals;

namespace {

// One entry of either list below. Entries are filled by position, and CreerIndex unpacks them by
// position too, so swapping the two members would silently exchange names and SQL.
struct TDefinition
{
    // For a table, the exact spelling that TexteCreationTable looks up, case included; for an
    // index, the name under which SQLite stores it.
    const char* Nom;
    // For a table, the whole creation statement, with the percent sign as its name; for an index,
    // only what follows ON, as in "statistiques(date)". Keep it to ASCII: it is read as Latin-1,
    // one character per byte, so an accented letter saved as UTF-8 would come out as two. A table
    // that gains a `passe` column must also join TablesSecretes in opening.cpp, or
    // AbandonnerSecrets would leave its passwords in place.
    const char* Texte;
};

// A stored table is current only when its text equals the one below, spacing included: never tidy these.
constexpr TDefinition Tables[] = {
    {"configuration", "CREATE TABLE `%` (`Cle` VARCHAR( 255 ) NOT NULL UNIQUE, `Valeur` VARCHAR( 255 ))"},
    {"diffusion_historique",
     "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY, `date` INT( 11 ) NOT NULL , `titre_id` INTEGER NOT NULL,"
     " `auditeurs` INT( 5 ) NOT NULL DEFAULT 0)"},
    {"diffusion_playlist_artistes",
     "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY, `artiste` VARCHAR( 255 ) NOT NULL,`nom` VARCHAR( 255 ),"
     " `prenom` VARCHAR( 255 ))"},
    {"diffusion_playlist_titres",
     "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY,`titre` VARCHAR( 255 ) NOT NULL,"
     "`artiste_id` INTEGER NOT NULL,`intro_timing` REAL DEFAULT 0,`duree` INT ( 5 ) DEFAULT 0,"
     "`auteur` VARCHAR( 255 ),`compositeur` VARCHAR( 255 ),`marque` VARCHAR( 255 ),"
     "`interpretes_presents` INT (1) DEFAULT 0,`genre` VARCHAR ( 3 ) DEFAULT \"CHT\","
     "`support` VARCHAR( 1 ) DEFAULT \"F\",`isrc` VARCHAR ( 12 ),`reference_commerciale` VARCHAR( 255 ),"
     "`code_barre` VARCHAR( 13 ),`rondelle` INT (3) DEFAULT 1,`piste` INT (3) DEFAULT 0,"
     "`traite` INT (1) DEFAULT 0,`transmis` INT (1) DEFAULT 0)"},
    {"serveurs",
     "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY, `pseudo` VARCHAR( 255 ) NOT NULL ,"
     "`adresse` VARCHAR( 255 ) NOT NULL ,`type` TINYINT( 1 ) NOT NULL ,`login` VARCHAR( 255 ) NOT NULL ,"
     "`passe` VARCHAR( 255 ) NOT NULL ,`montage` VARCHAR( 255 ) NOT NULL ,`actif` INT(1) NOT NULL DEFAULT 1,"
     " `moyenne` INTEGER NOT NULL DEFAULT 0, `bitrate` INTEGER NOT NULL DEFAULT 0,"
     "`slots` INTEGER NOT NULL DEFAULT 0,`tests` INTEGER NOT NULL DEFAULT 0,"
     "`tests_ok` INTEGER NOT NULL DEFAULT 0)"},
    {"telechargements",
     "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY, `source` VARCHAR( 255 ) NOT NULL ,"
     " `login` VARCHAR( 255 ) NOT NULL , `passe` VARCHAR( 255 ) NOT NULL ,"
     " `repertoire` VARCHAR( 255 ) NOT NULL, `nom` VARCHAR( 255 ) NOT NULL, `heure` INT( 4 ) NOT NULL,"
     " `jours` INT( 3 ) NOT NULL, `debit_max` INT( 11 ) NOT NULL DEFAULT 0,"
     " `date` TINYINT( 1 ) NOT NULL DEFAULT 0, `debut` INT( 11 ) NOT NULL DEFAULT 0,"
     " `fin` INT( 11 ) NOT NULL DEFAULT 0, `actif` TINYINT( 1 ) NOT NULL DEFAULT 1,"
     " `supprimer` TINYINT( 1 ) NOT NULL DEFAULT 1, `passif` TINYINT( 1 ) NOT NULL DEFAULT 0)"},
    {"titrage_modifications",
     "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY,`avant` VARCHAR( 255 ) NOT NULL ,"
     "`apres` VARCHAR( 255 ) NOT NULL,  `type` TINYINT( 1 ) NOT NULL , `occurrence` TINYINT( 1 ) NOT NULL)"},
    {"titrage_serveurs",
     "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY, `adresse` VARCHAR( 255 ) NOT NULL ,"
     "`type` TINYINT( 1 ) NOT NULL ,`login` VARCHAR( 255 ) NOT NULL ,`passe` VARCHAR( 255 ) NOT NULL ,"
     "`montage` VARCHAR( 255 ) NOT NULL ,`encodage` INT(2) NOT NULL DEFAULT 0,"
     " `actif` INT(1) NOT NULL DEFAULT 1)"},
    {"titrage_sources",
     "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY, `nom` VARCHAR( 255 ) NOT NULL,"
     " `defaut` TINYINT( 1 ) NOT NULL, `type` VARCHAR( 255 ) NOT NULL, `lien` VARCHAR( 255 ) NOT NULL,"
     "`montage` VARCHAR( 255 ) NOT NULL, `offset` INT( 7 ) NOT NULL, `tag` VARCHAR( 255 ) NOT NULL,"
     " `duree` INT( 3 ) NOT NULL)"},
    {"emissions", "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY, `message` VARCHAR( 255 ) NOT NULL ,"
                  " `parametres` VARCHAR( 255 ) NOT NULL, `enregistrement` TINYINT( 0 ) NOT NULL DEFAULT 0,"
                  " `source` TINYINT( 0 ) NOT NULL DEFAULT 0, `repertoire` VARCHAR( 255 ) NOT NULL ,"
                  "`nom` VARCHAR( 255 ) NOT NULL, `podcast` TINYINT( 0 ) NOT NULL DEFAULT 0,"
                  " `podcast_repertoire` VARCHAR( 255 ) NOT NULL ,`podcast_nom` VARCHAR( 255 ) NOT NULL,"
                  " `podcast_delai` INTEGER, `source_titrage` INTEGER DEFAULT -1, `pub_desactivee` TINYINT DEFAULT 0)"},
    {"evenements", "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY, `message` VARCHAR( 255 ) NOT NULL ,"
                   " `parametres` VARCHAR( 255 ) NOT NULL)"},
    {"pub_annonceurs", "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, `nom` TEXT NOT NULL,"
                       " `commentaire` TEXT NOT NULL, `login` TEXT NOT NULL, `passe` TEXT NOT NULL,"
                       " `actif` TINYINT ( 1 ) NOT NULL DEFAULT 1)"},
    {"pub_campagnes",
     "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, `nom` TEXT NOT NULL ,"
     " `repertoire_source` TEXT NOT NULL, `id_annonceur` INT ( 11 ) NOT NULL DEFAULT 0,"
     " `actif` TINYINT ( 1 ) NOT NULL DEFAULT 0, `diffusion_jours` INT ( 11 ) NOT NULL DEFAULT 0,"
     " `diffusion_heures` INT ( 11 ) NOT NULL DEFAULT 0, `diffusion_quantite` INT ( 11 ) NOT NULL DEFAULT 0,"
     " `degre` INT ( 11 ) DEFAULT 0, `periode_debut` INT ( 11 ) NOT NULL DEFAULT 0,"
     " `periode_fin` INT ( 11 ) NOT NULL DEFAULT 0, `commentaire` TEXT NOT NULL)"},
    {"pub_diffusions",
     "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY, `date` INT( 11 ) NOT NULL, `date_entree` INT( 11 ) NOT NULL,"
     " `rang` INT( 11 ) NOT NULL DEFAULT 0, `id_campagne` INT( 11 ) NOT NULL DEFAULT 0,"
     " `auditeurs` INT( 11 ) NOT NULL DEFAULT -2, `erreur` TINYINT( 1 ) NOT NULL DEFAULT 0,"
     " `transmis` TINYINT( 1 ) NOT NULL DEFAULT 0, `nom_campagne` TEXT, `nom_annonceur` TEXT)"},
    {"pub_requete", "CREATE TABLE `%` (`date` INT( 11 ) NOT NULL DEFAULT -2, `horaires` TEXT NOT NULL,"
                    " `jours` INT( 5 ) DEFAULT 127)"},
    {"statistiques", "CREATE TABLE `%` (`date` INT( 11 ) NOT NULL ,`serveur_id` INTEGER NOT NULL ,"
                     "`etat` TINYINT( 1 ) NOT NULL ,`auditeurs` INT( 4 ) NOT NULL DEFAULT 0)"},
    {"podcasting", "CREATE TABLE `%` (`id` INTEGER PRIMARY KEY, `etat` INT( 1 ) NOT NULL, `date` INT( 11 ) NOT NULL ,"
                   " `nom` VARCHAR( 255 ) NOT NULL, `repertoire_ftp` VARCHAR( 255 ) NOT NULL,"
                   " `nom_ftp` VARCHAR( 255 ) NOT NULL)"},
};

// None of these is UNIQUE, so they affect the speed of queries and never which rows are accepted.
// SQLite drops the indexes of a table along with it, so a table that is dropped and built anew
// needs CreerIndex again.
constexpr TDefinition Index[] = {
    {"tvl_historique_date", "diffusion_historique(date)"},
    {"tvl_historique_titre", "diffusion_historique(titre_id)"},
    {"tvl_titres_artiste", "diffusion_playlist_titres(artiste_id)"},
    {"tvl_titres_titre", "diffusion_playlist_titres(titre)"},
    {"tvl_artistes_artiste", "diffusion_playlist_artistes(artiste)"},
    {"tvl_statistiques_date", "statistiques(date)"},
    {"tvl_pub_diffusions_date", "pub_diffusions(date)"},
    {"tvl_pub_diffusions_campagne", "pub_diffusions(id_campagne)"},
};

} // namespace

// Names come in the order of the definitions above, so a table added there appears here with no
// other change.
QStringList NomsTables()
{
    QStringList noms;
    for (const TDefinition& table : Tables)
        noms << QLatin1StringView(table.Nom);
    return noms;
}

// Gives the creation statement of `table`, under the name `nom`, or under its own when `nom` is
// empty. "evenements" with "essai" gives "CREATE TABLE `essai` (`id` ...". The name lands between
// backquotes unescaped, so it must contain none.
QString TexteCreationTable(const QString& table, const QString& nom)
{
    // Every percent sign is replaced, not just the first: a definition must hold no other, not
    // even in a default value or a CHECK.
    for (const TDefinition& definition : Tables)
        if (table == QLatin1StringView(definition.Nom))
            return QString::fromLatin1(definition.Texte).replace(u'%', nom.isEmpty() ? table : nom);
    // An unknown table yields an empty text rather than an exception; the caller has to test for
    // it before running the result.
    return {};
}

// Can be called again at will: an index that is already there is left alone.
void CreerIndex(TSqliteBase& base)
{
    for (const auto& [nom, cible] : Index) {
        // The try sits inside the loop so that one index that fails, for instance because its
        // table is missing, does not keep the following ones from being created.
        try {
            // For the fourth entry this runs "CREATE INDEX IF NOT EXISTS tvl_titres_titre ON
            // diffusion_playlist_titres(titre)". SQLite compares only the name: new columns under
            // an old name would never reach a database that already has that index, so a changed
            // index needs a new name.
            base.Execute(
                u"CREATE INDEX IF NOT EXISTS %1 ON %2"_s.arg(QLatin1StringView(nom), QLatin1StringView(cible)));
        } catch (const ESqlite& erreur) {
            // The failure ends here as a warning, and the caller is not told. Passing the message
            // through "%s" keeps a percent sign in it from being taken for a format.
            qWarning("%s", erreur.what());
        }
    }
}
