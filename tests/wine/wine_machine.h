#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <list>
#include <map>

/// A freshly installed Windows 10: a Wine prefix on a display of its own. Whatever runs in it ends with it.
class TMachineWine
{
public:
    TMachineWine();
    ~TMachineWine();

    /// Where the test finds a path of drive C:, given with slashes and without the drive.
    QString DisqueC(const QString& chemin) const;
    /// Likewise, from the user's application-data folder.
    QString DonneesUtilisateur(const QString& chemin) const;
    /// Where a link to a terminal makes the port COM`numero`.
    QString PortSerie(int numero) const;

    /// For the programs started from now on, which otherwise inherit the test's environment.
    void DefinirVariable(const QString& nom, const QString& valeur) { m_environnement.insert(nom, valeur); }

    /// Starts a program. What it prints goes to the test's output.
    QProcess& Lancer(const QString& programme, const QStringList& arguments = {});

    /// Runs a program to its end; throws unless it succeeds.
    void Executer(const QString& programme, const QStringList& arguments = {});

    /// Runs a test program; throws what it printed unless it succeeds.
    void PasserLesTests(const QString& programme);

    void EcrireRegistre(const QString& cle, const QString& nom, const QString& type, const QString& valeur);
    /// The values of a key, by name; the default value is "(Default)".
    std::map<QString, QString> LireRegistre(const QString& cle);

    /// The command lines of the Windows programs that run in the machine, whoever started them.
    QStringList Programmes() const;

    /// Runs a Linux program on the machine's display, such as xdotool, and gives what it prints.
    QByteArray SurEcran(const QString& programme, const QStringList& arguments);

    /// Waits for a visible window whose title matches the regular expression; gives its X identifier, or throws.
    QString AttendreFenetre(const QString& titre);

    /// With TARVOLEN_SCREENSHOTS set to a folder, saves the whole screen there as wine-`nom`.png.
    void Capturer(const QString& nom);

private:
    QProcess& Demarrer(const QString& programme, const QStringList& arguments, QProcess::ProcessChannelMode mode);

    QTemporaryDir m_prefixe;
    QProcessEnvironment m_environnement = QProcessEnvironment::systemEnvironment();
    std::list<QProcess> m_processus;
};

/// Waits for the end of a process; true when its exit code is 0.
[[nodiscard]] bool FinitBien(QProcess& processus);

/// A file of the Windows build's bin folder.
QString ProgrammeWindows(const QString& nom);
