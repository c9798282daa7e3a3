// Only Linux lets a file go while a program holds it open.

#include "core/database/opening.h"
#include "core/files/files.h"

#include "support/support.h"
#include "support/test_station.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

TEST(DeletedDatabase, IsWrittenBackWithAllThatFollowsEvenWhenTheLastCopyFails)
{
    for (const bool derniereCopie : {true, false}) {
        SCOPED_TRACE(derniereCopie ? "copied again at the close" : "not copied at the close");
        TStationEssai station;
        const QString fichier = station.Base.DatabaseName();
        const auto ajouter = [&](const QString& message) {
            station.Base.Execute("INSERT INTO evenements (message, parametres) VALUES (?, '')", message);
        };
        ajouter("avant");
        EXPECT_FALSE(station.Base.FichierDeplace());
        ASSERT_TRUE(QFile::remove(fichier));
        EXPECT_TRUE(station.Base.FichierDeplace());
        ajouter("pendant");

        station.Base.RemettreEnPlace();
        EXPECT_EQ(LignesDe(station.Base.OuvrirLecture()->Prepare("SELECT message FROM evenements")),
                  QStringList({"avant", "pendant"}));
        // The copy and the log beside it are the database, for a reader as for the next start.
        for (int tour = 0; tour < 50; ++tour)
            ajouter(QString(4000, QChar(u'a' + tour % 26)));
        EXPECT_EQ(station.Base.OuvrirLecture()->Entier("SELECT COUNT(*) FROM evenements"), 52);

        if (derniereCopie) station.Base.RemettreEnPlace();
        FermerBase(std::move(station.Connexion));
        TSqliteBase reprise(fichier);
        reprise.IntegrityCheck();
        EXPECT_EQ(reprise.Entier("SELECT COUNT(*) FROM evenements"), 52);
        EXPECT_THAT(QDir(station.Dossier.path()).entryList({"*.db.*"}, QDir::Files), testing::IsEmpty());
    }
}

TEST(DeletedDatabase, IsWrittenBackAndWatchedAgainAsOftenAsItGoesOrIsReplacedAndKeepsAFilePutInItsPlace)
{
    enum class Perte { Supprime, Renomme, Remplace };
    const auto perdre = [](Perte perte, const QString& fichier, const QString& nouveauNom) {
        switch (perte) {
        case Perte::Supprime: return QFile::remove(fichier);
        case Perte::Renomme: return QFile::rename(fichier, nouveauNom);
        case Perte::Remplace:
            // Another station's file, moved in as a file manager does, with the journal of a transaction it never
            // ended.
            TStationEssai autre;
            autre.Base.Execute("INSERT INTO evenements (message, parametres) VALUES ('autre', '')");
            const QString sien = autre.Base.DatabaseName();
            FermerBase(std::move(autre.Connexion));
            EcrireFichier(fichier + "-journal", "le journal de l'autre station");
            return std::rename(qPrintable(sien), qPrintable(fichier)) == 0;
        }
        return false;
    };
    for (const Perte premiere : {Perte::Supprime, Perte::Renomme, Perte::Remplace})
        for (const Perte seconde : {Perte::Supprime, Perte::Renomme, Perte::Remplace}) {
            SCOPED_TRACE(testing::Message() << int(premiere) << " then " << int(seconde));
            TStationEssai station;
            QTemporaryDir ailleurs;
            const QString fichier = station.Base.DatabaseName();
            QStringList attendus;
            const auto ajouter = [&] {
                attendus << QString::number(attendus.size() + 1);
                station.Base.Execute("INSERT INTO evenements (message, parametres) VALUES (?, '')", attendus.last());
            };
            // What a reader of the path finds, such as the sqlite3 shell, which folds the log in as it closes.
            const auto lire = [&] {
                TSqliteBase lecteur(fichier);
                return LignesDe(lecteur.Prepare("SELECT message FROM evenements ORDER BY id"));
            };
            QStringList misDeCote;
            ajouter();
            ajouter();
            for (const Perte perte : {premiere, seconde}) {
                ASSERT_TRUE(perdre(perte, fichier, ailleurs.filePath(QString::number(attendus.size()))));
                const QByteArray trouve = perte == Perte::Remplace ? ContenuDe(fichier) : QByteArray();
                EXPECT_TRUE(station.Base.FichierDeplace());
                ajouter();
                const QString nom = station.Base.RemettreEnPlace();
                EXPECT_FALSE(station.Base.FichierDeplace());
                EXPECT_EQ(lire(), attendus);
                if (perte == Perte::Remplace) {
                    ASSERT_FALSE(nom.isEmpty());
                    EXPECT_EQ(QFileInfo(nom).absolutePath(), QFileInfo(fichier).absolutePath());
                    EXPECT_EQ(ContenuDe(nom), trouve);
                    EXPECT_EQ(ContenuDe(nom + "-journal"), "le journal de l'autre station");
                    EXPECT_FALSE(QFile::exists(fichier + "-journal"));
                    misDeCote << nom;
                } else {
                    EXPECT_EQ(nom, QString());
                }
                ajouter();
                EXPECT_EQ(lire(), attendus);
                ajouter();
            }
            FermerBase(std::move(station.Connexion));
            TSqliteBase reprise(fichier);
            reprise.IntegrityCheck();
            EXPECT_EQ(LignesDe(reprise.Prepare("SELECT message FROM evenements ORDER BY id")), attendus);
            // Each file found stands apart, and is never taken for one of the station's numbered snapshots.
            EXPECT_EQ(QSet(misDeCote.cbegin(), misDeCote.cend()).size(), misDeCote.size());
            const QRegularExpression instantane(
                '^' + QRegularExpression::escape(QFileInfo(fichier).completeBaseName()) + R"( \(\d+\)\.db$)");
            for (const QString& nom : std::as_const(misDeCote)) {
                EXPECT_EQ(LignesDe(TSqliteBase(nom).Prepare("SELECT message FROM evenements")), QStringList{"autre"});
                EXPECT_FALSE(QFileInfo(nom).fileName().contains(instantane)) << qPrintable(nom);
            }
        }
}
