/*
 * Lists accounts as SID text: the user and groups of the process come from its token, the
 * administrators from the local group database. What the system refuses to give comes back empty.
 */
#include "platform/windows/token.h"

#include "platform/windows/win32.h"

#include <lm.h>
#include <sddl.h>

#include <span>

namespace {

QString TexteDe(PSID compte)
{
    wchar_t* texte = nullptr;
    if (!ConvertSidToStringSidW(compte, &texte)) return {};
    return QString::fromWCharArray(TPossede<wchar_t, LocalFree>(texte).get());
}

// The first call, without a buffer, only learns the size; the second fills a block of that size.
// The SIDs in the result point into this same block, so the returned owner must outlive their use.
template <class T>
TPossede<T, LocalFree> LireJeton(TOKEN_INFORMATION_CLASS information)
{
    HANDLE ouvert = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &ouvert)) return {};
    const TPoignee jeton(ouvert);

    DWORD taille = 0;
    GetTokenInformation(jeton.get(), information, nullptr, 0, &taille);
    TPossede<T, LocalFree> donnees(static_cast<T*>(LocalAlloc(LPTR, taille)));
    if (!donnees || !GetTokenInformation(jeton.get(), information, donnees.get(), taille, &taille)) return {};
    return donnees;
}

/// It is in the system's language.
QString NomAdministrateurs()
{
    // NetLocalGroupGetMembers takes a group's name and not its SID, so the fixed SID is first
    // turned into the local name.
    PSID groupe = nullptr;
    if (!ConvertStringSidToSidW(Large(GroupeAdministrateurs), &groupe)) return {};
    const TPossede<void, LocalFree> gardien(groupe);

    wchar_t nom[GNLEN + 1]{};
    wchar_t domaine[MAX_PATH]{};
    DWORD tailleNom = ARRAYSIZE(nom);
    DWORD tailleDomaine = ARRAYSIZE(domaine);
    SID_NAME_USE usage{};
    LookupAccountSidW(nullptr, groupe, nom, &tailleNom, domaine, &tailleDomaine, &usage);
    return QString::fromWCharArray(nom);
}

} // namespace

QString CompteCourant()
{
    const auto utilisateur = LireJeton<TOKEN_USER>(TokenUser);
    return utilisateur ? TexteDe(utilisateur->User.Sid) : QString();
}

QStringList GroupesCourants()
{
    QStringList textes;
    if (const auto groupes = LireJeton<TOKEN_GROUPS>(TokenGroups))
        for (const SID_AND_ATTRIBUTES& groupe : std::span(groupes->Groups, groupes->GroupCount))
            textes << TexteDe(groupe.Sid);
    return textes;
}

QStringList MembresAdministrateurs()
{
    BYTE* tampon = nullptr;
    DWORD lus = 0;
    DWORD total = 0;
    // Level 0 asks for the SIDs alone, and MAX_PREFERRED_LENGTH for all of them at once, so no
    // resume handle is needed. The temporary name lives until the call returns, which keeps the
    // pointer from Large valid.
    const NET_API_STATUS etat = NetLocalGroupGetMembers(nullptr, Large(NomAdministrateurs()), 0, &tampon,
                                                        MAX_PREFERRED_LENGTH, &lus, &total, nullptr);
    const TPossede<BYTE, NetApiBufferFree> gardien(tampon);
    if (etat != NERR_Success || !tampon) return {};

    QStringList textes;
    for (const auto& membre : std::span(reinterpret_cast<LOCALGROUP_MEMBERS_INFO_0*>(tampon), lus))
        textes << TexteDe(membre.lgrmi0_sid);
    return textes;
}
