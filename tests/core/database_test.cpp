/*
 * Exercises the SQLite layer on a real database file: binding, error texts, nested batches,
 * threads, separate read connections, copies and whole-list saving. Most tests write through the
 * fixture's insertion helper into one events table, then read the rows back as text with the
 * columns joined by a bar. What counts as committed is checked from a second connection, because
 * the writing connection sees its own pending rows.
 */
#include "core/database/configuration.h"
#include "core/database/list_store.h"
#include "core/database/opening.h"
#include "core/language/texts.h"

#include "support/language.h"
#include "support/support.h"
#include "support/test_station.h"

#include <future>

using namespace Qt::StringLiterals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

struct Database : testing::Test, TStationEssai
{
    qint64 Ajouter(const QString& message)
    {
        // Returns the id of the new row, which the thread test compares with what is stored.
        return Base.Inserer("INSERT INTO evenements (message, parametres) VALUES (?, '')", message);
    }
    QStringList Messages() { return Lignes("SELECT message FROM evenements ORDER BY id"); }
};

struct TMessageEssai
{
    // 0 marks a message that has no row yet; inserting it fills in the new id.
    qint64 IDBase = 0;
    // When empty it is bound as NULL, which the table refuses. The saving test uses this to make a
    // write fail halfway.
    std::optional<QString> Texte;
};

// The smallest possible store: it only says how to read, update and insert one kind of row.
// Deciding which rows to touch, and keeping the save whole, is left to the base class.
struct TMagasinEssai : TMagasinListe<TMessageEssai>
{
    explicit TMagasinEssai(TSqliteBase& base) : TMagasinListe(base, "evenements") {}

    std::vector<TMessageEssai> Lire() override
    {
        std::vector<TMessageEssai> liste;
        for (auto requete = m_base.Prepare("SELECT id, message FROM evenements"); requete.Step();)
            liste.push_back({requete.Column_Int64(0), requete.Column_Str(1)});
        return liste;
    }
    void Modifier(const TMessageEssai& message) override
    {
        m_base.Execute("UPDATE evenements SET message = ? WHERE id = ?", message.Texte, message.IDBase);
    }
    void Inserer(TMessageEssai& message) override
    {
        // The id is written back into the caller's message, so that the next save updates this row
        // instead of adding another.
        message.IDBase = m_base.Inserer("INSERT INTO evenements (message, parametres) VALUES (?, '')", message.Texte);
    }
};

} // namespace

TEST_F(Database, BindsValuesInTheirStoredForms)
{
    // The expected row shows the stored forms: true is -1, a date is its count of seconds (one day
    // gives 86400), and an empty optional is NULL. A null QString, however, is stored as text and
    // not as NULL. The lone byte E9 is not valid UTF-8, and is read back as its Latin-1 letter, é.
    EXPECT_THAT(Lignes("SELECT ?, ?, ?, ? IS NULL, ? IS NULL, ?, CAST(x'E9' AS TEXT)", u"l'été"_s, true,
                       Le("1970-01-02"), std::optional<int>(), QString(), 1.5),
                ElementsAre(u"l'été|-1|86400|1|0|1.5|é"_s));
}

TEST_F(Database, KnowsTheRealTimeBetweenTwoReadingsOfTheClock)
{
    const TFuseauEssai paris{"Europe/Paris"};
    // The same rule as for durations in the program, callable from SQL: 180 s across either
    // change, and a negative length for a clock put back. A NULL bound gives NULL, hence the empty
    // last column.
    EXPECT_THAT(Lignes("SELECT duree_reelle(?, ?), duree_reelle(?, ?), duree_reelle(?, ?), duree_reelle(?, NULL)",
                       Le("2027-03-28 01:57:00"), Le("2027-03-28 03:00:00"), Le("2027-10-31 02:57:00"),
                       Le("2027-10-31 02:00:00"), Le("2027-07-14 12:00:00"), Le("2027-07-14 11:00:00"),
                       Le("2027-07-14 12:00:00")),
                ElementsAre(u"180|180|-3600|"_s));
}

