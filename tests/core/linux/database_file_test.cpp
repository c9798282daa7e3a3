// Only Linux lets a file go while a program holds it open.

#include "core/database/opening.h"

#include "support/support.h"
#include "support/test_station.h"

#include <QDir>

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
