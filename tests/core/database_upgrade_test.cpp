#include "core/crypto/scrambling.h"
#include "core/database/configuration.h"
#include "core/database/schema.h"
#include "core/settings/setting.h"

#include "support/support.h"
#include "support/test_station.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct DatabaseUpgrade : testing::Test
{
    QTemporaryDir Dossier;
    QString Fichier = Dossier.filePath("Tarvolen.db");
    TPertesMiseAJour Pertes;

    void Preparer(const QString& sql) { TSqliteBase(Fichier, TSqliteBase::Ouverture::Creer).ExecuterScript(sql); }

    /// Opens the file as the program does, and gives the query's rows.
    QStringList Ouvrir(const QString& sql = "SELECT 1")
    {
        TBaseOuverte ouverte = OuvrirBase(Fichier);
        Pertes = ouverte.Pertes;
        TStationEssai station{.Connexion = std::move(ouverte.Base)};
        const QStringList lignes = station.Lignes(sql);
        FermerBase(std::move(station.Connexion));
        return lignes;
    }

    QStringList CopiesDeSecours() { return QDir(Dossier.path()).entryList({"*.bak"}); }

    /// A row of `table` whose every column holds 1 and whose password is a scrambled one.
    QString RangeeAvecSecret(const QString& table, const QString& secret = "pL9kjrOc")
    {
        QStringList colonnes, valeurs;
        TSqliteBase base(Fichier);
        for (const QString& colonne : LignesDe(base.Prepare("SELECT name FROM pragma_table_info(?)", table))) {
            colonnes << colonne;
            valeurs << (colonne == "passe" ? u"'%1'"_s.arg(secret) : u"1"_s);
        }
        return u"INSERT INTO %1 (%2) VALUES (%3);"_s.arg(table, colonnes.join(u','), valeurs.join(u','));
    }
};

} // namespace

