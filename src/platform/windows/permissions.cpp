#include "platform/permissions.h"

#include "platform/windows/token.h"
#include "platform/windows/win32.h"

#include <aclapi.h>
#include <sddl.h>

using namespace Qt::StringLiterals;

namespace {

/// Each administrator is named too: the group opens nothing to a program that was not started elevated.
QStringList ComptesAdmis()
{
    QStringList comptes = QStringList{u"SY"_s, GroupeAdministrateurs, CompteCourant()} + MembresAdministrateurs();
    comptes.removeAll(QString());
    comptes.removeDuplicates();
    return comptes;
}

} // namespace

bool ReserverAuProprietaire(const QString& chemin)
{
    static const QStringList admis = ComptesAdmis();
    const QString heritage = QFileInfo(chemin).isDir() ? u"OICI"_s : QString();
    QString droits = u"D:"_s;
    for (const QString& compte : admis)
        droits += u"(A;%1;FA;;;%2)"_s.arg(heritage, compte);

    PSECURITY_DESCRIPTOR descripteur = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(Large(droits), SDDL_REVISION_1, &descripteur, nullptr))
        return false;
    const TPossede<void, LocalFree> gardien(descripteur);

    BOOL presente = FALSE;
    BOOL parDefaut = FALSE;
    PACL liste = nullptr;
    std::wstring natif = CheminNatif(chemin).toStdWString();
    return GetSecurityDescriptorDacl(descripteur, &presente, &liste, &parDefaut) &&
           SetNamedSecurityInfoW(natif.data(), SE_FILE_OBJECT,
                                 DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                 liste, nullptr) == ERROR_SUCCESS;
}
