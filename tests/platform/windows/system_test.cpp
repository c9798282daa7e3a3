/*
 * Checks the Windows side of the platform code against the system itself: files and shortcuts on
 * disk, the registry, access rights, window messages and the system menu. The tests read the
 * outcome through the Windows API rather than through the code under test, and remove what would
 * outlive them. The registry test needs administrator rights.
 */
#include "platform/installation.h"
#include "platform/paths.h"
#include "platform/permissions.h"
#include "platform/session.h"
#include "platform/shortcuts.h"
#include "platform/system_menu.h"
#include "platform/windows/win32.h"
#include "support/support.h"

#include <QTemporaryDir>

#include <aclapi.h>
#include <sddl.h>

using namespace Qt::StringLiterals;

TEST(WindowsPaths, StartAtADriveOrAShare)
{
    for (const char* chemin : {R"( C:\Music\a*.mp3 )", "c:/a.txt", R"(\\studio\share\a.txt)"})
        EXPECT_TRUE(CheminValide(chemin)) << chemin;
    // In turn: no drive, a root without a drive, a forbidden character, a wildcard in a folder, no
    // file name, and a share without a file.
    for (const char* chemin :
         {R"(Music\a.mp3)", "/a.mp3", R"(C:\Mu|sic\a.mp3)", "C:/M*/a", "C:/Music/", "//studio/share"})
        EXPECT_FALSE(CheminValide(chemin)) << chemin;

    EXPECT_TRUE(EstCheminReseau(uR"(\\studio\share\a.txt)"_s));
    EXPECT_FALSE(EstCheminReseau(u"C:/a.txt"_s));
}

TEST(WindowsPaths, AShortNameHasALongForm)
{
    const QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"A rather long name.text"_s);
    Deposer(fichier, {});
    wchar_t court[MAX_PATH]{};
    GetShortPathNameW(Large(CheminNatif(fichier)), court, MAX_PATH);

    // The tilde proves that the volume made a short name. Without one, the check below would
    // compare the long name with itself.
    ASSERT_TRUE(QString::fromWCharArray(court).contains(u'~'));
    EXPECT_EQ(CheminLong(QString::fromWCharArray(court)), fichier);
    // A file that does not exist has no long form, and the answer is empty.
    EXPECT_EQ(CheminLong(fichier + u'x'), u""_s);
}

TEST(WindowsShortcuts, KeepTheirTargetAndQuoteTheirArguments)
{
    const QTemporaryDir dossier;
    const QString cible = QCoreApplication::applicationFilePath();
    // The folder "new" does not exist yet and has to be created on the way.
    ASSERT_TRUE(CreerRaccourci(cible, dossier.filePath(u"new/Radio"_s), u"Été"_s, {u"/P"_s, uR"(a "b" c\)"_s}));

    const QString lien = dossier.filePath(u"new/Radio.lnk"_s);
    EXPECT_TRUE(MemeChemin(CibleRaccourci(lien), cible));
    // Only the argument with spaces is quoted. Its inner quotes get a backslash, and its final
    // backslash is doubled so that it does not escape the closing quote.
    const QString attendus = uR"(/P "a \"b\" c\\")"_s;
    // Under its own name, Qt would open the target.
    MoveFileW(Large(lien), Large(lien + u'_'));
    // A shortcut holds its arguments as UTF-16, so the search is for raw bytes, two for each
    // character.
    EXPECT_TRUE(ContenuDe(lien + u'_')
                    .contains(QByteArrayView(reinterpret_cast<const char*>(attendus.utf16()), attendus.size() * 2)));
    EXPECT_EQ(CibleRaccourci(cible), u""_s);
}

TEST(WindowsInstallation, IsWrittenInTheMachinesRegistry)
{
    ASSERT_TRUE(EstAdministrateur());
    // The value is named after the program's folder. Both paths are given with slashes and must be
    // stored with backslashes and without the final one.
    InscrireInstallation(u"Maker"_s, u"Product"_s, u"C:/Program Files/Été/"_s, u"C:/ProgramData/1234/"_s);

    wchar_t valeur[MAX_PATH]{};
    DWORD taille = sizeof valeur;
    RegGetValueW(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Maker\Product)", LR"(C:\Program Files\Été)", RRF_RT_REG_SZ, nullptr,
                 valeur, &taille);
    // Removes the key before the check, so that nothing stays in the registry if the check fails.
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Maker)");
    EXPECT_STREQ(valeur, LR"(C:\ProgramData\1234)");
}

