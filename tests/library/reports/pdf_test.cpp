/*
 * Checks PDF output at two levels: the operators and metadata that TRapportPdf writes, and the
 * text of whole artist reports. The first fixture draws on a document and reads its first page
 * through qpdf; the second fills the station's history, calls GenererRapportArtiste and compares
 * the pages that PagesPdf extracts. A play's length is not stored but is the gap to the next
 * history entry, so the last play needs a closing separator to have one.
 */
#include "fixture.h"
#include "library/reports/artist/artist_report.h"
#include "support/servers/server.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

MATCHER_P(Contient, texte, "")
{
    // Converts the literal to a QString, since HasSubstr does not work on that type.
    return arg.contains(QString{texte});
}

class PdfWriter : public Test
{
protected:
    /// The drawing operators of the first page.
    QByteArrayList Contenu()
    {
        Pdf.Enregistrer(Fichier, {.Titre = u"日本"_s, .Creation = Le("2014-03-05 17:04:09")});
        // The object number depends on the order in which the writer numbers its objects; a change
        // there must be followed here.
        return SortieDe(u"qpdf"_s, {u"--show-object=7"_s, u"--filtered-stream-data"_s, Fichier}).split('\n');
    }

    QTemporaryDir Dossier;
    QString Fichier = Dossier.filePath(u"a.pdf"_s);
    TRapportPdf Pdf{{}, {}};
};

TEST_F(PdfWriter, PlacesAndShortensTextByTheWidthsOfHelvetica)
{
    // In Helvetica "a" and "é" are 556 thousandths wide, a space and a full stop 278; in bold, "€" and "?" 556 and 611.
    EXPECT_EQ(TRapportPdf::LargeurTexte(u"aé aaa"_s, 10, false), 31);
    // A unit is 0.75 point, counted from the top left inside a margin of 28.35 points, while PDF
    // counts upwards: the bottom edge, 40 units down, is 813.54 - 30 = 783.54.
    Pdf.Cadre(0, 25, 718, 15);
    Pdf.Ecrire(0, 0, 31, 20, u"aé aaa"_s, 10, false);
    // The whole text needs 31 units, so it is cut to "aé...", the space before the dots being
    // dropped. That takes 20 units, and the 5 left over move it right by 3.75 points, to 32.1.
    Pdf.Ecrire(0, 0, 25, 20, u"aé aaa"_s, 10, false, Qt::AlignRight);
    // The character the font's encoding lacks becomes "?". The width is 17.505, rounded up to 18;
    // half of the 83 units left, rounded down to 41, goes before the text.
    Pdf.Ecrire(100, 40, 101, 24, u"€日"_s, 15, true, Qt::AlignHCenter, Qt::blue);

    EXPECT_THAT(Contenu().first(5), ElementsAre("0.75 w 0 0 0 RG", "28.35 783.54 538.5 11.25 re S",
                                                "BT /F1 7.5 Tf 0 0 0 rg 28.35 803.34 Td <61E920616161> Tj ET",
                                                "BT /F1 7.5 Tf 0 0 0 rg 32.1 803.34 Td <61E92E2E2E> Tj ET",
                                                "BT /F2 11.25 Tf 0 0 1 rg 134.1 770.49 Td <803F> Tj ET"));
    // Metadata is UTF-16 behind its byte order mark, so an unset author is the mark alone.
    EXPECT_THAT(ContenuDe(Fichier).toStdString(),
                AllOf(HasSubstr("/Title <FEFF65E5672C> /Author <FEFF>"), HasSubstr("(D:20140305170409)")));
}