TEST_F(Database, ErrorsNameTheStatementButNotItsValues)
{
    // The text quoted in the error keeps its placeholder, so the bound value must not appear in
    // it.
    const auto ecrire = [&] { Base.Execute("INSERT INTO serveurs (passe) VALUES (?)", u"hackme"_s); };
    EXPECT_THAT(ecrire, ThrowsMessage<ESqlite>(AllOf(HasSubstr("Instruction refusée (INSERT INTO serveurs"),
                                                     HasSubstr("NOT NULL"), Not(HasSubstr("hackme")))));
    // Two placeholders and one value: a missing value is an error, not a silent NULL.
    EXPECT_THROW(Base.Execute("SELECT ?, ?", 1), ESqlite);
    // Run at once, a statement is an instruction; prepared for later, a request.
    const QString absente = "UPDATE absente SET x = 1";
    EXPECT_THAT([&] { Base.Execute(absente); },
                ThrowsMessage<ESqlite>(HasSubstr("Instruction refusée (UPDATE absente")));
    EXPECT_THAT([&] { Base.Inserer(absente); },
                ThrowsMessage<ESqlite>(HasSubstr("Instruction refusée (UPDATE absente")));
    EXPECT_THAT([&] { (void)Base.Prepare(absente); },
                ThrowsMessage<ESqlite>(HasSubstr("Requête refusée (UPDATE absente")));

    const QString absent = Dossier.filePath("absent.db");
    // SQLite can create a missing file on opening; here it must be refused, and no empty file left
    // behind.
    EXPECT_THAT([&] { TSqliteBase{absent}; }, ThrowsMessage<ESqlite>(HasSubstr("Fichier introuvable")));
    EXPECT_FALSE(QFile::exists(absent));
}

TEST_F(Database, AStatementIsRunWholeOrRefusedAndAScriptRunsAll)
{
    Ajouter("kept");
    // A second statement is refused before the first has run, so the row stays "kept". It is
    // noticed behind empty statements and comments, and even when it names a missing table or is
    // not valid SQL.
    for (const QString& sql : {u"UPDATE evenements SET message = 'changed'; DELETE FROM evenements"_s,
                               u"UPDATE evenements SET message = 'changed';;/* */ DELETE FROM absente"_s,
                               u"UPDATE evenements SET message = 'changed'; ?"_s})
        EXPECT_THAT([&] { Base.Execute(sql); },
                    ThrowsMessage<ESqlite>(
                        HasSubstr((u"Instruction refusée ("_s + sql + u") : plusieurs instructions"_s).toStdString())));
    EXPECT_THROW(Base.Inserer("INSERT INTO evenements (message, parametres) VALUES (?, ''); SELECT 1", u"x"_s),
                 ESqlite);
    EXPECT_THAT(Messages(), ElementsAre("kept"));

    // Trailing semicolons, blanks and comments do not count as a second statement. The result is
    // the number of rows changed.
    EXPECT_EQ(Base.Execute("UPDATE evenements SET message = 'one'; -- done\n ;\t/* */ "), 1);
    Ajouter("gone");
    Base.ExecuterScript("UPDATE evenements SET message = 'two' WHERE message = 'one'; DELETE FROM evenements "
                        "WHERE message = 'gone'");
    EXPECT_THAT(Messages(), ElementsAre("two"));
}

TEST_F(Database, AnInnerBatchUndoesOnlyItsOwnWritesAndOnlyTheOuterOneCommits)
{
    TLot lot{Base};
    Ajouter("avant");
    {
        // Never validated, so its destructor undoes "perdu" at the end of the block and leaves
        // "avant" in place.
        const TLot rate{Base};
        Ajouter("perdu");
    }
    TLot reussi{Base};
    Ajouter("après");
    // Validating an inner batch only hands its writes to the outer one: the other connection still
    // counts 0 rows.
    reussi.Valider();
    EXPECT_EQ(Base.OuvrirLecture()->Entier("SELECT COUNT(*) FROM evenements"), 0);

    lot.Valider();
    EXPECT_EQ(Base.OuvrirLecture()->Entier("SELECT COUNT(*) FROM evenements"), 2);
    EXPECT_THAT(Messages(), ElementsAre("avant", "après"));
}

TEST_F(Database, ABatchThatTheEngineRolledBackTakesNoFurtherWrite)
{
    {
        TLot lot{Base};
        Ajouter("début");
        // OR ROLLBACK makes SQLite end the whole transaction, not just the statement. Without a
        // check, the next insertion would run outside any transaction and be kept on its own, so
        // writes and validation both have to fail until the batch is gone.
        EXPECT_THROW(Base.Execute("INSERT OR ROLLBACK INTO evenements (message) VALUES (NULL)"), ESqlite);
        EXPECT_THROW(Ajouter("suite"), ESqlite);
        EXPECT_THROW(lot.Valider(), ESqlite);
    }
    Ajouter("seul");
    EXPECT_THAT(Messages(), ElementsAre("seul"));
}

