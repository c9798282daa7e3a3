/*
 * Checks how rows of `statistiques` become the audience curves of a day and how these are drawn,
 * exported and archived. Polls are put in with Noter, then a test looks at one stage of the path:
 * CalculerCourbes gives the values minute by minute, ComposerGraphique the hours and the footer,
 * TGenerateurFichiersAudience the bytes of a picture or a CSV. Pictures are read back by outside
 * programs or by Qt and judged by their pixels. One test runs the service itself, from a received
 * poll to two linked graphs.
 */
#include "audience_fixture.h"

#include "support/servers/server.h"

#include <cmath>
#include <set>

namespace {

constexpr TDateTime Jour = std::chrono::local_days{2026y / 5 / 1};

class Graphs : public TEssaiAudience
{
protected:
    // Polls two servers every two minutes. The cosine gives a trough of 40 at 04:00 and a peak of
    // 260 near 16:00, and minute * 7 % 11 adds a ripple of 0 to 10. At minute 240 server 1 has 40
    // + 8 = 48 listeners and server 2 has 16, so the second stays near a quarter of the total.
    void RemplirLaJournee()
    {
        TLot lot{Base};
        for (int minute = 0; minute < MinutesParCourbe; minute += 2) {
            const int auditeurs = static_cast<int>(150 - 110 * std::cos((minute - 240) / 229.0)) + minute * 7 % 11;
            Noter(Jour + minute * 1min, 1, auditeurs);
            Noter(Jour + minute * 1min, 2, auditeurs / 3);
        }
        lot.Valider();
    }

