/*
 * Checks the CSV statistics and the PDF report for an advertiser against a small set of spots.
 * Seen from noon, the constructor's spots aired, aired with unknown listeners, were missed or are
 * still to come. Csv and Pdf write a report and turn it back into text, which the tests compare
 * with the lines or phrases they expect. The last two tests swap in spots on the nights when the
 * clock changes, where one reading can stand for two instants.
 */
#include "advertising/reports/advertiser_report.h"

#include "advertising_fixture.h"
#include "support/servers/server.h"

using namespace std::chrono;

namespace {

struct Reports : TPublicitesEssai
{
    const TDateTime Midi = Le("2030-01-07 12:00:00");
    TDemandeStatistiquesPublicites Demande{.Fichier = Dossier.filePath("spots.csv"),
                                           .Debut = Midi - 12h,
                                           .Fin = Midi + 12h,
                                           .Horizon = Midi + 12h,
                                           .Moment = Midi};

    Reports()
    {
        const int garage = Annonceur("Garage");
        const int soldes = Campagne("=Soldes", garage);
        const int effacee = Campagne("Pneus", garage);
        Ecran(Midi - 3h, {soldes, effacee}, 40);
        Ecran(Midi - 2h, {Campagne("Jeu", 0), soldes}, AuditeursInconnus);
        Ecran(Midi - 1h, {soldes});
        Ecran(Midi + 1h, {soldes});
        // The campaign goes after its spot has aired: the CSV must still name it, from what the
        // spot's own row holds, while the PDF leaves it out.
        Base.Execute("DELETE FROM pub_campagnes WHERE id = ?", effacee);
    }

    QStringList Csv(TRegroupementPublicites regroupement, TDonneesPeriodes donnees)
    {
        Demande.Regroupement = regroupement;
        Demande.CodeClassement = ClassementsRapportPublicites()[int(regroupement)];
        Demande.Donnees = donnees;
        EcrireStatistiquesPublicites(Base, Demande, {});
        return QString::fromLatin1(ContenuDe(Demande.Fichier)).remove('"').split("\r\n");
    }

    QString Pdf(const QString& sujet, TDonneesPeriodes donnees)
    {
        // If the variable is set, the PDF is written to that folder, where it can be looked at,
        // and otherwise to the test's own.
        const QString fichier = qEnvironmentVariable("TARVOLEN_SCREENSHOTS", Dossier.path()) + "/advertiser.pdf";
        GenererRapportAnnonceur(Base, {.Fichier = fichier, .Sujet = sujet, .DonneesPeriodes = donnees, .Moment = Midi},
                                {});
        SortieDe("qpdf", {"--check", fichier});
        // Runs of spaces and line ends become single spaces, so an expected phrase can span
        // several lines of the page.
        return QString(SortieDe("pdftotext", {"-layout", fichier, "-"})).simplified();
    }
};

} // namespace

TEST_F(Reports, StatisticsCountWhatAiredOrIsToCome)
{

    // The missed spot of 11:00 is absent. N/C stands for unknown listeners, N/A for a spot that
    // has yet to air. The apostrophe before =Soldes keeps a spreadsheet from reading the title as
    // a formula.
    EXPECT_EQ(Csv(TRegroupementPublicites::Spot, {}), (QStringList{
                                                          "Date;Heure de diffusion;Campagne;Annonceur;Auditeurs",
                                                          "1894006800;07/01/2030 - 09:00;'=Soldes;Garage;40",
                                                          "1894006800;07/01/2030 - 09:00;Pneus;Garage;40",
                                                          "1894010400;07/01/2030 - 10:00;Jeu;* Autopromotion *;N/C",
                                                          "1894010400;07/01/2030 - 10:00;'=Soldes;Garage;N/C",
                                                          "1894021200;07/01/2030 - 13:00;'=Soldes;Garage;N/A",
                                                      }));
    // Garage has two spots at 9:00 with 40 listeners each and one at 10:00 that adds none, hence 3
    // and 80. Jeu has no known figure, so its sum is N/C and not 0.
    EXPECT_EQ(
        Csv(TRegroupementPublicites::Annonceur, {true, true, false}),
        (QStringList{"Annonceur;Nombre de diffusions;Auditeurs;(Historique)", "Garage;3;80", "* Autopromotion *;1;N/C",
                     "", "Annonceur;Nombre de diffusions;;(Programmation)", "Garage;1"}));
    EXPECT_EQ(Csv(TRegroupementPublicites::Campagne, {false, true, false}),
              (QStringList{"Titre;Annonceur;Nombre de diffusions;(Programmation)", "'=Soldes;Garage;1"}));

    std::stop_source arret;
    // The stop is requested beforehand, so the call must throw, and the file written by the calls
    // above has to be gone as well.
    arret.request_stop();
    EXPECT_ANY_THROW(EcrireStatistiquesPublicites(Base, Demande, TContexteFil{arret.get_token()}));
    EXPECT_FALSE(QFile::exists(Demande.Fichier));
}

TEST_F(Reports, AnAdvertiserIsShownItsOwnSpotsButNoneThatWasMissed)
{
    using testing::HasSubstr;
    EXPECT_THAT(Pdf("* Autopromotion *", {}).toStdString(), HasSubstr("1 Jeu 1 N/C Total 1 N/C"));

    const std::string texte = Pdf("Garage", {true, true, false}).toStdString();
    // Soldes counts at 9:00, 10:00 and 13:00. The next phrase runs from 10:00 straight to the
    // following heading, which shows that 11:00 is not listed.
    EXPECT_THAT(texte, HasSubstr("1 =Soldes 3 40 Total 3 40"));
    EXPECT_THAT(texte, HasSubstr("09:00 =Soldes 40 10:00 =Soldes N/C Programmation"));
    EXPECT_THAT(texte, HasSubstr("13:00 =Soldes"));
}

