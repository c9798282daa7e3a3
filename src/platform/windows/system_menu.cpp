/*
 * Puts an item at the top of a window's system menu and turns a click on it into the signal
 * SiteDemande. The constructor installs a native event filter, which Qt removes when the filter is
 * destroyed with its owner.
 */
#include "platform/system_menu.h"

#include "platform/windows/win32.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

namespace {

constexpr UINT CommandeSite = 1025;

} // namespace

struct TMenuSysteme::TSysteme : QAbstractNativeEventFilter
{
    TSysteme(TMenuSysteme& menu, HWND fenetre) : Menu(menu), Fenetre(fenetre) {}

    bool nativeEventFilter(const QByteArray&, void* evenement, qintptr*) override
    {
        const auto* message = static_cast<const MSG*>(evenement);
        // The filter sees the native messages of the whole application, so the window is compared
        // as well as the command.
        if (message->hwnd != Fenetre || message->message != WM_SYSCOMMAND || message->wParam != CommandeSite)
            return false;
        emit Menu.SiteDemande();
        return true;
    }

    TMenuSysteme& Menu;
    const HWND Fenetre;
};

TMenuSysteme::TMenuSysteme(quintptr fenetre, QObject* parent)
    : QObject(parent), m_systeme(std::make_unique<TSysteme>(*this, reinterpret_cast<HWND>(fenetre)))
{
    qApp->installNativeEventFilter(m_systeme.get());
}

TMenuSysteme::~TMenuSysteme() = default;

void TMenuSysteme::DefinirLienSite(const QString& texte)
{
    const HMENU menu = GetSystemMenu(m_systeme->Fenetre, FALSE);
    std::wstring libelle = texte.toStdWString();
    // The "system" picture is the icon of the window given as the item's data.
    const MENUITEMINFOW entree{.cbSize = sizeof entree,
                               .fMask = MIIM_ID | MIIM_STRING | MIIM_BITMAP | MIIM_DATA,
                               .wID = CommandeSite,
                               .dwItemData = reinterpret_cast<ULONG_PTR>(m_systeme->Fenetre),
                               .dwTypeData = libelle.data(),
                               .hbmpItem = HBMMENU_SYSTEM};
    // This succeeds once the item exists, so a later call only changes its text. Only the first
    // call goes on to insert.
    if (SetMenuItemInfoW(menu, CommandeSite, FALSE, &entree)) return;

    // In this order, because an item inserted after one with a system picture may land before it.
    InsertMenuW(menu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    // Also put at position 0, it pushes the separator down to 1, between itself and the standard
    // items.
    InsertMenuItemW(menu, 0, TRUE, &entree);
    SetMenuDefaultItem(menu, CommandeSite, FALSE);
}
