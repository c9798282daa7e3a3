/*
 * Builds the custom report from plays laid on a simulated clock and compares the CSV text line by
 * line. The digits of the code pick the columns, and the first one leads the sort. A code with 0
 * gives a row per play, one with 5 adds the plays up by title, and 5 without 1 adds them up by
 * artist. Lengths come from the time to the next entry in the history, so the clock and the
 * closing separator matter as much as the titles.
 */
#include "fixture.h"
#include "library/reports/reports.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

class CustomReport : public TEssaiRapports
{
protected:
    // Asks for the report and returns its lines, decoded as Latin-1. If the report is not written
    // the check fails here, but the reading still goes on.
    QStringList Rapport(const char* code)
    {
        EXPECT_EQ(Generer(TTypeRapportGlobal::rgNone, code).Issue, TBilanRapport::TIssue::Ecrit);
        return QString::fromLatin1(ContenuDe(Demande.Fichier)).split(u"\r\n"_s);
    }
};

TEST_F(CustomReport, ListsOrSumsThePlaysInTheChosenOrder)
{
    EXPECT_THAT(Rapport("51234"), ElementsAre(R"("Titre";"Artiste";"Nombre de diffusions";"Durée";"Auditeurs")"));

    const qint64 ete = Titre(u"Zoé"_s, u"L'\"été\""_s);
    // Each play moves the clock by its length: 10:00:00 + 100 s puts the next one at 10:01:40, and
    // 25 hours more put the third at 11:01:40 the next day. An audience of -1 is unknown and shows
    // as "N/C"; a title of -1 is a separator.
    Diffuser(ete, 100, 5);
    Diffuser(Titre(u"@home"_s, u"=1+1"_s), 90000, 40);
    Diffuser(ete, 50, -1);
    Diffuser(-1, 10);
    Diffuser(Titre(u"Zoé"_s, u"autre"_s), 2, 7);
    Diffuser(ete, 0, 9);
    // Reports need no temporary table, which could not be dropped meanwhile.
    auto ouverte = Base.Prepare(u"SELECT name FROM sqlite_master"_s);
    // Step() stops on a row, so this read stays open while the reports below run.
    ASSERT_TRUE(ouverte.Step());

    // Sorted by audience, largest first, with the unknown one last. Text that begins with "=" or
    // "@" gets an apostrophe, so that a spreadsheet does not take it for a formula.
    EXPECT_THAT(Rapport("40123"),
                ElementsAre(R"("Date";"Heure de diffusion";"Titre";"Artiste";"Durée";"Auditeurs")",
                            R"("1391421700";"03/02/2014 - 10:01:40";"'=1+1";"'@home";"25:00:00";"40")",
                            R"("1391511762";"04/02/2014 - 11:02:42";"L'""été""";"Zoé";"00:00:00";"9")",
                            R"("1391511760";"04/02/2014 - 11:02:40";"autre";"Zoé";"00:00:02";"7")",
                            R"("1391421600";"03/02/2014 - 10:00:00";"L'""été""";"Zoé";"00:01:40";"5")",
                            R"("1391511700";"04/02/2014 - 11:01:40";"L'""été""";"Zoé";"00:00:50";"N/C")"));
    // Sums leave out the play of zero length: "été" counts 2 plays, 100 + 50 = 150 s, and an
    // audience of 5, as the unknown one adds nothing. By artist, Zoé has 3 plays, 152 s and 5 + 7
    // = 12 listeners.
    EXPECT_THAT(Rapport("15234"),
                ElementsAre(_, R"("'=1+1";"'@home";"1";"25:00:00";"40")", R"("autre";"Zoé";"1";"00:00:02";"7")",
                            R"("L'""été""";"Zoé";"2";"00:02:30";"5")"));
    EXPECT_THAT(Rapport("5234"), ElementsAre(R"("Artiste";"Nombre de diffusions";"Durée";"Auditeurs")",
                                             R"("Zoé";"3";"00:02:32";"12")", R"("'@home";"1";"25:00:00";"40")"));
    EXPECT_THAT(Progression, ElementsAre(0, 250, 500));
}

TEST_F(CustomReport, ListsThePlaysAsTheyAiredWithTheirRealLengthsOnTheNightsTheClockChanges)
{
    // Three plays three minutes apart across each change, then nothing on air.
    const struct
    {
        const char* Jour;
        std::array<const char*, 4> Lectures;
    } nuits[] = {
        {"2027-03-28", {"01:54:00", "01:57:00", "03:00:00", "03:03:00"}},
        {"2027-10-31", {"02:54:00", "02:57:00", "02:00:00", "02:03:00"}},
    };
    const TFuseauEssai paris{"Europe/Paris"};
    for (const auto& [jour, lectures] : nuits) {
        SCOPED_TRACE(jour);
        Base.Execute(u"DELETE FROM diffusion_historique"_s);
        const QDate date = QDate::fromString(QString::fromLatin1(jour), Qt::ISODate);
        Demande.PremierJour = Demande.DernierJour = date;
        QStringList attendus{R"("Date";"Heure de diffusion";"Titre";"Artiste";"Durée";"Auditeurs")"};
        for (size_t i = 0; i < lectures.size(); ++i) {
            // The clock is set by hand for each entry, hence the length of 0 below. In autumn it
            // goes from 02:57 back to 02:00, three real minutes later, and the rows must still
            // follow the order of airing although the first column decreases.
            Horloge = Le(QByteArray(jour).append(' ').append(lectures[i]).constData());
            const bool fin = i + 1 == lectures.size();
            Diffuser(fin ? -1 : Titre(u"Zoé"_s, u"T%1"_s.arg(i)), 0, 3);
            if (!fin)
                attendus << u"\"%1\";\"%2 - %3\";\"T%4\";\"Zoé\";\"00:03:00\";\"3\""_s
                                .arg(Horloge.time_since_epoch().count())
                                .arg(date.toString(u"dd/MM/yyyy"_s), QString::fromLatin1(lectures[i]))
                                .arg(i);
        }
        EXPECT_THAT(Rapport("01234"), ElementsAreArray(attendus));
    }
}

TEST_F(CustomReport, AStoredOrderSurvivesTheStartOnlyWhenItFitsItsGrouping)
{
    // A stored order is kept only if it holds exactly the digits of its grouping. "4321" lacks the
    // 0 that grouping 0 needs, and "01234" has a 0 where grouping 1 wants a 5, so both give way to
    // the default.
    const std::tuple<QString, QString, QString> cas[] = {
        {"0", "4321", "01234"}, {"1", "43215", "43215"}, {"1", "01234", "51234"}, {"7", "2345", "2345"}};
    for (const auto& [regroupement, stocke, attendu] : cas) {
        Base.Execute(u"REPLACE INTO configuration (Cle, Valeur) VALUES ('Rapport personnalisé regroupement', ?), "
                     "('Rapport personnalisé classement', ?)"_s,
                     regroupement, stocke);
        TReglagesRapports reglages;
        reglages.Charger(Base);
        EXPECT_EQ(reglages.Classement.Valeur(), attendu);
    }
}

} // namespace