    /// The picture as a reader that owes nothing to ours sees it.
    QImage Relire(const TOptionsFichierAudience& options)
    {
        const QString format = NomFormat(options.Format).toLower();
        // Setting TARVOLEN_SCREENSHOTS keeps the pictures for viewing; otherwise they go into the
        // test's own folder.
        const QString dossier = qEnvironmentVariable("TARVOLEN_SCREENSHOTS", Dossier.path());
        QString fichier = dossier + u"/audience-graph."_s + format;
        Deposer(fichier, TGenerateurFichiersAudience(options).Jour(Base, Jour, {2, u"Été"_s, false, true}));
        if (options.Format != FormatAudience::Wmf)
            return QImage::fromData(SortieDe(u"convert"_s, {format + u':' + fichier, u"png32:-"_s}));
        // WMF is converted in two steps, by way of SVG, where the title can still be searched for
        // as text.
        SortieDe(u"emf2svg-conv"_s, {u"-i"_s, fichier, u"-o"_s, fichier + u".svg"_s});
        EXPECT_TRUE(ContenuDe(fichier + u".svg"_s).contains("Audience du vendredi 01 mai 2026"));
        return QImage::fromData(SortieDe(u"rsvg-convert"_s, {fichier + u".svg"_s}));
    }
};

TEST_F(Graphs, ShortGapsAreBridgedAndTheLastPollOfAMinuteHolds)
{
    // These fall in minutes 1, 6, 6 and 16. The poll at 390 s replaces the one at 360 s, so the 99
    // must vanish.
    for (const auto& [instant, premier, second] :
         {std::tuple{60s, 10, 1}, {360s, 99, 99}, {390s, 20, 2}, {990s, 30, Inaccessible}}) {
        Noter(Jour + instant, 1, premier);
        Noter(Jour + instant, 2, second);
    }
    // Midnight belongs to the next day, so 500 may appear neither in the curves nor in the
    // maximum.
    Noter(Jour + 24h, 1, 500);

    const TInfosGraphique jour = CalculerCourbes(Base, Jour + 5h, {2, u"Lyon"_s});
    // The five minutes from 1 to 6 are bridged with the earlier value, 10 + 1 = 11, but the ten
    // from 6 to 16 stay empty. Server 2 failed at minute 16 and adds nothing there. Asking for
    // 05:00 gives the whole day.
    EXPECT_EQ(jour.Total.Valeurs, (TListe{0, 11, 11, 11, 11, 11, 22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30}));
    EXPECT_EQ(jour.Serveur.Valeurs, (TListe{0, 1, 1, 1, 1, 1, 2}));
    // The mean leaves out the empty minutes and drops the fraction: (5 * 11 + 22 + 30) / 7 = 15.3
    // for the total and (5 * 1 + 2) / 6 = 1.2 for Lyon.
    EXPECT_THAT(ComposerGraphique(jour, true).Pied,
                testing::ElementsAre("Maximum : 30      Lyon : 2", "Moyenne : 15      Lyon : 1"));

    const TInfosGraphique lisse = CalculerCourbes(Base, Jour, {1, u"Paris"_s, true, true});
    // Smoothing levels the run of minutes 1 to 6 at (5 * 10 + 20) / 6 = 11.7, rounded to 12. The
    // empty minutes and the 30 on the far side of the gap do not weigh on it.
    EXPECT_EQ(lisse.Serveur.Valeurs, (TListe{0, 12, 12, 12, 12, 12, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30}));
    EXPECT_THAT(ComposerGraphique(lisse, true).Pied, testing::ElementsAre("Maximum : 30", "Moyenne : 14"));
}

TEST_F(Graphs, ADayStartsAtItsFirstPollAndEndsAtItsLast)
{
    Noter(Jour + 5min, 1, 7);
    Noter(Jour + 23h + 57min, 1, 8);
    // Both polls lie within minutes of midnight, yet the curve must not be stretched to either end
    // of the day. 23:57 is minute 23 * 60 + 57 = 1437.
    const TListe valeurs = CalculerCourbes(Base, Jour, {}).Total.Valeurs;
    EXPECT_EQ(std::count(valeurs.begin(), valeurs.begin() + 5, 0), 5);
    EXPECT_EQ(valeurs[5], 7);
    EXPECT_EQ(valeurs[23 * 60 + 57], 8);
    EXPECT_EQ(valeurs[23 * 60 + 58], 0);
    EXPECT_EQ(valeurs.back(), 0);
}

TEST_F(Graphs, TheDaysOnWhichTheClockChangesAreDrawnAsTheyAired)
{
    TFuseauEssai paris{"Europe/Paris"};
    // Minutes count the time that has passed, not the clock. In March 01:55 is minute 115 and
    // 03:00 is minute 120, a short gap that is bridged. In October the first 02:30 is minute 150
    // and the second is 210, and the 55 minutes between the two runs stay empty.
    const struct
    {
        const char* Jour;
        /// In airing order, ten listeners on the first pass of a reading and one on the second.
        std::vector<const char*> Releves;
        /// The minutes of the day as they aired: the first of a run, its length and its listeners.
        std::vector<std::tuple<int, int, int>> Minutes;
        // The hours in airing order: 23 of them without the 2 in March, 25 with the 2 twice in
        // October.
        THeuresJour Heures;
        // The UTC offset is written where the clock time alone would fit two moments, in the
        // repeated hour.
        std::vector<std::string> Dates;
    } nuits[] = {
        {"2027-03-28",
         {"2027-03-28 01:55:00", "2027-03-28 03:00:00", "2027-03-28 03:05:00"},
         {{115, 5, 10}, {120, 6, 10}},
         {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
         {"28/03/2027 - 01:55:00", "28/03/2027 - 03:00:00", "28/03/2027 - 03:05:00"}},
        {"2027-10-31",
         {"2027-10-31 02:30:00", "2027-10-31 02:35:00", "2027-10-31 02:30:00", "2027-10-31 02:35:00"},
         {{150, 6, 10}, {210, 6, 1}},
         {0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
         {"31/10/2027 - 02:30:00 (UTC+02:00)", "31/10/2027 - 02:35:00 (UTC+02:00)", "31/10/2027 - 02:30:00 (UTC+01:00)",
          "31/10/2027 - 02:35:00 (UTC+01:00)"}},
    };
    for (const auto& [jour, releves, minutes, heures, dates] : nuits) {
        Base.Execute(u"DELETE FROM statistiques"_s);
        // insert tells whether a reading is new, so a clock time that comes round again gets 1
        // listener instead of 10.
        std::set<std::string> vus;
        for (const char* releve : releves)
            Noter(Le(releve), 1, vus.insert(releve).second ? 10 : 1);

        const TInfosGraphique courbes = CalculerCourbes(Base, Le(jour), {});
        EXPECT_EQ(courbes.Heures, heures) << jour;
        EXPECT_EQ(ComposerGraphique(courbes, false).Heures, heures) << jour;
        TListe attendu{};
        for (const auto& [minute, duree, auditeurs] : minutes)
            std::fill_n(attendu.begin() + minute, duree, auditeurs);
        EXPECT_EQ(courbes.Total.Valeurs, attendu) << jour;

        std::vector<std::string> lues;
        const QByteArray csv = TGenerateurFichiersAudience({.Format = FormatAudience::Csv}).Jour(Base, Le(jour), {});
        // mid(1) skips the headings. No line end follows the last row, so the split leaves no
        // empty date behind.
        for (const QByteArray& ligne : csv.split('\n').mid(1))
            lues.push_back(ligne.split(';').front().replace('"', "").toStdString());
        EXPECT_EQ(lues, dates) << jour;
    }
}

TEST_F(Graphs, NoTextLeavesTheSmallestPicture)
{
    const TGenerateurFichiersAudience generateur(
        {.Format = FormatAudience::Png, .Taille{200, 200}, .PiedVisible = true});
    const QImage image = QImage::fromData(
        generateur.Jour(Base, Le("2026-09-23"), {1, u"Flux principal de la maison de la radio, 320 kbit/s"_s}));
    // The outer columns must keep the colour of the corner from top to bottom; text too wide for
    // the picture would leave marks in them.
    for (int y = 0; y < 200; ++y)
        for (const int x : {0, 199})
            ASSERT_EQ(image.pixel(x, y), image.pixel(0, 0)) << x << ", " << y;
}

TEST(GraphAxis, StepsAreOneTwoOrFiveTimesAPowerOfTen)
{
    // 100 / 4 = 25 goes up to 50, while 1000 / 20 = 50 is kept. A zero range over zero parts still
    // gives a step of 1. For the largest int the next step would be 5'000'000'000, which an int
    // cannot hold, so the result stays at 2'000'000'000.
    EXPECT_EQ(PasAxe(100, 4), 50);
    EXPECT_EQ(PasAxe(1000, 20), 50);
    EXPECT_EQ(PasAxe(0, 0), 1);
    EXPECT_EQ(PasAxe(std::numeric_limits<int>::max(), 1), 2'000'000'000);
}

TEST_F(Graphs, EveryPictureFormatShowsTheSameGraphToAnotherReader)
{
    RemplirLaJournee();
    using enum FormatAudience;
    const QImage reference = Relire({.Format = Png, .PiedVisible = true});
    ASSERT_EQ(reference.size(), QSize(800, 600));
    // One point of the background, one in the bluish area of the total and one lower down in the
    // reddish area of the server.
    const QPoint fond(100, 60);
    const QPoint total(530, 250);
    const QPoint serveur(530, 480);
    EXPECT_GT(reference.pixelColor(total).blue(), reference.pixelColor(total).red() + 80);
    EXPECT_GT(reference.pixelColor(serveur).red(), reference.pixelColor(serveur).blue() + 80);

    for (const FormatAudience format : {Gif, Jpg, Bmp, Wmf}) {
        SCOPED_TRACE(NomFormat(format).toStdString());
        const QImage image = Relire({.Format = format, .PiedVisible = true});
        // The margins, one pixel here and ten colour levels below, leave room for the losses of
        // JPEG, the palette of GIF and the redrawing of WMF.
        ASSERT_NEAR(image.width(), 800, 1);
        ASSERT_NEAR(image.height(), 600, 1);
        for (const QPoint point : {fond, total, serveur})
            for (const auto canal : {&QColor::red, &QColor::green, &QColor::blue})
                EXPECT_NEAR((image.pixelColor(point).*canal)(), (reference.pixelColor(point).*canal)(), 10);
    }
}

TEST_F(Graphs, TheUsersBackgroundIsTiledAndCanBeMadeTransparent)
{
    // Tiled from the left, even columns are green and odd ones yellow. Green is the colour that
    // turns transparent: column 200 must have alpha 0 while column 199 stays yellow.
    QImage motif(2, 1, QImage::Format_RGB32);
    motif.fill(Qt::green);
    motif.setPixelColor(1, 0, Qt::yellow);
    const QString fond = Dossier.filePath(u"fond.png"_s);
    motif.save(fond);
    for (const FormatAudience format : {FormatAudience::Gif, FormatAudience::Png}) {
        const QTemporaryDir dossier;
        Deposer(dossier.filePath(u"image"_s),
                TGenerateurFichiersAudience({.Format = format, .Taille{201, 200}, .Fond = fond, .Transparent = true})
                    .Jour(Base, Jour, {}));
        const QImage image(dossier.filePath(u"image"_s));
        EXPECT_EQ(image.pixelColor(200, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(199, 0), QColor(Qt::yellow));
    }
}

TEST_F(Graphs, TheCsvListsEveryRowOfTheDay)
{
    Ajouter({.Pseudo = uR"(L'"Été")"_s, .IPPort = u"a"_s});
    Noter(Jour + 13h + 45min, 1, 12);
    // Stored with state 2, this row is listed with 0 and an empty count, and as server 9 is
    // unknown its name is N/C. The good poll above, stored with state 3, is listed with 1.
    Noter(Jour + 13h + 45min, 9, Inaccessible);
    Noter(Jour + 24h, 1, 1);
    // The text is Latin-1, with quotes doubled inside the fields and CRLF between rows.
    EXPECT_EQ(TGenerateurFichiersAudience({.Format = FormatAudience::Csv}).Jour(Base, Jour, {}),
              "\"Date\";\"Date (Unix)\";\"Serveur\";\"Etat\";\"Auditeurs\"\r\n"
              "\"01/05/2026 - 13:45:00\";\"1777643100\";\"L'\"\"\xC9t\xE9\"\"\";\"1\";\"12\"\r\n"
              "\"01/05/2026 - 13:45:00\";\"1777643100\";\"N/C\";\"0\";\"\"");
}

TEST_F(Graphs, AStoppedCsvArchiveEndsWithinItsDay)
{
    Noter(Jour + 13h, 1, 12);
    std::stop_source arret;
    // The stop is requested before the work begins. It has to end in an exception, so that a
    // partial day cannot pass for a complete file.
    arret.request_stop();
    EXPECT_THROW(TGenerateurFichiersAudience({.Format = FormatAudience::Csv})
                     .Jour(Base, Jour, {}, TContexteFil(arret.get_token())),
                 EInterrompu);
}

TEST_F(Graphs, AnArchiveThatFailsKeepsTheOldPicture)
{
    const QString ancienne = Dossier.filePath(u"jour.gif"_s);
    Deposer(ancienne, "old");
    // Without the table the drawing fails, and the old file must not have been touched by then.
    Base.Execute(u"DROP TABLE statistiques"_s);
    EXPECT_THROW(ArchiverAudience(Base, {Jour, Jour, {}, {.Nom = u"jour"_s}}, Dossier.path(), {}, [](int) {}), ESqlite);
    EXPECT_EQ(ContenuDe(ancienne), "old");
}

TEST_F(Graphs, TheFirstGraphFollowsThePollsAndDrawsTheLinkedDateAlong)
{
    using enum RangGraphique;
    Ajouter({.IPPort = u"a"_s});
    TReglagesCourbes& reglages = Courbes.Reglages;
    reglages.DeuxGraphiques.Definir(true);
    // The linked dates keep this distance of seven days. When the poll takes the first graph to
    // Jour, the second follows to the day that holds the 250.
    reglages.Date2.Definir(Courbes.Jour(Premier) - 7 * 24h);
    reglages.DatesLiees.Definir(true);
    Courbes.Demarrer();

    Noter(Jour - 7 * 24h, 1, 250);
    // State 3 with 42 listeners. Recevoir waits for the row only, so the drawing of both graphs is
    // awaited separately.
    Recevoir("3|0|42|0|0;;", Jour + 1min);
    ASSERT_TRUE(Attendre([&] { return !Courbes.EnCours(Premier) && !Courbes.EnCours(Second); }));
    EXPECT_TRUE(reglages.Actuel.Valeur());
    EXPECT_EQ(Courbes.Graphique(Premier).ValeurMaximale(), 42);
    EXPECT_EQ(Courbes.Graphique(Premier).MaximumAxe, 300) << "the axis is shared";

    // Moving the dates by hand ends the following of the polls, and the second graph goes from
    // seven to eight days before Jour.
    Courbes.DecalerDates(std::chrono::days{-1});
    EXPECT_FALSE(reglages.Actuel.Valeur());
    EXPECT_EQ(Courbes.Jour(Second), Jour - 8 * 24h);
}

} // namespace
