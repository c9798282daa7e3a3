/*
 * Checks the renumbering of the play history and the removal of repeated plays, both in one go and
 * in slices. Tests write rows with chosen ids, run the maintenance and compare the new ids with
 * the dates. Triggers that abort the update of one given row stand for a failure in the middle of
 * the work.
 */
#include "core/threads/worker.h"
#include "library/history/history_maintenance.h"
#include "support/support.h"
#include "support/test_station.h"

using namespace Qt::StringLiterals;

namespace {

class HistoryMaintenance : public testing::Test, protected TStationEssai
{
protected:
    /// Rows of {id, title}; a row's date is its first id, which tells afterwards which row is which.
    void Remplir(const std::vector<std::pair<int, int>>& lignes)
    {
        Base.Execute(u"DELETE FROM diffusion_historique"_s);
        for (const auto& [id, titre] : lignes)
            Base.Execute(u"INSERT INTO diffusion_historique (id, date, titre_id) VALUES (?, ?, ?)"_s, id, id, titre);
    }

    QString Historique() { return Lignes(u"SELECT id, date FROM diffusion_historique ORDER BY id"_s).join(u' '); }
};

TEST_F(HistoryMaintenance, RenumbersInOrderAndTouchesOnlyTheRowsAfterTheFirstGap)
{
    const struct
    {
        std::vector<std::pair<int, int>> Lignes;
        QString Attendu;
        int Deplacees;
    } cas[] = {
        {{}, u""_s, 0},
        {{{5, 1}, {6, 2}, {9, 3}}, u"1|5 2|6 3|9"_s, 3},
        {{{1, 1}, {2, 2}, {4, 3}, {5, 4}}, u"1|1 2|2 3|4 4|5"_s, 2},
        {{{-3, 1}, {0, 2}, {1, 3}, {4, 4}, {7, 5}}, u"1|-3 2|0 3|1 4|4 5|7"_s, 4},
    };
    for (const auto& [lignes, attendu, deplacees] : cas) {
        Remplir(lignes);
        // total_changes() counts from the opening of the connection, hence the difference. In the
        // last case ids -3, 0, 1 and 7 move, but 4 is already in fourth place, so four rows
        // change.
        const qint64 avant = *Base.Entier(u"SELECT total_changes()"_s);
        RenumeroterHistorique(Base);
        EXPECT_EQ(Historique(), attendu);
        EXPECT_EQ(*Base.Entier(u"SELECT total_changes()"_s) - avant, deplacees);
    }
}

TEST_F(HistoryMaintenance, RemovesRepeatsEvenWhileAnotherStatementIsOpen)
{
    // The leading -1 goes, and so do rows 3 and 6, which repeat the row before them. Title 7 at
    // row 8 stays, because title 8 comes in between.
    Remplir({{1, -1}, {2, 7}, {3, 7}, {5, -1}, {6, -1}, {7, 8}, {8, 7}});
    // SQLite refuses some operations, VACUUM among them, while a statement is still being read.
    auto ouverte = Base.Prepare(u"SELECT name FROM sqlite_master"_s);
    ASSERT_TRUE(ouverte.Step());

    NettoyerHistorique(Base);
    EXPECT_EQ(Historique(), u"1|2 2|5 3|7 4|8"_s);
}

TEST_F(HistoryMaintenance, ALongCleanUpCommitsAsItGoesAndIsTakenUpAgain)
{
    // Every title is there twice, and so on either side of each slice's end.
    Base.ExecuterScript(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
                        "INSERT INTO diffusion_historique (id, date, titre_id) SELECT i, i, 1 + i / 2 FROM n;"
                        "CREATE TRIGGER panne BEFORE UPDATE ON diffusion_historique WHEN old.id = 59000 "
                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    EXPECT_THROW(NettoyerHistoriqueParTranches(Base, {}), ESqlite);
    // Fewer rows than at the start means that work done before the failure was committed.
    EXPECT_LT(*Base.Entier(u"SELECT COUNT(*) FROM diffusion_historique"_s), 60000);

    Base.ExecuterScript(u"DROP TRIGGER panne"_s);
    NettoyerHistoriqueParTranches(Base, {});
    // Title k was on rows 2k - 2 and 2k - 1 and keeps the earlier date: title 3 keeps 4. Title 1
    // had only row 1, hence the MAX.
    EXPECT_EQ(Lignes(u"SELECT COUNT(*), SUM(id = titre_id AND date = MAX(1, 2 * id - 2)) FROM diffusion_historique"_s),
              QStringList{u"30001|30001"_s});
}

TEST_F(HistoryMaintenance, ChangesNothingWhenItFailsHalfWay)
{
    Remplir({{1, 7}, {2, 7}, {4, 8}, {6, 9}});
    Base.ExecuterScript(u"CREATE TRIGGER panne BEFORE UPDATE ON diffusion_historique WHEN old.id = 6 "
                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);

    // RAISE(ABORT) undoes only the statement that failed, so changes made by earlier statements
    // have to be rolled back with their transaction.
    EXPECT_THROW(NettoyerHistorique(Base), ESqlite);
    EXPECT_THROW(RenumeroterHistorique(Base), ESqlite);
    EXPECT_EQ(Historique(), u"1|1 2|2 4|4 6|6"_s);
}

} // namespace
