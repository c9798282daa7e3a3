/*
 * Checks that the play list, the XML document built from it and the deletion of plays work in real
 * time on the two Paris nights when the clock changes. Each round writes six plays by their clock
 * times, reads them back newest first and compares their instants with the UTC times given beside
 * them. The order of writing matters in autumn, where 02:57 is followed by 02:00.
 */
#include "core/time/clock_changes.h"
#include "library/history/history_documents.h"
#include "library/history/play_list.h"

#include "library/library_fixture.h"

#include <QRegularExpression>

using namespace testing;

namespace {

struct HistoryList : Test, TBibliothequeEssai
{
    const TFuseauEssai Paris{"Europe/Paris"};
};

// Le takes the text as a plain date, so a UTC time given to it yields the real count of seconds
// since the epoch.
qint64 Utc(const char* date)
{
    return Le(date).time_since_epoch().count();
}

} // namespace

TEST_F(HistoryList, ListsTheRealLastDayWithRealLengthsAndStartsOnTheNightsTheClockChanges)
{
    // Six plays, mostly three minutes apart, across each change, read ten minutes after the change.
    const struct
    {
        std::array<const char*, 6> Lectures;
        const char* Maintenant;
        std::array<const char*, 6> Utc;
    } nuits[] = {
        {{"2027-03-28 01:48:00", "2027-03-28 01:54:00", "2027-03-28 01:57:00", "2027-03-28 03:00:00",
          "2027-03-28 03:03:00", "2027-03-28 03:06:00"},
         "2027-03-28 03:10:00",
         {"2027-03-28 00:48:00", "2027-03-28 00:54:00", "2027-03-28 00:57:00", "2027-03-28 01:00:00",
          "2027-03-28 01:03:00", "2027-03-28 01:06:00"}},
        {{"2027-10-31 02:48:00", "2027-10-31 02:54:00", "2027-10-31 02:57:00", "2027-10-31 02:00:00",
          "2027-10-31 02:03:00", "2027-10-31 02:06:00"},
         "2027-10-31 02:10:00",
         {"2027-10-31 00:48:00", "2027-10-31 00:54:00", "2027-10-31 00:57:00", "2027-10-31 01:00:00",
          "2027-10-31 01:03:00", "2027-10-31 01:06:00"}},
    };
    for (const auto& [lectures, maintenant, utc] : nuits) {
        SCOPED_TRACE(maintenant);
        Base.Execute("DELETE FROM diffusion_historique");
        // A play of the day before, just inside the last 24 real hours, and one just outside them.
        Diffuser({"Veille - dehors"}, ReculReel(Le(maintenant), std::chrono::hours{24}) - std::chrono::seconds{1});
        // In spring, 24 real hours before 03:10 on the 28th is 02:10 on the 27th, as the night is
        // an hour short.
        Diffuser({"Veille - dedans"}, ReculReel(Le(maintenant), std::chrono::hours{24}));
        for (size_t i = 0; i < lectures.size(); ++i)
            Diffuser({QString("A - %1").arg(i)}, Le(lectures[i]));

        const std::vector<TPassage> passages = LireDerniersPassages(Base, 1, Le(maintenant));
        QStringList titres;
        std::vector<qint64> instants, durees;
        for (const TPassage& passage : passages) {
            titres << passage.Titre.Titre;
            instants.push_back(passage.Instant);
            // The newest play has no successor and so no length; -1 stands for that.
            durees.push_back(passage.Duree ? passage.Duree->count() : -1);
        }
        EXPECT_THAT(titres, ElementsAre("5", "4", "3", "2", "1", "0", "dedans"));
        // The calendar day, unlike the last 24 hours, leaves out 'dedans'.
        QStringList duJour;
        for (const TPassage& passage : LirePassages(Base, DebutJour(Le(maintenant)), FinJour(Le(maintenant))))
            duJour << passage.Titre.Titre;
        EXPECT_THAT(duJour, ElementsAre("5", "4", "3", "2", "1", "0"));
        EXPECT_THAT(instants,
                    ElementsAre(Utc(utc[5]), Utc(utc[4]), Utc(utc[3]), Utc(utc[2]), Utc(utc[1]), Utc(utc[0]), _));
        // From 01:57 to 03:00 in spring the clock shows 63 minutes, but 180 seconds went by. The
        // 360 is the real gap from 01:48 to 01:54.
        EXPECT_THAT(durees, ElementsAre(-1, 180, 180, 180, 180, 360, _));

        // The document's timestamp is the time of reading, four minutes after the last play, hence
        // the 240 below.
        const QString document = QString::fromUtf8(DocumentHistoriqueXml(passages, {}, Le(maintenant)));
        EXPECT_THAT(document.toStdString(),
                    HasSubstr(QString("<timestamp>%1</timestamp>").arg(Utc(utc[5]) + 240).toStdString()));
        QStringList entrees;
        for (const auto& entree : QRegularExpression(R"re(start="(\d+)" duration="(\d*)")re").globalMatch(document))
            entrees << entree.captured(1) + "/" + entree.captured(2);
        // first(6) leaves out 'dedans'. The newest play keeps its entry, with an empty duration.
        EXPECT_EQ(entrees.first(6), QStringList({
                                        QString::number(Utc(utc[5])) + "/",
                                        QString::number(Utc(utc[4])) + "/180",
                                        QString::number(Utc(utc[3])) + "/180",
                                        QString::number(Utc(utc[2])) + "/180",
                                        QString::number(Utc(utc[1])) + "/180",
                                        QString::number(Utc(utc[0])) + "/360",
                                    }));

        // The two plays on either side of the change, chosen in the list, go; none of the other pass does.
        EffacerPassages(Base, passages[3].Instant, passages[2].Instant);
        // The list is newest first, so index 3 was title 2 and index 2 was title 3. In autumn
        // these aired at 02:57 and 02:00, so bounds taken from the clock would run backwards.
        titres.clear();
        for (const TPassage& passage : LireDerniersPassages(Base, 1, Le(maintenant)))
            titres << passage.Titre.Titre;
        EXPECT_THAT(titres, ElementsAre("5", "4", "1", "0", "dedans"));
    }
}
