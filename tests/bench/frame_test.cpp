/*
 * Runs bench-fixture as a child process for a table of argument lists and checks its exit code,
 * its printed lines and the folder it was given for temporary files. The runs share nothing: a
 * turn of the loop makes its own folder, process and environment. The environment must be set
 * before start(), which hands it to the child.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::HasSubstr;
using testing::Not;

// A topic that crashes, too, leaves nothing in the temporary folder.
TEST(BenchFrame, NamesATopicThatCouldNotRunAndEndsWith3)
{
    const QString crash = u"  CANNOT RUN  faulty crashed on signal 11 (SIGSEGV)\n"_s;
    const QString refus = u"  CANNOT RUN  the server did not start\n"_s;
    const QString figure = u"  ok    a figure"_s;
    struct TCas
    {
        QStringList arguments;
        int code;
        QStringList lignes;
        QStringList absentes;
    };
    // Exit code 3 goes with a CANNOT RUN line and 0 with its absence. With no topic named, all
    // three outcomes appear; --small alone drops the figure.
    for (const auto& [arguments, code, lignes, absentes] : {TCas{{}, 3, {crash, refus, figure}, {}},
                                                            {{u"--small"_s}, 3, {crash, refus}, {figure}},
                                                            {{u"faulty"_s}, 3, {crash}, {refus}},
                                                            {{u"--small"_s, u"faulty"_s}, 3, {crash}, {}},
                                                            {{u"serverless"_s}, 3, {refus}, {crash}},
                                                            {{u"sound"_s}, 0, {figure}, {u"CANNOT RUN"_s}}}) {
        const QTemporaryDir temporaire;
        QProcess banc;
        // readAll() reads standard output, so errors must be merged into it to be checked too.
        banc.setProcessChannelMode(QProcess::MergedChannels);
        // Under AddressSanitizer too, the crash is to end the topic's process by its signal.
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(u"TMPDIR"_s, temporaire.path());
        const QString asan = environnement.value(u"ASAN_OPTIONS"_s);
        // Options already set are kept: "a=1" becomes "a=1:handle_segv=0".
        environnement.insert(u"ASAN_OPTIONS"_s, (asan.isEmpty() ? asan : asan + u':') + u"handle_segv=0"_s);
        banc.setProcessEnvironment(environnement);
        banc.start(QCoreApplication::applicationDirPath() + u"/bench-fixture"_s, arguments);
        ASSERT_TRUE(banc.waitForFinished(60'000)) << arguments.join(u' ').toStdString();
        const std::string sortie = banc.readAll().toStdString();
        // A topic may die by a signal, but the bench itself has to end normally.
        EXPECT_EQ(banc.exitStatus(), QProcess::NormalExit) << sortie;
        EXPECT_EQ(banc.exitCode(), code) << sortie;
        for (const QString& ligne : lignes)
            EXPECT_THAT(sortie, HasSubstr(ligne.toStdString()));
        for (const QString& ligne : absentes)
            EXPECT_THAT(sortie, Not(HasSubstr(ligne.toStdString())));
        // Hidden files count as leftovers, and a failure prints their names.
        EXPECT_EQ(QDir(temporaire.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' '),
                  QString())
            << arguments.join(u' ').toStdString();
    }
}