TEST_F(Database, AFailingThreadTakesNothingOfAnothersWrites)
{
    // Each round opens a batch, writes, fails and lets the batch roll back, while the main thread
    // writes without one. If the two shared a transaction, the main thread's rows would vanish
    // with the rollbacks.
    auto maladroit = std::async(std::launch::async, [&] {
        for (int tour = 0; tour < 100; ++tour) {
            const TLot lot{Base};
            Ajouter("annulé");
            EXPECT_THROW(Base.Execute("INSERT INTO evenements (message) VALUES (NULL)"), ESqlite);
        }
    });
    QStringList attendues;
    for (int tour = 0; tour < 100; ++tour) {
        const QString message = QString::number(tour);
        // The id is the one returned to this thread. Comparing it with the stored row shows that
        // an insertion by the other thread did not slip in between the write and the reading of
        // its id.
        attendues << QString::number(Ajouter(message)) + u'|' + message;
    }
    // Waits for the other thread before the table and the transaction state are examined.
    maladroit.get();

    EXPECT_EQ(Lignes("SELECT id, message FROM evenements ORDER BY id"), attendues);
    EXPECT_FALSE(Base.InTransaction());
}

TEST_F(Database, ALongReadHoldsNoWriteUpAndCanBeStopped)
{
    Ajouter("un");
    std::stop_source arret;
    const auto lecture = Base.OuvrirLecture(arret.get_token());
    auto requete = lecture->Prepare("SELECT message FROM evenements");
    ASSERT_TRUE(requete.Step());
    Ajouter("deux");
    // The statement is still open from before the write, so it goes on reading its own snapshot
    // and does not see "deux".
    EXPECT_FALSE(requete.Step());

    // The query below counts without end and never yields a row, so only the stop request can
    // finish it.
    arret.request_stop();
    EXPECT_THROW(
        lecture->Entier("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT MAX(i) FROM n"),
        ESqlite);
}

TEST_F(Database, ACopyHoldsWhatWasCommittedAndAFailedOneIsReported)
{
    const QString copie = Dossier.filePath("copies/copie.db");
    // The target folder does not exist yet, so the copy has to fail with an exception.
    EXPECT_THROW(Base.CopierVers(copie), ESqlite);

    // Puts an unrelated file at the target, which the copy must replace.
    Deposer(copie, "ancienne");
    Ajouter("validé");
    const TLot lot{Base};
    Ajouter("en cours");
    Base.CopierVers(copie);

    // Only the committed row is copied; the one in the open batch is left out. The folder must
    // then hold the copy alone, with no temporary file beside it.
    EXPECT_EQ(TSqliteBase(copie).Entier("SELECT COUNT(*) FROM evenements"), 1);
    EXPECT_THAT(QDir(Dossier.filePath("copies")).entryList(QDir::Files), ElementsAre("copie.db"));
}

/// What reaches the log while it lives.
class TJournalEssai
{
public:
    // The lines are shared by all instances, so they are cleared to keep one case's log out of the
    // next.
    TJournalEssai() : m_avant(qInstallMessageHandler(&TJournalEssai::Noter)) { Lignes().clear(); }
    ~TJournalEssai() { qInstallMessageHandler(m_avant); }

    static QStringList& Lignes()
    {
        // Static because Qt's message handler is a plain function pointer and carries no object.
        static QStringList lignes;
        return lignes;
    }

private:
    static void Noter(QtMsgType, const QMessageLogContext&, const QString& ligne) { Lignes() << ligne; }

    // The handler that was in place before, put back on destruction.
    QtMessageHandler m_avant;
};