TEST_F(PdfWriter, WrapsParagraphsAndLeavesNoEmptyPage)
{
    EXPECT_EQ(Pdf.Paragraphe(0, 0, 30, {}, 10, false), 0);
    // CRLF is one break and a lone CR another: "a", an empty line and "a", at 14 units a line.
    EXPECT_EQ(Pdf.Paragraphe(0, 0, 30, u"a\r\n\ra"_s, 10, false), 3 * 14);
    // "aa aa" takes 26 units and a third "aa" would exceed 30, so it wraps. The last word is too
    // wide for a line of its own and is shortened to "aaa...", not split.
    EXPECT_EQ(Pdf.Paragraphe(0, 0, 30, u" aa   aa aa aaaaaaaaaa"_s, 10, true), 3 * 14);

    Pdf.SautPage();
    Pdf.Avancer(1000);
    // The page is 1020 units high: what ends exactly at the bottom still fits.
    EXPECT_TRUE(Pdf.Tient(20));
    EXPECT_FALSE(Pdf.Tient(21));
    // The second page is kept because of the advance alone; these two jumps add no page after it.
    Pdf.SautPage();
    Pdf.SautPage();
    Pdf.Enregistrer(Fichier, {});
    EXPECT_THAT(PagesPdf(Fichier), ElementsAre(Contient("aa aa\naa\naaa...\n1"), Contient("2")));
}

class ArtistReport : public TEssaiRapports
{
protected:
    QStringList Pages()
    {
        // Writes over the same file at each call, so a test may change Rapport and ask again.
        GenererRapportArtiste(Base, Rapport, {});
        return PagesPdf(Rapport.Fichier);
    }

    TDemandeRapportPdf Rapport{
        .Fichier = Dossier.filePath(u"artiste.pdf"_s),
        .Sujet = u"Zoé"_s,
        .Commentaire = u"Merci à vous."_s,
        .Radio = {u" Radio Été "_s, u"https://radio.example"_s, u"Ana"_s, u"ana@radio.example"_s, u" "_s},
        .Moment = Le("2014-03-05 17:04:09"),
    };
};

TEST_F(ArtistReport, SumsEachTitleThenListsThePlays)
{
    const qint64 ete = Titre(u"Zoé"_s, u"L'été"_s);
    const qint64 autre = Titre(u"Zoé"_s, u"autre"_s);
    Titre(u"Zoé"_s, u"Jamais"_s);
    Diffuser(ete, 100, 5);
    Diffuser(ete, 20, 5);
    Diffuser(Titre(u"Max"_s, u"Not hers"_s), 60);
    Diffuser(autre, 360000, 30);
    Diffuser(ete, 60, -1);
    Diffuser(autre, 0, 8);

    // The first two plays of L'été follow each other and count as one of 120 seconds; with the 60
    // of the later one, that is two plays and 00:03:00. Its -1 listeners are shown as N/C and add
    // nothing. The last play of "autre" has no entry after it, hence no length: it is listed but
    // left out of the sums, which stay at 1 and 30.
    EXPECT_THAT(Pages(),
                ElementsAre(AllOf(
                    Contient("Rapport de diffusion Radio Été\nZoé\nPériode concernée\n"
                             "Du lundi 03/02/2014 au vendredi 07/02/2014\nTitres référencés :\n"),
                    Contient("Nombre Durée Auditeurs\nTitre de approximative\ndiffusions (cumul) (cumul)\n"
                             "1 Jamais 0 N/A N/A\n2 autre 1 100:00:00 30\n3 L'été 2 00:03:00 5\n"
                             "Total 3 100:03:00 35\nDétail chronologique des diffusions :\n"
                             "Date Heure Titre Auditeurs\n03/02/2014 10:00 L'été 5\n10:03 autre 30\n"
                             "07/02/2014 14:03 L'été N/C\n14:04 autre 8\n"
                             "Merci à vous.\nAna\nana@radio.example\nRadio Été\nhttps://radio.example\n"
                             "Rapport de diffusion Radio Été - Généré par Tarvolen - 05/03/2014 @ 17:04 Page 1"))));

    Rapport.Debut = Le("2015-01-01");
    Rapport.Fin = Le("2015-02-01");
    // Titles without a play in the period are still listed, but the line giving the period is left
    // out.
    EXPECT_THAT(Pages(), ElementsAre(AllOf(Not(Contient("Période")),
                                           Contient("3 L'été 0 N/A N/A\nTotal 0 00:00:00 0\nAucun titre diffusé."))));

    Rapport.Sujet = u"Nobody"_s;
    EXPECT_THROW(Pages(), EErreur);
}

