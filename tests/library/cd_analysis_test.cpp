/*
 * Runs the CD analysis on a simulated disc and compares the rows it reports. Analyser collects the
 * finds of AnalyserCD into one text line per track and can stop the work after a given operation,
 * which shows what each stage has filled in by then. Other tests refuse sector reads, spoil the
 * track table or read the CD-Text directly.
 */
#include "library/cd/analysis.h"

#include "fake_disc.h"
#include "support/support.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

/// The rows as the analysis leaves them, stopped once that many operations are done.
QStringList Analyser(TDisqueFactice disque, int operations = 100)
{
    QStringList lignes;
    std::stop_source arret;
    const auto noter = [&](const TTrouvaille& trouvaille) {
        const TPisteAnalysee& p = trouvaille.Piste;
        // A find names its row, so the list grows to reach it and a later find for the same row
        // replaces the earlier text.
        lignes.resize(std::max<qsizetype>(lignes.size(), trouvaille.Ligne + 1));
        lignes[trouvaille.Ligne] =
            QStringList{QString::number(p.Numero), p.Artiste, p.Titre,      QString::number(p.Duree), p.ISRC,
                        p.Reference_Catalogue,     p.Auteur,  p.Compositeur}
                .join(u'|');
        // The stop is asked from inside the callback, once the find of that operation has been
        // noted.
        if (trouvaille.NoOperation >= operations) arret.request_stop();
    };
    AnalyserCD(disque, noter, arret.get_token());
    return lignes;
}

TEST(CdAnalysis, AnEnhancedDiscGivesItsLengthsTextsAndCodes)
{
    // Tracks 1 and 3 are copy-permitted and pre-emphasised; track 2 is too short to repeat its code.
    EXPECT_THAT(Analyser(TDisqueFactice::Album()),
                ElementsAre(u"1|Les Ondes|Été indien|200|FRZ039800212|3259130123456|Verlaine|Ravel"_s,
                            u"2|Les Ondes|Interlude|2||3259130123456||"_s,
                            u"3|Solo|A title over two packs|200|USS1Z9900001|3259130123456||"_s,
                            u"4||Finale|200||3259130123456||"_s, u"5|||0||3259130123456||"_s));
}

TEST(CdAnalysis, AStopDuringTheTextsLeavesTheOtherTracksUnnamed)
{
    // After operation 2 all lengths are known, but only track 1 has its texts and catalogue
    // number, and no track has an ISRC yet.
    EXPECT_THAT(Analyser(TDisqueFactice::Album(), 2),
                ElementsAre(u"1|Les Ondes|Été indien|200||3259130123456|Verlaine|Ravel"_s, u"2|||2||||"_s,
                            u"3|||200||||"_s, u"4|||200||||"_s, u"5|||0||||"_s));
}

TEST(CdAnalysis, TheCdTextNamesTheAlbumAndEachTracksGenre)
{
    // The first text belongs to the disc and the next ones to the tracks. A lone tab repeats the
    // previous track's text, so track 2 is Jazz as well, and tracks without a text stay empty.
    TDisqueFactice lecteur = TDisqueFactice::Album();
    // Genre codes are two bytes, often zeros, before the words.
    lecteur.AjouterTextes('\x87', {"", "Jazz", "\t", " Chanson d'\xE9t\xE9 "}, 0, 0x0019);
    TCDInfos disque(lecteur);
    ASSERT_TRUE(disque.ReadDriveInfos());
    disque.ReadCDText();
    EXPECT_EQ(disque.Title, u"Album"_s);
    EXPECT_EQ(disque.Performer, u"Various"_s);
    QStringList genres;
    for (const TCDTrackItem& piste : disque.Tracks)
        genres << piste.Genre;
    EXPECT_THAT(genres, ElementsAre(u"Jazz"_s, u"Jazz"_s, u"Chanson d'été"_s, u""_s, u""_s));
    EXPECT_EQ(disque.Tracks[0].Title, u"Été indien"_s);
}

TEST(CdAnalysis, RefusedReadsNeverGiveATrackAnotherOnesCode)
{
    TDisqueFactice disque;
    // Each track spans 1500 sectors, which at 75 per second gives the 20 seconds expected below.
    disque.Pistes = {{0, 0, "FRZ039800001"}, {1500, 0, "FRZ039800002"}, {3000, 0, "FRZ039800003"}};
    disque.Fin = 4500;
    // Track 1 reads normally, track 2 refuses everything, and track 3 accepts one sector at a
    // time. Track 3 must still yield its code, and track 2 must stay blank rather than take a
    // neighbour's.
    disque.RefuseLecture = [](int debut, int nombre) { return debut >= 3000 ? nombre > 1 : debut >= 1500; };
    EXPECT_THAT(Analyser(disque),
                ElementsAre(u"1|||20|FRZ039800001|||"_s, u"2|||20||||"_s, u"3|||20|FRZ039800003|||"_s));
    EXPECT_THAT(Analyser(disque, 3), ElementsAre(u"1|||20|FRZ039800001|||"_s, u"2|||20||||"_s, u"3|||20||||"_s));
}

TEST(CdAnalysis, AnEmptyDriveOrASenselessTableGivesNothing)
{
    TDisqueFactice disque;
    EXPECT_THAT(Analyser(disque), IsEmpty());
    // The second track starts before the first, so the whole table is rejected.
    disque.Pistes = {{0}, {-150}};
    EXPECT_THAT(Analyser(disque), IsEmpty());
}

} // namespace
