// The successor is started at once, and waits for the end of its predecessor before it enters main().

#include "platform/restart.h"

#include "platform/windows/win32.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

constexpr char VariablePredecesseur[] = "TARVOLEN_PREDECESSOR";

FILETIME Naissance(HANDLE processus)
{
    FILETIME naissance{};
    FILETIME autre{};
    GetProcessTimes(processus, &naissance, &autre, &autre, &autre);
    return naissance;
}

void AttendrePredecesseur()
{
    const auto identifiant = static_cast<DWORD>(qEnvironmentVariableIntValue(VariablePredecesseur));
    if (identifiant == 0) return;
    qunsetenv(VariablePredecesseur);

    const TPoignee predecesseur(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, identifiant));
    if (!predecesseur) return;
    // A younger process has merely inherited the number.
    const FILETIME sienne = Naissance(predecesseur.get());
    const FILETIME mienne = Naissance(GetCurrentProcess());
    if (CompareFileTime(&sienne, &mienne) <= 0) WaitForSingleObject(predecesseur.get(), INFINITE);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(AttendrePredecesseur)

bool RedemarrerProgramme(const QStringList& arguments)
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(VariablePredecesseur), QString::number(GetCurrentProcessId()));

    QProcess successeur;
    successeur.setProgram(QCoreApplication::applicationFilePath());
    successeur.setArguments(arguments);
    successeur.setProcessEnvironment(environnement);
    // An inherited handle would keep the predecessor's files and ports taken.
    successeur.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* creation) { creation->inheritHandles = false; });
    return successeur.startDetached();
}