TEST_F(Reports, APeriodTakesTheSpotsThatAiredInItOnTheNightsTheClockChanges)
{
    const TFuseauEssai paris{"Europe/Paris"};
    Base.Execute("DELETE FROM pub_diffusions");
    const int nuit = Campagne("Nuit", Annonceur("Bar"));
    // Each break airs once, on the first pass of its reading.
    for (const char* date : {"2027-03-28 01:45:00", "2027-03-28 03:15:00", "2027-10-31 02:15:00", "2027-10-31 02:45:00",
                             "2027-10-31 03:15:00"})
        Ecran(Le(date), {nuit}, 10);
    // A start takes the first pass of a repeated reading, an end the second. In UTC the first
    // 02:45 is 00:45 and the second 02:40 is 01:40, so the first case includes the break of 02:45.
    // A reading that spring skips counts as the moment of the change.
    const struct
    {
        const char *Debut, *Fin;
        int Spots;
    } cas[] = {
        {"2027-10-31 02:10:00", "2027-10-31 02:40:00", 2}, // to the later pass of 02:40, past 02:45 of summer time
        {"2027-10-31 02:50:00", "2027-10-31 03:20:00", 1},
        {"2027-10-31 02:00:00", "2027-10-31 02:14:00", 2}, // the first pass, and the second up to 02:14
        {"2027-10-31 01:00:00", "2027-10-31 02:14:00", 2},
        {"2027-03-28 02:30:00", "2027-03-28 03:20:00", 1}, // from 03:00
        {"2027-03-28 01:00:00", "2027-03-28 02:30:00", 1}, // to the change
    };
    const QString fichier = Dossier.filePath("nuit.pdf");
    for (const auto& [debut, fin, spots] : cas) {
        SCOPED_TRACE((QByteArray(debut) + " - " + fin).constData());
        GenererRapportAnnonceur(
            Base,
            {.Fichier = fichier, .Sujet = "Bar", .Debut = Le(debut), .Fin = Le(fin), .Detail = false, .Moment = Midi},
            {});
        EXPECT_THAT(QString(SortieDe("pdftotext", {"-layout", fichier, "-"})).simplified().toStdString(),
                    testing::HasSubstr(QString("Total %1 ").arg(spots).toStdString()));

        Demande.Debut = Le(debut);
        Demande.Fin = Le(fin);
        // The line of column titles comes on top of the spots.
        EXPECT_EQ(Csv(TRegroupementPublicites::Spot, {false, false, true}).size(), 1 + spots);
    }
}

TEST_F(Reports, AReportMadeOnTheSecondPassOfTheRepeatedHourCountsTheFirstPassAsGoneBy)
{
    const TFuseauEssai paris{"Europe/Paris"};
    Base.Execute("DELETE FROM pub_diffusions");
    const int nuit = Campagne("Nuit", Annonceur("Bar"));
    Ecran(Le("2027-10-31 02:15:00"), {nuit}, 5);
    Ecran(Le("2027-10-31 02:30:00"), {nuit}); // missed
    Ecran(Le("2027-10-31 02:45:00"), {nuit}, 7);
    Ecran(Le("2027-10-31 03:15:00"), {nuit}); // to come
    // Made at 02:21 by the clock, on its second pass: every spot of the hour aired or was missed on the first.
    const TDateTime moment = Le("2027-10-31 02:21:00");
    // The reading 02:21 exists twice, and the instant tells which pass is meant. On the first, the
    // break of 02:30 would still be to come.
    const qint64 second = *InstantsDe(moment).Second;

    const QString fichier = Dossier.filePath("nuit.pdf");
    GenererRapportAnnonceur(Base,
                            {.Fichier = fichier,
                             .Sujet = "Bar",
                             .Debut = Le("2027-10-31 02:00:00"),
                             .Fin = Le("2027-10-31 03:30:00"),
                             .Global = false,
                             .DonneesPeriodes = {false, false, true},
                             .Moment = moment,
                             .InstantMoment = second},
                            {});
    EXPECT_THAT(QString(SortieDe("pdftotext", {"-layout", fichier, "-"})).simplified().toStdString(),
                testing::HasSubstr("31/10/2027 02:15 Nuit 5 02:45 Nuit 7 03:15 Nuit N/A"));

    Demande.Debut = Le("2027-10-31 02:00:00");
    Demande.Fin = Le("2027-10-31 03:30:00");
    Demande.Horizon = Le("2027-10-31 04:00:00");
    Demande.Moment = moment;
    Demande.InstantMoment = second;
    // The first column is the clock reading in seconds: 02:45 and 03:15 differ by 1800, although
    // an hour and a half passes between them. The missed break of 02:30 is in neither list.
    EXPECT_EQ(Csv(TRegroupementPublicites::Spot, {true, true, false}),
              (QStringList{"Date;Heure de diffusion;Campagne;Annonceur;Auditeurs;(Historique)",
                           "1824948900;31/10/2027 - 02:15;Nuit;Bar;5", "1824950700;31/10/2027 - 02:45;Nuit;Bar;7", "",
                           "Date;Heure de diffusion;Campagne;Annonceur;;(Programmation)",
                           "1824952500;31/10/2027 - 03:15;Nuit;Bar"}));
    EXPECT_EQ(
        Csv(TRegroupementPublicites::Spot, {false, false, true}),
        (QStringList{"Date;Heure de diffusion;Campagne;Annonceur;Auditeurs", "1824948900;31/10/2027 - 02:15;Nuit;Bar;5",
                     "1824950700;31/10/2027 - 02:45;Nuit;Bar;7", "1824952500;31/10/2027 - 03:15;Nuit;Bar;N/A"}));
}