TEST_F(DatabaseUpgrade, ANewFileHasTheExactSchemaAndIsNotRebuilt)
{
    Deposer(Fichier, {});
    const QStringList tables = Ouvrir("SELECT sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    EXPECT_EQ(tables.size(), 17);
    // Files already in use are compared with these very texts.
    EXPECT_EQ(QCryptographicHash::hash(tables.join(u'\n').toUtf8(), QCryptographicHash::Md5).toHex(),
              "ed02c88a1912325bb05356f0c108cacb");
    EXPECT_THAT(Ouvrir("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'tvl%'"), ElementsAre("8"));
    EXPECT_EQ(LireVersionBase(Fichier), "5");

    const QStringList modifications = Ouvrir("PRAGMA schema_version");
    EXPECT_EQ(Ouvrir("PRAGMA schema_version"), modifications);
    EXPECT_THAT(QDir(Dossier.path()).entryList(QDir::Files), ElementsAre("Tarvolen.db"));
}

TEST_F(DatabaseUpgrade, OlderLayoutsKeepTheirRows)
{
    DefinirCleBrouillage("radio@example.test");
    const QString telechargement = "id INTEGER PRIMARY KEY, source, repertoire, nom, heure, jours, debit_max";
    const struct
    {
        QString Ancienne, Requete;
        QStringList Lignes;
    } cas[] = {
        {"CREATE TABLE telechargements (" + telechargement +
             R"(); INSERT INTO telechargements VALUES (4, 'ftp://moi:hackme@hote/a_\DD\.mp3#x', 'r', 'n', 60, 3, 9))",
         "SELECT id, source, login, passe, jours, date, debut > 40000, actif, supprimer, passif FROM telechargements",
         {R"(4|ftp://hote/a_\DD\.mp3|moi|pL9kjrOc|3|0|1|1|1|0)"}},
        // The address escaped its "@" and "%"; the fields hold them as typed.
        {"CREATE TABLE telechargements (" + telechargement +
             "); INSERT INTO telechargements VALUES (5, 'ftp://moi%40radio:p%40ss%25w%2F@hote/a.mp3', 'r', 'n', 0, 0, "
             "0)",
         "SELECT id, source, login, passe FROM telechargements",
         {"5|ftp://hote/a.mp3|moi@radio|" + BrouillerMotDePasse("p@ss%w/")}},
        // A "%" that begins no two hexadecimal digits is the user's own.
        {"CREATE TABLE telechargements (" + telechargement +
             "); INSERT INTO telechargements VALUES (6, 'ftp://bob:50%off%4@hote/a.mp3', 'r', 'n', 0, 0, 0)",
         "SELECT id, source, login, passe FROM telechargements",
         {"6|ftp://hote/a.mp3|bob|" + BrouillerMotDePasse("50%off%4")}},
        {"CREATE TABLE telechargements (" + telechargement +
             ", login, passe, date, debut, fin, actif, supprimer, passif);"
             "INSERT INTO telechargements VALUES (1, 's', 'r', 'n', 0, 0, 0, 'l', 'p', 1, 5, 6, 0, 0, -1)",
         "SELECT login, date, debut, fin, actif, supprimer, passif FROM telechargements",
         {"l|1|5|6|0|0|-1"}},
        {"CREATE TABLE emissions (id, message, parametres, enregistrement, source, repertoire, nom, podcast, "
         "podcast_repertoire, podcast_nom, podcast_delai, source_titrage);"
         "INSERT INTO emissions VALUES (2, 'Matin', 'p', 1, 0, 'r', 'n', 0, '', '', 5, 3)",
         "SELECT id, message, source_titrage, pub_desactivee FROM emissions",
         {"2|Matin|3|0"}},
        {"CREATE TABLE diffusion_historique (date, titre_id, auditeurs);"
         "INSERT INTO diffusion_historique VALUES (20, 5, 1), (10, 6, NULL)",
         "SELECT * FROM diffusion_historique",
         {"1|20|5|1", "2|10|6|0"}},
        {"CREATE TABLE diffusion_playlist_titres (id, titre, artiste_id, premiere_diffusion);"
         "INSERT INTO diffusion_playlist_titres VALUES (5, 'A', 1, 0), (6, 'B', 1, 0);"
         "CREATE TABLE diffusion_historique (date, titre_id, auditeurs);"
         "INSERT INTO diffusion_historique VALUES (0, 5, 0), (100, 0, 0), (150, 5, 0), (350, 6, 0)",
         "SELECT id, titre, duree, genre, support, rondelle FROM diffusion_playlist_titres",
         {"5|A|150|CHT|F|1", "6|B|0|CHT|F|1"}},
        {TexteCreationTable("diffusion_playlist_titres").remove(" DEFAULT \"F\"") +
             "; INSERT INTO diffusion_playlist_titres (titre, artiste_id, genre, auteur) VALUES ('A', 1, '', 'X')",
         "SELECT titre, genre, support, auteur FROM diffusion_playlist_titres",
         {"A|CHT|F|X"}},
        {"CREATE TABLE serveurs (id INTEGER PRIMARY KEY, pseudo, adresse, type, login, passe, montage, actif);"
         "INSERT INTO serveurs VALUES (3, 'Nuit', 'hote:8000', 1, 'l', 'p', '/m', 0)",
         "SELECT id, pseudo, adresse, montage, actif, moyenne, bitrate, slots, tests, tests_ok FROM serveurs",
         {"3|Nuit|hote:8000|/m|0|0|0|0|0|0"}},
        {"CREATE TABLE diffusion_playlist_artistes (id INTEGER PRIMARY KEY, artiste);"
         "INSERT INTO diffusion_playlist_artistes VALUES (7, 'Nina')",
         "SELECT id, artiste, nom IS NULL FROM diffusion_playlist_artistes",
         {"7|Nina|1"}},
        {"CREATE TABLE statistiques (auditeurs, etat, serveur_id, date); INSERT INTO statistiques VALUES (9, 3, 1, 77)",
         "SELECT * FROM statistiques",
         {"77|1|3|9"}},
        {TexteCreationTable("titrage_serveurs") +
             "; INSERT INTO titrage_serveurs VALUES (1, '', 3, '', '', '', 0, 1), (2, '', 4, '', '', '', 0, 1)",
         "SELECT type, actif FROM titrage_serveurs",
         {"0|0", "3|1"}},
    };
    for (const auto& [ancienne, requete, lignes] : cas) {
        SCOPED_TRACE(ancienne.toStdString());
        QFile::remove(Fichier);
        Preparer(ancienne);
        EXPECT_EQ(Ouvrir(requete), lignes);
        EXPECT_EQ(Ouvrir(requete), lignes);
        EXPECT_THAT(CopiesDeSecours(), IsEmpty());
        EXPECT_THAT(Pertes.Tables, IsEmpty());
    }
}

TEST_F(DatabaseUpgrade, TheFileIsCopiedAsideBeforeRowsAreDropped)
{
    // Nothing says what a server without a name is called.
    Preparer("CREATE TABLE serveurs (id, adresse); INSERT INTO serveurs VALUES (1, 'hote')");
    EXPECT_THAT(Ouvrir("SELECT * FROM serveurs"), IsEmpty());

    ASSERT_EQ(CopiesDeSecours().size(), 1);
    EXPECT_EQ(Pertes.CopieDeSecours, Dossier.filePath(CopiesDeSecours().first()));
    EXPECT_THAT(Pertes.Tables, ElementsAre("serveurs"));
    EXPECT_EQ(TSqliteBase(Pertes.CopieDeSecours).Entier("SELECT id FROM serveurs"), 1);

    Ouvrir();
    EXPECT_THAT(Pertes.Tables, IsEmpty());
}

TEST_F(DatabaseUpgrade, ADamagedFileIsRefusedUnchanged)
{
    Ouvrir();
    QByteArray abime = ContenuDe(Fichier);
    abime.replace(8192, 4096, QByteArray(4096, 'x'));

    for (const QByteArray& contenu : {abime, QByteArray("not a database at all")}) {
        Deposer(Fichier, contenu);
        EXPECT_THROW(Ouvrir(), ESqlite);
        EXPECT_EQ(ContenuDe(Fichier), contenu);
    }
}

TEST_F(DatabaseUpgrade, RecognisesAFileFromALaterVersion)
{
    Ouvrir();
    for (const auto& [version, plusRecente] : {std::pair{"6", true}, {"5.1", true}, {"5.0", false}, {"x", false}}) {
        Preparer(u"UPDATE configuration SET Valeur = '%1' WHERE Cle = 'version'"_s.arg(version));
        EXPECT_EQ(BasePlusRecente(Fichier), plusRecente) << version;
    }
}

TEST_F(DatabaseUpgrade, TheScramblingKeyIsCheckedAndAMismatchRewritesNothing)
{
    struct : TGroupeReglages
    {
        TReglageSecret Passe{*this, u"FTP Passe"};
    } reglages;
    const QString ici = "cle-de-cette-radio", ailleurs = "cle-d-une-autre-radio";
    Ouvrir();
    TSqliteBase base(Fichier);
    EXPECT_TRUE(CleBrouillageReconnue(base, ailleurs, TOrigineCle::Nouvelle));
    AdopterCleBrouillage(base, ailleurs);
    for (int longueur = 1; longueur <= 64; ++longueur)
        EcrireConfiguration(base, u"FTP Passe %1"_s.arg(longueur),
                            BrouillerMotDePasse(u"é%1"_s.arg(longueur).repeated(longueur), ailleurs));
    EcrireConfiguration(base, "FTP Passe", BrouillerMotDePasse("hackme", ailleurs));
    const QStringList avant = LignesDe(base.Prepare("SELECT * FROM configuration ORDER BY Cle"));

    // Brought to another installation: its settings are read and saved again with the key in force there.
    DefinirCleBrouillage(ici);
    EXPECT_FALSE(CleBrouillageReconnue(base, ici, TOrigineCle::Anterieure));
    reglages.Charger(base);
    EXPECT_NE(reglages.Passe.Valeur(), "hackme");
    reglages.Enregistrer(base);
    for (int longueur = 1; longueur <= 64; ++longueur) {
        const QString stocke = LireConfiguration(base, u"FTP Passe %1"_s.arg(longueur), {});
        EXPECT_EQ(BrouillerMotDePasse(DebrouillerMotDePasse(stocke, ici), ici), stocke);
    }
    EXPECT_EQ(LignesDe(base.Prepare("SELECT * FROM configuration ORDER BY Cle")), avant);
}

TEST_F(DatabaseUpgrade, ADatabaseWithoutACheckIsTheKeysOwnWhenItStayedInPlaceOrItsPasswordsReadRight)
{
    const QString cle = "cle-de-cette-radio";
    const QString ici = BrouillerMotDePasse("Écoute-2019!", cle);
    const QString signes = BrouillerMotDePasse("«Radio» × 2 ©", cle);
    const QString ailleurs = BrouillerMotDePasse("mot de passe d'une autre radio", "cle-d-une-autre-radio");
    const struct
    {
        QString Table;
        TOrigineCle Origine;
        QString Secret;
        bool Importee;
        bool Lisible;
    } cas[] = {
        {"", TOrigineCle::Nouvelle, {}, true, true},
        {"", TOrigineCle::Anterieure, {}, true, true},
        // A key drawn at this start has scrambled nothing, whatever the values look like.
        {"configuration", TOrigineCle::Nouvelle, ici, true, false},
        {"serveurs", TOrigineCle::Anterieure, ailleurs, true, false},
        {"telechargements", TOrigineCle::Nouvelle, ici, true, false},
        {"titrage_serveurs", TOrigineCle::Anterieure, ailleurs, true, false},
        {"pub_annonceurs", TOrigineCle::Nouvelle, ici, true, false},
        {"configuration", TOrigineCle::Anterieure, ici, true, true},
        {"configuration", TOrigineCle::Anterieure, ailleurs, true, false},
        // A short value that reads as garbage under this key.
        {"serveurs", TOrigineCle::Anterieure, "pL9kjrOc", true, false},
        {"serveurs", TOrigineCle::Anterieure, signes, true, false},
        // Left in place by a version that kept no check: what it holds was stored with the key in force.
        {"serveurs", TOrigineCle::Anterieure, signes, false, true},
        {"configuration", TOrigineCle::Anterieure, signes, false, true},
        {"telechargements", TOrigineCle::Nouvelle, signes, false, false},
        {"pub_annonceurs", TOrigineCle::Anterieure, ici, true, true},
    };
    for (const auto& [table, origine, valeur, importee, lisible] : cas) {
        Deposer(Fichier, {});
        Ouvrir();
        Preparer("INSERT INTO configuration VALUES ('Option cle scripts', ''), ('Option nom radio', 'pL9kjrOc');");
        const QString secret = table.isEmpty()             ? QString()
                               : table == u"configuration" ? u"UPDATE configuration SET Valeur = '%1' WHERE "
                                                             "Cle = 'Option cle scripts'"_s.arg(valeur)
                                                           : RangeeAvecSecret(table, valeur);
        Preparer(secret);
        if (importee) {
            TSqliteBase base(Fichier);
            MarquerBaseImportee(base);
        }
        const QStringList avant = Ouvrir("SELECT * FROM configuration ORDER BY Cle");
        {
            TSqliteBase base(Fichier);
            EXPECT_EQ(CleBrouillageReconnue(base, cle, origine), lisible) << secret.toStdString();
        }
        EXPECT_EQ(Ouvrir("SELECT * FROM configuration ORDER BY Cle"), avant) << secret.toStdString();
        TSqliteBase base(Fichier);
        if (lisible) {
            // Checked from now on: another key is told apart.
            AdopterCleBrouillage(base, cle);
            EXPECT_FALSE(LireConfiguration(base, "base_importee")) << secret.toStdString();
            EXPECT_TRUE(CleBrouillageReconnue(base, cle, TOrigineCle::Nouvelle)) << secret.toStdString();
            EXPECT_EQ(CleBrouillageReconnue(base, "cle-d-une-autre-radio", TOrigineCle::Anterieure), table.isEmpty());
            continue;
        }
        // A loss given up once is not asked again.
        AbandonnerSecrets(base, cle);
        EXPECT_FALSE(LireConfiguration(base, "base_importee")) << secret.toStdString();
        EXPECT_TRUE(CleBrouillageReconnue(base, cle, TOrigineCle::Nouvelle)) << secret.toStdString();
    }

    Preparer(RangeeAvecSecret("serveurs") + RangeeAvecSecret("telechargements") + RangeeAvecSecret("titrage_serveurs") +
             "INSERT OR REPLACE INTO configuration VALUES ('FTP Passe', 'pL9kjrOc'), ('Option cle scripts', 'a'),"
             " ('Publicités Accès Web Clé', 'b')");
    TSqliteBase base(Fichier);
    AbandonnerSecrets(base, cle);
    EXPECT_THAT(LignesDe(base.Prepare("SELECT passe FROM serveurs UNION ALL SELECT passe FROM telechargements "
                                      "UNION ALL SELECT passe FROM titrage_serveurs UNION ALL SELECT passe FROM "
                                      "pub_annonceurs UNION ALL SELECT Cle || '=' || Valeur FROM configuration "
                                      "WHERE Valeur = 'pL9kjrOc' OR Cle IN ('FTP Passe', 'Option cle scripts', "
                                      "'Publicités Accès Web Clé') ORDER BY 1")),
                ElementsAre("", "", "", "", "FTP Passe=", "Option cle scripts=", "Option nom radio=pL9kjrOc",
                            "Publicités Accès Web Clé="));
}

TEST_F(DatabaseUpgrade, TheKeyIsJudgedBeforeTheUpgradeAndTheOldDownloadAddressIsConvertedAfterTheAnswer)
{
    const QString cle = "cle-de-cette-radio";
    DefinirCleBrouillage(cle);
    Preparer(TexteCreationTable("configuration") +
             ";CREATE TABLE telechargements (id INTEGER PRIMARY KEY, source, repertoire, nom, heure, jours, debit_max);"
             "INSERT INTO telechargements VALUES (4, 'ftp://moi:hackme@hote/a.mp3', 'r', 'n', 60, 3, 9);"
             "INSERT INTO configuration VALUES ('version', '4'), ('FTP Passe', '" +
             BrouillerMotDePasse("mot de passe d'une autre radio", "cle-d-une-autre-radio") + "')");
    {
        TSqliteBase base(Fichier);
        MarquerBaseImportee(base);
    }
    const QByteArray avant = ContenuDe(Fichier);
    {
        TSqliteBase base(Fichier, TSqliteBase::Ouverture::LectureSeule);
        EXPECT_FALSE(CleBrouillageReconnue(base, cle, TOrigineCle::Anterieure));
    }
    EXPECT_EQ(ContenuDe(Fichier), avant);

    // Given up: what the old layout kept in clear is stored with the key in force, and stays.
    TBaseOuverte ouverte = OuvrirBase(Fichier, {}, [&](TSqliteBase& base) { AbandonnerSecrets(base, cle); });
    TStationEssai station{.Connexion = std::move(ouverte.Base)};
    EXPECT_THAT(station.Lignes("SELECT source, login, passe FROM telechargements"),
                ElementsAre("ftp://hote/a.mp3|moi|" + BrouillerMotDePasse("hackme", cle)));
    EXPECT_THAT(station.Lignes("SELECT Valeur FROM configuration WHERE Cle = 'FTP Passe'"), ElementsAre(""));
    EXPECT_TRUE(CleBrouillageReconnue(*station.Connexion, cle, TOrigineCle::Nouvelle));
    FermerBase(std::move(station.Connexion));
}
