#include "platform/shortcuts.h"

#include "platform/windows/win32.h"

#include <QRegularExpression>

#include <shlobj.h>
#include <wrl/client.h>

using namespace Qt::StringLiterals;
using Microsoft::WRL::ComPtr;

namespace {

/// The shell's link object, under its two faces.
struct TLienShell
{
    bool Creer()
    {
        return SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&Lien))) &&
               SUCCEEDED(Lien.As(&Fichier));
    }

    TSessionCom Session;
    ComPtr<IShellLinkW> Lien;
    ComPtr<IPersistFile> Fichier;
};

/// As the C run-time library reads it back: backslashes count double before a quote, and only there.
QString Citer(QString argument)
{
    static const QRegularExpression special(uR"(^$|[\s"])"_s);
    static const QRegularExpression avantGuillemet(uR"re((\\*)")re"_s);
    static const QRegularExpression enFin(uR"((\\+)$)"_s);
    if (!argument.contains(special)) return argument;
    return u'"' + argument.replace(avantGuillemet, uR"(\1\1\")"_s).replace(enFin, uR"(\1\1)"_s) + u'"';
}

} // namespace

QString ExtensionRaccourci()
{
    return u".lnk"_s;
}

bool CreerRaccourci(const QString& cible, const QString& fichier, const QString& description,
                    const QStringList& arguments)
{
    const QFileInfo complet(
        fichier.endsWith(ExtensionRaccourci(), Qt::CaseInsensitive) ? fichier : fichier + ExtensionRaccourci());
    QStringList cites;
    std::ranges::transform(arguments, std::back_inserter(cites), Citer);

    TLienShell shell;
    return QDir().mkpath(complet.absolutePath()) && shell.Creer() &&
           SUCCEEDED(shell.Lien->SetPath(Large(CheminNatif(cible)))) &&
           SUCCEEDED(shell.Lien->SetArguments(Large(cites.join(u' ')))) &&
           SUCCEEDED(shell.Lien->SetDescription(Large(description))) &&
           SUCCEEDED(shell.Fichier->Save(Large(CheminNatif(complet.absoluteFilePath())), TRUE));
}

QString CibleRaccourci(const QString& fichier)
{
    TLienShell shell;
    wchar_t cible[MAX_PATH + 1]{};
    if (shell.Creer() && SUCCEEDED(shell.Fichier->Load(Large(CheminNatif(fichier)), STGM_READ)))
        shell.Lien->GetPath(cible, MAX_PATH, nullptr, SLGP_UNCPRIORITY);
    return QDir::fromNativeSeparators(QString::fromWCharArray(cible));
}
