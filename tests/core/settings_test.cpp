#include "core/crypto/scrambling.h"
#include "core/database/configuration.h"
#include "core/files/ini_file.h"
#include "core/journal.h"

#include "support/support.h"
#include "support/test_station.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

struct TReglagesEssai : TGroupeReglages
{
    TReglageBooleen Actif{*this, u"actif", true};
    TReglageCouleur Couleur{*this, u"couleur", 0xFF8040};
    TReglageDate Date{*this, u"date", Le("1970-01-02")};
    TReglageEntier Delai{*this, u"délai", 30, {10, 300}};
    TReglageSecret Passe{*this, u"passe"};
};

} // namespace

TEST(Settings, AreStoredInTheirAgreedFormsButNeverBeforeLoading)
{
    DefinirCleBrouillage("radio@example.test");
    TStationEssai station;
    station.Base.Execute("DELETE FROM configuration");
    TReglagesEssai reglages;
    reglages.Enregistrer(station.Base);
    EXPECT_THAT(station.Lignes("SELECT * FROM configuration"), testing::IsEmpty());

    reglages.Charger(station.Base);
    reglages.Passe.Definir("hackme");
    reglages.Enregistrer(station.Base);
    EXPECT_THAT(station.Lignes("SELECT * FROM configuration ORDER BY Cle"),
                ElementsAre("actif|-1", "couleur|4227327", "date|86400", "délai|30", "passe|pL9kjrOc"));

    TReglagesEssai relus;
    relus.Charger(station.Base);
    EXPECT_EQ(relus.Passe.Valeur(), "hackme");
    EXPECT_EQ(relus.Couleur.Valeur(), 0xFF8040u);
}

TEST(Settings, StoredNumbersAreClampedAndRubbishGivesTheDefault)
{
    TStationEssai station;
    for (const auto& [stocke, attendu] :
         {std::pair{"5", 10}, {"999", 300}, {"$20", 32}, {"", 30}, {"9999999999", 30}}) {
        EcrireConfiguration(station.Base, "délai", stocke);
        TReglagesEssai reglages;
        reglages.Charger(station.Base);
        EXPECT_EQ(reglages.Delai.Valeur(), attendu) << stocke;
    }
}

TEST(Settings, IniIntervalsAreBroughtWithinTheirLimits)
{
    const TParametresIni ini = LireParametresIni(TFichierIni::DepuisTexte(
        u"[Général]\nEcrans écart minutes=3\nEcrans copie minutes=5\nDélai envoi serveurs=500"));
    EXPECT_EQ(ini.CopieEcrans, 2min);
    EXPECT_EQ(ini.DelaiEnvoiServeurs, 60s);
    EXPECT_EQ(ini.EcartTelechargements, 10min);
}

TEST(Journal, KeepsTheNewestLinesAndNoRepeatWithinASecond)
{
    TJournal journal;
    const TDateTime date = Le("2026-12-21 13:45:10");
    journal.Ajouter({}, date);
    journal.Ajouter("Fini", date);
    journal.Ajouter("Fini", date);
    EXPECT_THAT(journal.Lignes(), ElementsAre("(21/12 - 13:45:10) Fini"));

    for (int ligne = 0; ligne < 1000; ++ligne)
        journal.AjouterLigne(QString::number(ligne));
    EXPECT_EQ(journal.Lignes().first(), "999");
    EXPECT_EQ(journal.Lignes().last(), "0");
}