TEST_F(ArtistReport, CountsRealLengthsAndListsThePlaysAsTheyAiredOnTheNightsTheClockChanges)
{
    // Four plays three minutes apart across each change, then nothing on air.
    const struct
    {
        const char* Jour;
        // The fifth time is that of the separator. In March the clock jumps from 02:00 to 03:00,
        // so 01:57 to 03:00 is three minutes; in October, 02:00 after 02:57 belongs to the second
        // pass of that hour.
        std::array<const char*, 5> Lectures;
        const char* Detail;
    } nuits[] = {
        {"2027-03-28",
         {"01:54:00", "01:57:00", "03:00:00", "03:03:00", "03:06:00"},
         "28/03/2027 01:54 T0 5\n01:57 T1 5\n03:00 T2 5\n03:03 T3 5\n"},
        {"2027-10-31",
         {"02:54:00", "02:57:00", "02:00:00", "02:03:00", "02:06:00"},
         "31/10/2027 02:54 T0 5\n02:57 T1 5\n02:00 T2 5\n02:03 T3 5\n"},
    };
    // Named so that it lasts until the end of the test; a temporary would be destroyed on this
    // line.
    const TFuseauEssai paris{"Europe/Paris"};
    for (const auto& [jour, lectures, detail] : nuits) {
        SCOPED_TRACE(jour);
        Base.Execute(u"DELETE FROM diffusion_historique"_s);
        // The artist stays and Titre finds it again, while the ranks start afresh for each night.
        Base.Execute(u"DELETE FROM diffusion_playlist_titres"_s);
        for (size_t i = 0; i < lectures.size(); ++i) {
            Horloge = Le(QByteArray(jour).append(' ').append(lectures[i]).constData());
            Diffuser(i + 1 < lectures.size() ? Titre(u"Zoé"_s, u"T%1"_s.arg(i)) : -1, 0, 5);
        }
        EXPECT_THAT(Pages(), ElementsAre(AllOf(Contient("1 T0 1 00:03:00 5\n2 T1 1 00:03:00 5\n3 T2 1 00:03:00 5\n"
                                                        "4 T3 1 00:03:00 5\nTotal 4 00:12:00 20\n"),
                                               Contient(detail))));
    }
}

