/*
 * Gives each test its own Wine machine when TARVOLEN_PACKAGES is set, and builds the paths of
 * packages on the host and of unpacked files on the machine's C: drive.
 */
#include "wine/packages.h"

#include "core/files/folders.h"
#include "support/servers/server.h"

using namespace Qt::StringLiterals;

void TEssaiWindows::SetUp()
{
    if (qEnvironmentVariableIsEmpty("TARVOLEN_PACKAGES")) GTEST_SKIP() << "run by scripts/windows --test";
    m_machine.emplace();
}

QString TEssaiWindows::Paquet(const QString& nom)
{
    return QDir(qEnvironmentVariable("TARVOLEN_PACKAGES")).filePath(nom);
}

void TEssaiWindows::Deballer()
{
    SortieDe(u"unzip"_s, {u"-q"_s, Paquet(u"Tarvolen.zip"_s), u"-d"_s, m_machine->DisqueC({})});
}

QString TEssaiWindows::Installe(const QString& nom) const
{
    return m_machine->DisqueC(u"Tarvolen/"_s + nom);
}

QString TEssaiWindows::DossierDonnees() const
{
    // The last folder's name derives from the program's folder, so this path fits only the copy in
    // C:\Tarvolen.
    return m_machine->DisqueC(u"ProgramData/Quenrith/Tarvolen/%1/"_s.arg(CrcChemin(uR"(C:\Tarvolen\)"_s)));
}
