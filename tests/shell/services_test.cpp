#include "core/files/folders.h"
#include "shell/database/backups.h"
#include "shell/database/replacement.h"
#include "shell/heartbeat.h"
#include "shell/options/options.h"
#include "shell/options/update_check.h"
#include "shell/startup/installation.h"
#include "shell/window/window_state.h"

#include "support/servers/stand_in.h"
#include "support/support.h"
#include "support/test_station.h"

#include <QSignalSpy>

#include <latch>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

struct TServiceTemoin : TService
{
    explicit TServiceTemoin(TContexteStation& station, QString etapeRatee = {})
        : TService(station), EtapeRatee(std::move(etapeRatee))
    {
    }

    void Charger() override { Noter("charger"); }
    void Battre(TDateTime) override { Noter("battre"); }
    void Enregistrer() override { Noter("enregistrer"); }

    void Noter(const QString& etape)
    {
        Etapes << etape;
        if (etape == EtapeRatee) throw EErreur(etape);
    }

    QString EtapeRatee;
    QStringList Etapes;
};

struct ShellServices : testing::Test, TStationEssai
{
    THorlogeStation Horloge{Contexte};
    QSignalSpy Avertissements{&Horloge, &THorlogeStation::Avertir};
};

} // namespace

TEST_F(ShellServices, AServiceThatDidNotLoadIsReportedAndNeverSaved)
{
    TServiceTemoin illisible{Contexte, "charger"}, bancal{Contexte, "battre"}, sain{Contexte};
    Horloge.Charger();
    EXPECT_EQ(Avertissements.size(), 1);

    for (const char* heure : {"2026-12-21 10:00:00", "2026-12-21 10:09:59", "2026-12-21 10:10:00"})
        Horloge.HorlogeTimer(Le(heure));
    EXPECT_THAT(illisible.Etapes, ElementsAre("charger"));
    EXPECT_THAT(sain.Etapes, ElementsAre("charger", "battre", "battre", "battre", "enregistrer"));
}

TEST_F(ShellServices, QuittingCutsALongBatchShortAndStillSaves)
{
    TServiceOptions options{Contexte};
    Horloge.Charger();
    options.Fenetre.Largeur.Definir(777);

    std::latch commence{1};
    TFil importation;
    importation.Lancer(
        [&](const TContexteFil& fil) {
            TLot lot{Base};
            Base.Execute("INSERT INTO diffusion_historique (date, titre_id) VALUES (1, 1)");
            commence.count_down();
            if (fil.Patienter(2min)) lot.Valider();
        },
        [](const TResultat<void>&) {});
    commence.wait();
    Horloge.Arreter();

    EXPECT_EQ(Base.Entier("SELECT COUNT(*) FROM diffusion_historique"), 0);
    EXPECT_EQ(Base.Entier("SELECT Valeur FROM configuration WHERE Cle = 'Width'"), 777);
}

TEST_F(ShellServices, AnArchiveFolderThatIsOutOfReachAtStartIsKept)
{
    const QString absent = Base.DatabaseName() + "/share";
    const std::pair<QString, QString> cas[] = {{absent, absent}, {"archives", QDir::cleanPath(DossierProgramme())}};
    for (const auto& [stocke, garde] : cas) {
        Base.Execute("REPLACE INTO configuration VALUES (?, ?), ('Option archivage', -1)",
                     QString("Option archivage répertoire"), stocke);
        TServiceSauvegardes sauvegardes{Contexte, Horloge};
        sauvegardes.Charger();
        EXPECT_EQ(sauvegardes.Reglages.Repertoire.Valeur(), garde);
        EXPECT_TRUE(sauvegardes.ArchivageReglable());
    }
}

TEST_F(ShellServices, TheWeeklyArchiveIsMadeOnceAndItsFailureIsReported)
{
    TServiceSauvegardes sauvegardes{Contexte, Horloge};
    Horloge.Charger();
    sauvegardes.Reglages.Actif.Definir(true);
    sauvegardes.Reglages.Repertoire.Definir(Dossier.filePath("archives"));
    const QDir archives(Dossier.filePath("archives"));

    for (TDateTime heure = Le("2026-12-20 23:59:58"); heure < Le("2026-12-21 00:01:02"); heure += 1s)
        Horloge.HorlogeTimer(heure);
    ASSERT_TRUE(Attendre([&] { return archives.exists("Tarvolen 21-12-2026.db"); }));
    EXPECT_EQ(TSqliteBase(archives.filePath("Tarvolen 21-12-2026.db"))
                  .Entier("SELECT Valeur FROM configuration WHERE Cle = 'Option archivage'"),
              -1);

    sauvegardes.Reglages.Repertoire.Definir(Base.DatabaseName() + "/impossible");
    Horloge.HorlogeTimer(Le("2026-12-28"));
    EXPECT_TRUE(Attendre([&] { return Avertissements.size() == 1; }));
}

