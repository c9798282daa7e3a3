/*
 * Runs the topics that were registered before main and turns their results into an exit code. The
 * program plays two parts: started by hand, it launches itself once for each topic asked for, and
 * in that child, which an environment variable marks, it measures. The child's exit code carries
 * the verdict back to the parent. When several topics run, the worst code becomes the program's
 * own.
 */
#include "frame/bench.h"
#include "support/private_home.h"

#include <QApplication>
#include <QDir>
#include <QMultiMap>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

/// The exit codes.
enum class Issue { Tenue = 0, Manquee = 1, Usage = 2, Impossible = 3 };

// Created at first use, because the file-scope objects that fill it are built in no fixed order
// from one source file to another.
auto& Sujets()
{
    static QMultiMap<QString, std::function<void(TBanc&)>> sujets;
    return sujets;
}

Issue Mesurer(const QString& sujet)
{
    std::cout << sujet.toStdString() << std::endl;
    TBanc banc;
    // An exception skips the rest of the topic and outweighs any figure that was already missed.
    try {
        for (const auto& mesurer : Sujets().values(sujet))
            mesurer(banc);
    } catch (const std::exception& erreur) {
        std::cout << "  CANNOT RUN  " << erreur.what() << std::endl;
        return Issue::Impossible;
    }
    return banc.Reussi() ? Issue::Tenue : Issue::Manquee;
}

/// Set in the process that a topic runs in.
constexpr char VariableSujet[] = "TARVOLEN_BENCH_TOPIC";

/// Each topic gets a process, so that its memory figures are its own and a crash is told as the topic's. A topic that
/// crashes could not run. Its temporary folder is its own too: what it leaves there, a crash included, goes with it.
Issue Lancer(const QString& sujet, const QStringList& options)
{
    const QTemporaryDir temporaire(QDir::temp().filePath(u"tarvolen-bench-XXXXXX"_s));
    QProcess processus;
    processus.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(VariableSujet), sujet);
    for (const QString& variable : {u"TMPDIR"_s, u"TMP"_s, u"TEMP"_s})
        environnement.insert(variable, QDir::toNativeSeparators(temporaire.path()));
    processus.setProcessEnvironment(environnement);
    processus.start(QCoreApplication::applicationFilePath(), options + QStringList{sujet});
    // There is no time limit. A false result alone does not mean a failed start, so the error is
    // checked as well.
    if (!processus.waitForFinished(-1) && processus.error() == QProcess::FailedToStart) {
        std::cout << "  CANNOT RUN  " << sujet.toStdString() << ": " << processus.errorString().toStdString()
                  << std::endl;
        return Issue::Impossible;
    }
    const int code = processus.exitCode();
    if (processus.exitStatus() == QProcess::CrashExit) {
        // After a crash, the code is the signal's number.
        const char* nom = sigabbrev_np(code);
        std::cout << "  CANNOT RUN  " << sujet.toStdString() << " crashed on signal " << code << " (SIG"
                  << (nom ? nom : "?") << ')' << std::endl;
        return Issue::Impossible;
    }
    // Other codes are not passed on: 2, which stands for a usage error, comes out as 3 because the
    // topic was not measured.
    if (code == int(Issue::Tenue) || code == int(Issue::Manquee) || code == int(Issue::Impossible)) return Issue(code);
    std::cout << "  CANNOT RUN  " << sujet.toStdString() << " ended with code " << code << std::endl;
    return Issue::Impossible;
}

// The codes grow with severity, so the maximum is the worst: a missed limit (1) and a topic that
// could not run (3) give 3. A failure does not stop the topics that follow.
Issue ToutMesurer(const QStringList& options)
{
    Issue pire = Issue::Tenue;
    for (const QString& sujet : Sujets().uniqueKeys())
        pire = std::max(pire, Lancer(sujet, options));
    return pire;
}

void Aider(std::ostream& sortie)
{
    sortie << "usage: tarvolen-bench [--small] [" << Sujets().uniqueKeys().join(u'|').toStdString() << "]\n"
           << "  Without a topic, every topic runs; each topic runs in a process of its own.\n"
           << "  --small  a small station, to show that every measure runs; no figure is judged\n"
           << "Exit code: 0 all ran (and met their limits), 1 a figure missed its limit, 3 a topic could not run.\n";
}

} // namespace

TSujetBanc::TSujetBanc(const char* nom, std::function<void(TBanc&)> mesurer)
{
    Sujets().insert(QString::fromUtf8(nom), std::move(mesurer));
}

int main(int argc, char** argv)
{
    // Built before the application, and so destroyed after it.
    const TMaisonPrivee maison;
    const QApplication application(argc, argv);
    QStringList demandes = QCoreApplication::arguments().mid(1);
    if (demandes.contains(u"--help") || demandes.contains(u"-h")) {
        Aider(std::cout);
        return EXIT_SUCCESS;
    }
    QStringList options;
    // Accepted at any position. It is set for this process and also passed on, since each child
    // reads its own arguments.
    if (demandes.removeAll(u"--small") > 0) {
        ChoisirPetiteStation();
        options << u"--small"_s;
    }

    if (demandes.isEmpty()) return int(ToutMesurer(options));
    if (demandes.size() == 1 && Sujets().contains(demandes.front())) {
        // `tarvolen-bench core` first gets here without the variable and launches itself; the
        // child finds `core` in it and measures. Without this test each child would start another.
        if (qEnvironmentVariable(VariableSujet) == demandes.front()) return int(Mesurer(demandes.front()));
        return int(Lancer(demandes.front(), options));
    }
    // Reached with an unknown topic, or with more than one argument left.
    Aider(std::cerr);
    return int(Issue::Usage);
}
