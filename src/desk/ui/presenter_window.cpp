/*
 * Assembles the editor, the state panel and the links in one fixed-size window, and mirrors the
 * monitor's state in the panel, the window icon and the tray icon. The editor drives the monitor,
 * whose signal comes back here, so the editor and the panel need no link between them.
 */
#include "desk/ui/presenter_window.h"

#include "components/controls/link_label.h"
#include "components/desktop/tray_icon.h"
#include "core/product.h"
#include "desk/ui/server_editor.h"
#include "desk/ui/state_panel.h"

#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

/// In the order of TPastille.
QList<QIcon> IconesEtat()
{
    return {Icone("state_grey"), Icone("state_red"), Icone("state_orange"), Icone("state_green")};
}

QLayout* CreerLiens()
{
    const QString& mail = Produit::AdresseMail;
    QLabel* auteur = CreerLien("LienAuteur", Produit::Editeur.toUpper(),
                               mail.isEmpty() ? mail : u"mailto:%1?subject=Tarvodesk"_s.arg(mail));
    if (Produit::AdresseSite.isEmpty()) return EnLigne({auteur});
    return EnLigne({auteur, Ressort, CreerLien("LienSite", u"Site Web"_s, Produit::AdresseSite)});
}

} // namespace

TFicheAnimateur::TFicheAnimateur(TListeServeursAnimateur& liste, TMoniteurAntenne& moniteur)
    : m_liste(liste), m_editeur(new TEditeurServeur(liste, moniteur)), m_panneau(new TPanneauEtat),
      m_icone(new TPiconeBarreTache(this, IconesEtat()))
{
    setObjectName("FicheAnimateur");
    setWindowTitle(u"Tarvodesk "_s + Produit::Version);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    QBoxLayout* colonne = EnColonne({m_editeur, m_panneau, CreerLiens()});
    colonne->setContentsMargins(8, 8, 8, 8);
    // The window takes its size from the layout and cannot be resized by hand.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(colonne);

    CreerMenuIcone();
    connect(m_icone, &TPiconeBarreTache::Clic, m_icone, &TPiconeBarreTache::MontrerApplication);
    connect(&moniteur, &TMoniteurAntenne::EtatChange, this, &TFicheAnimateur::AfficherEtat);
    // The signal tells only of changes, so the state at start has to be shown by hand.
    AfficherEtat(moniteur.Etat());
}

void TFicheAnimateur::Demarrer()
{
    // The size must be settled before centring. On a 1920 by 1040 area at the origin, a 400 by 300
    // window goes to 959 - 199 = 760 and 519 - 149 = 370.
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
    m_icone->DefinirVisible(true);
    m_editeur->Demarrer();
    // Known only once the editor has loaded the list; if loading failed, it is still empty and the
    // window shows.
    if (m_liste.Adresses().isEmpty())
        show();
    else
        m_icone->CacherApplication();
}

void TFicheAnimateur::CreerMenuIcone()
{
    auto* menu = new QMenu(this);
    menu->setObjectName("MenuIcone");
    menu->setDefaultAction(
        AjouterAction(menu, "MenuOuvrir", u"Ouvrir"_s, {}, [this] { m_icone->MontrerApplication(); }));
    menu->addSeparator();
    QAction* quitter = AjouterAction(menu, "MenuQuitter", u"Quitter"_s, {}, [this] { emit QuitterDemande(); });
    m_icone->DefinirMenu(menu);

    // Without the icon's menu there would be no way out.
    if (!TPiconeBarreTache::ZoneDisponible()) {
        quitter->setShortcut(Qt::CTRL | Qt::Key_Q);
        // Both the shortcut and the right-click menu work from the window's own actions, so being
        // in the icon's menu is not enough.
        addAction(quitter);
        setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

void TFicheAnimateur::AfficherEtat(const TEtatAntenne& etat)
{
    const TAspectEtat aspect = AspectDe(etat);
    const int image = static_cast<int>(aspect.Pastille);
    m_panneau->Afficher(aspect);
    setWindowIcon(IconesEtat().at(image));
    m_icone->DefinirImage(image);
    // A state with no text leaves the title alone.
    m_icone->DefinirHint(aspect.Texte.isEmpty() ? windowTitle() : windowTitle() + u" - "_s + aspect.Texte);
}