TEST_F(Database, ARefusalOfTheFileNamesItAndSaysWhatToDo)
{
    // Messages show paths with the platform's separators, so the expected ones are converted too.
    const QString fichier = QDir::toNativeSeparators(Base.DatabaseName());
    TSqliteBase autre(Base.DatabaseName());
    TSqliteBase lecture(Base.DatabaseName(), TSqliteBase::Ouverture::LectureSeule);
    const struct
    {
        const char* Cas;
        std::function<void()> Provoquer;
        // The text expected by the user; its % is replaced with the path in the next field.
        Msg Remede;
        QString Chemin;
        const char* Cause;
    } cas[] = {
        {"held by another program",
         [&] {
             autre.ExecuterScript("BEGIN EXCLUSIVE");
             // Shortens the wait for the lock to 10 ms, so that the refusal comes at once.
             Base.ExecuterScript("PRAGMA busy_timeout = 10");
             // A shared_ptr runs its deleter even for a null pointer, so the lock is released when
             // the insertion throws. Otherwise the following cases would find the file still
             // locked.
             const std::shared_ptr<void> liberer(nullptr, [&](void*) { autre.ExecuterScript("ROLLBACK"); });
             Ajouter("bloqué");
         },
         Msg::BaseTenueAilleurs, fichier, "database is locked"},
        {"read-only", [&] { lecture.Execute("DELETE FROM evenements"); }, Msg::BaseDroitsInsuffisants, fichier,
         "readonly database"},
        {"full",
         [&] {
             // SQLite does not go below the file's present size, so this forbids any growth. The
             // 100,000 characters inserted below need new pages and fail as on a full disk. The
             // limit is raised again on the way out, since the cases run once for each language.
             Base.ExecuterScript("PRAGMA max_page_count = 1");
             const std::shared_ptr<void> rendre(nullptr,
                                                [&](void*) { Base.ExecuterScript("PRAGMA max_page_count = 100000"); });
             Ajouter(QString(100'000, u'x'));
         },
         Msg::BaseDisquePlein, QDir::toNativeSeparators(Dossier.path()), "full"},
    };
    // The user reads the file and the fix in the window's language; the statement and SQLite's words are logged.
    for (const QString& langue : {LangueFrancaise, u"Español"_s}) {
        const TLangueEssai essai(langue);
        for (const auto& [nom, provoquer, remede, chemin, cause] : cas) {
            const TJournalEssai journal;
            EXPECT_THAT(provoquer,
                        ThrowsMessage<ESqlite>(testing::StrEq(Texte(remede).replace(u'%', chemin).toStdString())))
                << nom;
            EXPECT_THAT(journal.Lignes().join(u'\n').toStdString(), AllOf(HasSubstr(" evenements"), HasSubstr(cause)))
                << nom;
        }
    }
}

TEST_F(Database, ServerIdsAreNeverGivenTwice)
{
    Base.Execute("INSERT INTO serveurs (id, pseudo, adresse, type, login, passe, montage) VALUES (7,'','',0,'','','')");
    // The highest id is 7, so the next is 8. Once the table is emptied the answer is 9, which
    // shows that the counter does not depend on the rows still present.
    EXPECT_EQ(AvancerIndexServeurs(Base), 8);
    Base.Execute("DELETE FROM serveurs");
    EXPECT_EQ(AvancerIndexServeurs(Base), 9);
}

TEST_F(Database, AListIsSavedWholeOrNotAtAllAndNeverBeforeItWasLoaded)
{
    Ajouter("un");
    Ajouter("deux");
    TMagasinEssai magasin(Base);
    std::vector<TMessageEssai> liste;
    // A list that was never loaded says nothing about the rows in the table; saving it as it is
    // would amount to deleting them all.
    EXPECT_THROW(magasin.Enregistrer(liste), ESqlite);

    liste = magasin.Charger();
    // One save now mixes a deletion, an update, a valid insertion and one that fails, so the
    // failure has to undo the work of the others.
    liste.erase(liste.begin());
    liste[0].Texte = "DEUX";
    liste.push_back({0, "trois"});
    liste.push_back({0, std::nullopt});
    EXPECT_THROW(magasin.Enregistrer(liste), ESqlite);
    EXPECT_THAT(Messages(), ElementsAre("un", "deux"));
    // The id given to "trois" before the failure must be taken back, or the next save would try to
    // update a row that does not exist.
    EXPECT_EQ(liste[1].IDBase, 0);

    liste.pop_back();
    magasin.Enregistrer(liste);
    EXPECT_THAT(Messages(), ElementsAre("DEUX", "trois"));
    // Ids 1 and 2 went to the first two rows, and the undone insertion used none up, so "trois"
    // gets 3.
    EXPECT_EQ(liste[1].IDBase, 3);
}