TEST_F(ShellServices, SnapshotsAreRenumberedAndTheOldestMakesRoom)
{
    for (const int numero : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 40})
        Deposer(NomBaseNumerotee(Base.DatabaseName(), numero), QByteArray::number(numero));
    PrendreInstantane(Base);

    const std::vector<TInstantane> instantanes = ActualiserInstantanes(Base.DatabaseName());
    ASSERT_EQ(instantanes.size(), 10u);
    EXPECT_EQ(instantanes[0].Fichier, Dossier.filePath("Tarvolen (11).db"));
    EXPECT_EQ(LireVersionBase(instantanes[0].Fichier), "5");
    EXPECT_EQ(ContenuDe(instantanes[1].Fichier), "40");
    EXPECT_EQ(ContenuDe(Dossier.filePath("Tarvolen (2).db")), "5");
}

TEST_F(ShellServices, OnlyASoundDatabaseOfOursReplacesTheCurrentOne)
{
    const QString cible = Dossier.filePath("cible.db");
    const QString source = Dossier.filePath("source.db");
    Deposer(cible, "damaged");
    Deposer(source, {});
    EXPECT_THROW(RemplacerBase(cible, source), ESqlite);
    TSqliteBase(source).Execute("CREATE TABLE autre (x)");
    EXPECT_THROW(RemplacerBase(cible, source), ESqlite);
    EXPECT_EQ(ContenuDe(cible), "damaged");

    RemplacerBase(cible, Base.DatabaseName());
    EXPECT_EQ(LireVersionBase(cible), "5");
}

TEST_F(ShellServices, AnOrderForAFileThatIsGoneIsForgottenAndNamesTheFile)
{
    const TInstallation installation{Dossier.filePath("installation")};
    ASSERT_TRUE(QDir().mkpath(installation.Dossier()));
    RemplacerBase(installation.CheminBase(), Base.DatabaseName());
    TSqliteBase(installation.CheminBase()).Execute("INSERT INTO configuration VALUES ('saisi', 'depuis l''import')");

    const QString cle = Dossier.filePath("cle/Tarvolen.db");
    for (const QString& absente : {cle, Dossier.path()}) {
        installation.DefinirRemplacement(absente);
        const QString message = ExecuterRemplacement(installation);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(absente))) << message.toStdString();
        EXPECT_EQ(installation.Remplacement(), "");
    }

    // The stick is back, weeks later: nothing is on order any more.
    ASSERT_TRUE(QDir().mkpath(Dossier.filePath("cle")));
    ASSERT_TRUE(QFile::copy(Base.DatabaseName(), cle));
    EXPECT_EQ(ExecuterRemplacement(installation), "");
    EXPECT_EQ(TSqliteBase(installation.CheminBase()).Entier("SELECT COUNT(*) FROM configuration WHERE Cle = 'saisi'"),
              1);
}

TEST_F(ShellServices, OnlyANewerPublishedVersionIsAnnounced)
{
    const std::pair<QByteArray, QString> cas[] = {
        {" 99.1\n", "99.1"}, {"1.0.0.99", ""}, {"<html>", ""}, {"99.1" + QByteArray(20'000, ' '), ""}};
    for (const auto& [publiee, annoncee] : cas) {
        const TServeurSimule site(TReponseSimulee::Http(publiee));
        TServiceMiseAJour service{Contexte, site.Url("/Tarvolen.version")};
        QSignalSpy verifications(&service, &TServiceMiseAJour::Verifiee);
        service.Battre(Le("2026-12-21 10:00:00"));
        service.Battre(Le("2026-12-21 10:00:20"));
        ASSERT_TRUE(Attendre([&] { return !verifications.isEmpty(); }));
        EXPECT_EQ(service.VersionDisponible(), annoncee);
        EXPECT_EQ(service.URLInstallateur(), site.Url("/Tarvolen.exe"));
    }
}

TEST_F(ShellServices, TheWindowAlwaysStaysWithinReach)
{
    const QRect zone(0, 0, 1920, 1000);
    TReglagesFenetre reglages;
    EXPECT_EQ(GeometrieFenetre(reglages, zone), QRect(360, 117, 1200, 765));

    Base.Execute("INSERT INTO configuration VALUES ('Left', '9000'), ('Top', '-9000'), ('Width', '10')");
    reglages.Charger(Base);
    EXPECT_EQ(GeometrieFenetre(reglages, zone), QRect(1915, -760, 600, 765));
}
