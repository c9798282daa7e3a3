#include "platform/installation.h"

#include "platform/windows/token.h"
#include "platform/windows/win32.h"

using namespace Qt::StringLiterals;

bool EstAdministrateur()
{
    return GroupesCourants().contains(GroupeAdministrateurs);
}

void InscrireInstallation(const QString& editeur, const QString& produit, const QString& dossierProgramme,
                          const QString& dossierDonnees)
{
    const QString valeur = CheminNatif(QDir::cleanPath(dossierDonnees));
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, Large(uR"(SOFTWARE\%1\%2)"_s.arg(editeur, produit)),
                    Large(CheminNatif(QDir::cleanPath(dossierProgramme))), REG_SZ, Large(valeur),
                    static_cast<DWORD>((valeur.size() + 1) * sizeof(wchar_t)));
}