TEST(WindowsPermissions, AReservedFolderIsClosedToOrdinaryUsers)
{
    const QTemporaryDir parent;
    const QString dossier = parent.filePath(u"data"_s);
    QDir().mkdir(dossier);
    ASSERT_TRUE(ReserverAuProprietaire(dossier));
    EXPECT_NO_THROW(Deposer(dossier + u"/still mine"_s, "x"));

    PSECURITY_DESCRIPTOR descripteur = nullptr;
    GetNamedSecurityInfoW(Large(CheminNatif(dossier)), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                          nullptr, nullptr, &descripteur);
    // The system allocates the descriptor and the caller must release it with LocalFree, as it
    // must the text below.
    const TPossede<void, LocalFree> gardien(descripteur);
    wchar_t* texte = nullptr;
    ASSERT_TRUE(ConvertSecurityDescriptorToStringSecurityDescriptorW(descripteur, SDDL_REVISION_1,
                                                                     DACL_SECURITY_INFORMATION, &texte, nullptr));
    const QString droits = QString::fromWCharArray(TPossede<wchar_t, LocalFree>(texte).get());
    // An entry of the access list ends with the account it applies to: WD is everyone, BU the
    // built-in users group and AU any authenticated user.
    for (const char* ordinaires : {";WD)", ";BU)", ";AU)"})
        EXPECT_FALSE(droits.contains(ordinaires)) << droits.toStdString();
}

TEST(WindowsSession, TellsOfTheClockAndOfAnEndThatIsNotCalledOff)
{
    const TSessionSysteme session;
    QString entendu;
    QObject::connect(&session, &TSessionSysteme::HorlogeChangee, [&] { entendu += u"clock "; });
    QObject::connect(&session, &TSessionSysteme::FinAnnoncee, [&] { entendu += u"query "; });
    QObject::connect(&session, &TSessionSysteme::FinDeSession, [&] { entendu += u"end"; });

    // The messages go to the window that the session object creates, found by its class name.
    const HWND fenetre = FindWindowW(L"TSessionSysteme", nullptr);
    SendMessageW(fenetre, WM_TIMECHANGE, 0, 0);
    EXPECT_TRUE(SendMessageW(fenetre, WM_QUERYENDSESSION, 0, 0));
    // FALSE says that the end was called off after the question, so no signal may follow. Only the
    // TRUE below counts.
    SendMessageW(fenetre, WM_ENDSESSION, FALSE, 0);
    SendMessageW(fenetre, WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(entendu, u"clock query end"_s);
}

TEST(WindowsSystemMenu, GetsOneEntryWhichCanBeRenamedAndChosen)
{
    const HWND fenetre =
        CreateWindowW(L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr);
    // FALSE asks for the window's own copy of the menu, the one that can be changed.
    const HMENU systeme = GetSystemMenu(fenetre, FALSE);
    const int avant = GetMenuItemCount(systeme);

    TMenuSysteme menu(reinterpret_cast<quintptr>(fenetre));
    menu.DefinirLienSite(u"Site"_s);
    menu.DefinirLienSite(u"Sitio"_s);
    wchar_t texte[20]{};
    GetMenuStringW(systeme, 0, texte, 20, MF_BYPOSITION);
    EXPECT_STREQ(texte, L"Sitio");
    // The second call renamed the entry instead of adding another: the two items more are those of
    // the first call.
    EXPECT_EQ(GetMenuItemCount(systeme), avant + 2);

    bool demande = false;
    QObject::connect(&menu, &TMenuSysteme::SiteDemande, [&] { demande = true; });
    // Posted, not sent, so that the choice travels through the event loop as a real one does.
    PostMessageW(fenetre, WM_SYSCOMMAND, GetMenuItemID(systeme, 0), 0);
    EXPECT_TRUE(Attendre([&] { return demande; }));
    DestroyWindow(fenetre);
}