TEST_F(ArtistReport, APeriodStartsOnItsFirstPassAndEndsOnItsLaterAndABoundInTheSkippedHourStandsForTheChange)
{
    // A play every ten minutes through each night, then nothing on air.
    const struct
    {
        const char* Jour;
        std::vector<const char*> Lectures;
        // In March 02:30 does not exist and stands for the change: as a start it lets in the play
        // of 03:00, as an end it leaves that play out. In October it occurs twice: a start takes
        // the first pass, so T2 at 02:40 is in, and an end the second, so T3 at 02:10 is in and T4
        // is not.
        const char *Debut, *Fin, *Detail;
    } cas[] = {
        {"2027-03-28", {"01:40", "01:50", "03:00", "03:10"}, "01:45", "03:05", "01:50 T1 5\n03:00 T2 5\nMerci"},
        {"2027-03-28", {"01:40", "01:50", "03:00", "03:10"}, "02:30", "03:20", "03:00 T2 5\n03:10 T3 5\nMerci"},
        {"2027-03-28", {"01:40", "01:50", "03:00", "03:10"}, "01:00", "02:30", "01:40 T0 5\n01:50 T1 5\nMerci"},
        {"2027-10-31",
         {"01:50", "02:10", "02:40", "02:10", "02:40", "03:10"},
         "01:00",
         "02:30",
         "01:50 T0 5\n02:10 T1 5\n02:40 T2 5\n02:10 T3 5\nMerci"},
        {"2027-10-31",
         {"01:50", "02:10", "02:40", "02:10", "02:40", "03:10"},
         "02:30",
         "04:00",
         "02:40 T2 5\n02:10 T3 5\n02:40 T4 5\n03:10 T5 5\nMerci"},
    };
    const TFuseauEssai paris{"Europe/Paris"};
    const auto le = [](const char* jour, const char* heure) {
        return Le(QByteArray(jour).append(' ').append(heure).append(":00").constData());
    };
    for (const auto& [jour, lectures, debut, fin, detail] : cas) {
        SCOPED_TRACE((QByteArray(jour) + ' ' + debut + " - " + fin).constData());
        Base.Execute(u"DELETE FROM diffusion_historique"_s);
        Base.Execute(u"DELETE FROM diffusion_playlist_titres"_s);
        for (size_t i = 0; i < lectures.size(); ++i) {
            Horloge = le(jour, lectures[i]);
            Diffuser(Titre(u"Zoé"_s, u"T%1"_s.arg(i)), 0, 5);
        }
        // Diffuser was given no length, so the clock still stands on the last play.
        Horloge += std::chrono::minutes{10};
        Diffuser(-1, 0, 5);
        Rapport.Debut = le(jour, debut);
        Rapport.Fin = le(jour, fin);
        const QString date = QDate::fromString(QString::fromLatin1(jour), Qt::ISODate).toString(u"dd/MM/yyyy"_s);
        // The column heading before the first row and "Merci" after the last prove that no other
        // play is listed.
        EXPECT_THAT(Pages(), ElementsAre(Contient(u"Auditeurs\n%1 %2"_s.arg(date, QString::fromUtf8(detail)))));
    }
}

TEST_F(ArtistReport, RunsOverPagesUnderABanner)
{
    QImage banniere{468, 60, QImage::Format_ARGB32};
    banniere.fill(QColor{255, 128, 64, 200});
    Rapport.Radio.Banniere = Dossier.filePath(u"banner.png"_s);
    ASSERT_TRUE(banniere.save(Rapport.Radio.Banniere));
    const qint64 titre = Titre(u"Zoé"_s, u"Un titre bien trop long pour tenir dans la colonne qui lui est réservée"_s);
    for (int i = 0; i < 75; ++i) {
        Diffuser(titre, 50, i);
        // The separator keeps successive plays of the same title from being counted as one, and
        // makes a round minute of each turn.
        Diffuser(-1, 10);
    }
    Rapport.SautPage = true;

    // 75 plays of 50 seconds make 3750 seconds, or 01:02:30, and listeners from 0 to 74 add up to
    // 2775. The second page holds the 38 plays from 10:00 to 10:37.
    EXPECT_THAT(Pages(),
                ElementsAre(AllOf(Contient("... 75 01:02:30 2775"), Not(Contient("Détail"))),
                            Contient("Détail chronologique"),
                            AllOf(Contient("Date Heure Titre Auditeurs\n03/02/2014 10:38"), Not(Contient("Merci"))),
                            Contient("Merci à vous.\nAna")));
    // The banner has an alpha channel, but goes into the file as a JPEG of three components.
    EXPECT_THAT(SortieDe(u"pdfimages"_s, {u"-list"_s, Rapport.Fichier}).simplified().toStdString(),
                HasSubstr("1 0 image 468 60 rgb 3 8 jpeg"));

    Rapport.Global = false;
    // A banner that cannot be found does not stop the report. Without the totals, the list opens
    // the first page although SautPage is still set.
    Rapport.Radio.Banniere = Rapport.Fichier + u".missing"_s;
    EXPECT_THAT(Pages().first(), AllOf(Contient("Détail chronologique"), Not(Contient("Total"))));
}

} // namespace
