/*
 * Assembles the main window from the update notice, the tabs and the bottom bar, and ties them to
 * the services. The constructor builds everything in a fixed order, then Presenter does the first
 * showing, and Retirer takes the window away at the end. Requests to stop or restart leave through
 * FinDemandee; the window does not end the program itself. Move, resize and state events pass
 * through event(), which keeps the frame on the screen at first and notes the geometry once it has
 * been still for 400 ms.
 */
#include "shell/window/main_window.h"

#include "components/desktop/screens.h"
#include "components/desktop/tray_icon.h"
#include "components/dialogs/opening.h"
#include "components/page.h"
#include "core/product.h"
#include "platform/system_menu.h"
#include "shell/database/database_page.h"
#include "shell/options/options_page.h"
#include "shell/startup/installation.h"
#include "shell/tabs.h"
#include "shell/window/bottom_bar.h"
#include "shell/window/update_notice.h"
#include "shell/window/window_state.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int ImagesIcone = 7;
constexpr auto DelaiGeometrieStable = std::chrono::milliseconds{400};

QAction* AjouterOption(QMenu* menu, QAnyStringView nom, Msg libelle, TReglageBooleen& reglage)
{
    QAction* action = AjouterAction(menu, nom, libelle);
    action->setCheckable(true);
    return Lier(action, reglage);
}

} // namespace

// Station is declared first in the structure and so is built first; the other services take its
// context, and Sauvegardes also needs Horloge to exist.
TServicesProgramme::TServicesProgramme(TSqliteBase& base, const TParametresIni& ini)
    : Station(base, ini), MiseAJour(Station.Contexte, Produit::AdresseVersion)
{
    // Any service may need the station's identity as it loads.
    Station.Contexte.Radio.Charger(base);
}

TFicheTarvolen::TFicheTarvolen(TServicesProgramme& services, TInstallation& installation)
    : m_services(services), m_installation(installation), m_reglages(services.Options.Fenetre),
      m_avis(new TAvisMiseAJour), m_classeur(new TClasseurPrincipal(u"ClasseurPrincipal")),
      m_liens(new TBarreLiens(installation))
{
    setObjectName(u"FicheTarvolen");
    // Run once now and again at each change of the colour setting.
    const auto colorer = [this] { AppliquerApparence(QColor::fromRgb(m_reglages.Couleur.Valeur())); };
    colorer();
    connect(&m_reglages.Couleur, &TReglage::Change, this, colorer);

    QBoxLayout* cadre = EnColonne({m_avis, m_classeur, m_liens});
    cadre->setContentsMargins({});
    cadre->setSpacing(0);
    setLayout(cadre);

    // The database page does not exist yet. It is looked up when an export is asked for, by which
    // time CreerPagesDuProgramme has added it.
    CreerOnglets(*m_classeur, services.Station,
                 [this](const std::function<void()>& suite) { findChild<TPageBaseDeDonnees*>()->ExporterBase(suite); });
    // All main tabs must be in place before MemoriserOnglets, which declares one setting per tab
    // and knows each tab by its position at that moment.
    CreerPagesDuProgramme();
    MemoriserOnglets(*m_classeur, services.Options);
    CreerMenuOnglets();
    // The icon must exist before the update and title handlers are connected, because both use
    // m_picone.
    CreerIcone();
    CreerRaccourcisClavier();
    SuivreMisesAJour();
    connect(&services.Station.Alertes, &TServiceAlertes::FenetreDemandee, this, &TFicheTarvolen::MontrerApplication);
    SuivreReglages(this, {&services.Station.Contexte.Radio.Nom}, [this] { ActualiserTitre(); });

    setMinimumWidth(LargeurMinimale);
    const QRect geometrie = GeometrieFenetre(m_reglages, ZoneEcrans());
    resize(geometrie.size());
    move(geometrie.topLeft());
    // Both geometries start out equal, so that going back to the earlier one before any move still
    // gives a valid place.
    m_geometrieAvant = geometrie;
    Noter(geometrie);

    m_geometrieStable.setSingleShot(true);
    m_geometrieStable.setInterval(DelaiGeometrieStable);
    connect(&m_geometrieStable, &QTimer::timeout, this, &TFicheTarvolen::NoterGeometrie);
}

void TFicheTarvolen::CreerPagesDuProgramme()
{
    auto* base = new TPageBaseDeDonnees(m_services.Sauvegardes, [this] { return PoserQuestionOperationLongues(); });
    m_classeur->AjouterPage(base, Msg::OngletBaseDeDonnees, u"tab_database");
    connect(base, &TPageBaseDeDonnees::CompactageDemande, this, [this] {
        emit FinDemandee({TFinalization::TMode::Relancer, u"/R"_s});
    });
    connect(base, &TPageBaseDeDonnees::RemplacementDemande, this, [this](const QString& source) {
        // The restart is asked for only once the replacement is written. After a failure EcrireIni
        // has already sent its own end request, and a second one must not follow.
        if (EcrireIni([&] { m_installation.DefinirRemplacement(source); }))
            emit FinDemandee({TFinalization::TMode::Relancer});
    });

    auto* options = new TPageOptions(m_services.Options, m_raccourcis, m_installation);
    m_classeur->AjouterPage(options, Msg::OngletParametres, u"tab_settings");
    connect(options, &TPageOptions::LangueChoisie, this, [this](const QString& langue) {
        m_services.Station.Statistiques.InterrompreJournal();
        EcrireIni([&] { m_installation.AppliquerLangue(langue); });
    });
}

void TFicheTarvolen::CreerMenuOnglets()
{
    auto* menu = new QMenu(this);
    auto* formats = new QActionGroup(menu);
    for (const Msg libelle : {Msg::GrandesIcones, Msg::PetitesIcones, Msg::TexteSeul}) {
        // The rank is the number of actions added so far: 0, 1, then 2. It is also the stored
        // TFormatOnglets value, so the order of this list must match that type.
        const auto rang = static_cast<int>(formats->actions().size());
        const auto choisir = [this, rang] { m_reglages.FormatOnglets.Definir(TFormatOnglets{rang}); };
        formats->addAction(AjouterAction(menu, u"MenuItem_Icones%1"_s.arg(rang), libelle, {}, choisir))
            ->setCheckable(true);
    }
    SuivreReglages(this, {&m_reglages.FormatOnglets}, [this, formats] {
        const TFormatOnglets format = m_reglages.FormatOnglets.Valeur();
        // The stored value serves as an index here and must lie between 0 and 2. The group is
        // exclusive, so checking one action unchecks the others.
        formats->actions().at(static_cast<int>(format))->setChecked(true);
        m_classeur->DefinirFormat(format);
    });

    QTabBar* onglets = m_classeur->tabBar();
    connect(onglets, &QWidget::customContextMenuRequested, menu,
            [menu, onglets](const QPoint& position) { menu->popup(onglets->mapToGlobal(position)); });
}

void TFicheTarvolen::CreerIcone()
{
    // AnimerIcone refers to these images by index, from tray_0 to tray_6, so their order counts.
    QList<QIcon> images;
    for (int image = 0; image < ImagesIcone; ++image)
        images << Icone(u"tray_%1"_s.arg(image));
    m_picone = new TPiconeBarreTache(this, images);
    connect(m_picone, &TPiconeBarreTache::Clic, this, &TFicheTarvolen::MontrerApplication);
    // Hiding through the icon is recorded here; MontrerApplication records the opposite.
    connect(m_picone, &TPiconeBarreTache::Reduite, this, [this] { NoterCachee(true); });
    connect(&m_services.Horloge, &THorlogeStation::Battement, this, &TFicheTarvolen::AnimerIcone);

    auto* menu = new QMenu(this);
    QAction* ouvrir = AjouterAction(menu, u"MenuOuvrir", Msg::MenuOuvrir, {}, [this] { MontrerApplication(); });
    menu->setDefaultAction(ouvrir);
    menu->addSeparator();
    AjouterOption(menu, u"CompteARebours", Msg::AfficherIntroTiming, m_services.Station.Compteur.Reglages.Visible);
    menu->addSeparator();
    AjouterOption(menu, u"Lancer", Msg::LancerAvecWindows, m_raccourcis.AuDemarrage);
    AjouterOption(menu, u"Icone", Msg::IconeSurBureau, m_raccourcis.SurLeBureau);
    menu->addSeparator();
    QAction* quitter = AjouterAction(menu, u"Quitter", Msg::Quitter, {}, [this] { Quitter(); });
    m_picone->DefinirMenu(menu);

    const TReglageTexte& radio = m_services.Station.Contexte.Radio.Nom;
    // The state of Quit and the text of Open are worked out each time the menu opens, so they
    // follow the settings and the station's name.
    connect(menu, &QMenu::aboutToShow, this, [this, ouvrir, quitter, &radio] {
        // This reads the keys as they are now. The state kept from the last event could be out of
        // date, since a click on the icon may come while another program has the keyboard.
        const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
        quitter->setEnabled(shift || !m_reglages.ShiftPourQuitter.Valeur());
        // A single ampersand would mark a shortcut letter in a menu. "Rock & Pop" becomes "Rock &&
        // Pop", which is displayed with one ampersand.
        const QString nom = radio.ValeurRognee().replace(u'&', u"&&"_s);
        ouvrir->setText(nom.isEmpty() ? Texte(Msg::MenuOuvrir) : nom);
    });

    // Without a notification area this is the only way to the menu, and so to quitting.
    m_liens->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_liens, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& position) { menu->popup(m_liens->mapToGlobal(position)); });
}

void TFicheTarvolen::CreerRaccourcisClavier()
{
    // The help page is chosen when help is asked for, so F1 and the link both follow the tab then
    // in view.
    const auto aide = [this] { AfficherAide(PageAideContextuelle(*m_classeur)); };
    connect(m_liens, &TBarreLiens::AideDemandee, this, aide);
    new QShortcut(QKeySequence(Qt::Key_F1), this, aide);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this, [this] { OuvrirDossier(m_installation.Dossier()); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] { OuvrirFichier(m_installation.CheminIni()); });
}

void TFicheTarvolen::SuivreMisesAJour()
{
    const TServiceMiseAJour& service = m_services.MiseAJour;
    connect(m_avis, &TAvisMiseAJour::Clignote, this, &TFicheTarvolen::ActualiserTitre);
    connect(m_avis, &TAvisMiseAJour::Clique, this, [&service] { OuvrirAdresse(service.URLInstallateur()); });
    // Each finished check sets both parts: a version shows the notice and hides the site link, an
    // empty one does the reverse.
    connect(&service, &TServiceMiseAJour::Verifiee, this, [this, &service] {
        const QString& version = service.VersionDisponible();
        m_avis->Annoncer(version);
        m_liens->MontrerSite(version.isEmpty());
        // The balloon is for a hidden window, where the notice across the top cannot be seen.
        if (!version.isEmpty() && !isVisible())
            m_picone->ShowBalloonHint(Produit::Nom + u' ' + version, Texte(Msg::MiseAJourDisponible));
    });
}

void TFicheTarvolen::Presenter(bool cachee)
{
    if (!Produit::AdresseSite.isEmpty()) {
        // Asking for winId() creates the native window if there is none yet, so the system menu
        // can be extended before the first showing.
        auto* menu = new TMenuSysteme(winId(), this);
        SuivreLangue(menu, [menu] { menu->DefinirLienSite(Texte(Msg::SiteWeb)); });
        connect(menu, &TMenuSysteme::SiteDemande, this, [] { OuvrirAdresse(Produit::AdresseSite); });
    }

    // The icon comes first, so that a start in the notification area leaves a way to open the
    // window.
    m_picone->DefinirVisible(true);
    if (cachee)
        m_picone->CacherApplication();
    else
        MontrerApplication();
}

void TFicheTarvolen::MontrerApplication()
{
    m_picone->MontrerApplication();
    NoterCachee(false);
}

void TFicheTarvolen::Retirer()
{
    // A running timer means that the last move has not been noted. A window dragged 100 ms before
    // the end would otherwise come back at its former place.
    if (m_geometrieStable.isActive()) NoterGeometrie();
    m_picone->DefinirVisible(false);
    hide();
}

void TFicheTarvolen::Quitter()
{
    if (PoserQuestionOperationLongues()) emit FinDemandee({});
}

// Each move, resize or state change restarts the timer, so NoterGeometrie runs only after the last
// of a series. The base class still receives every event.
bool TFicheTarvolen::event(QEvent* evenement)
{
    const QEvent::Type genre = evenement->type();
    // Holding the frame on the screen starts with each showing and ends when NoterGeometrie runs.
    if (genre == QEvent::Show) m_cadreATenir = true;
    if (genre == QEvent::Move || genre == QEvent::Resize || genre == QEvent::WindowStateChange) {
        if (m_cadreATenir) TenirSurEcran();
        m_geometrieStable.start();
    }
    if (genre == QEvent::WindowStateChange) NoterEtat();
    return QWidget::event(evenement);
}

// Only the window title goes blank with the notice; the icon's hint and the short title keep their
// text.
void TFicheTarvolen::ActualiserTitre()
{
    const TServiceOptions& options = m_services.Options;
    setWindowTitle(m_avis->Eteint() ? u" "_s : options.Titre());
    setWindowIconText(options.TitreCourt());
    m_picone->DefinirHint(options.Titre());
}

// Chooses the frames from the operations running at each beat. A recording alone alternates images
// 0 and 1; a podcast or download gives 0, 2, 4, 5, or 0, 3, 4, 6 with a recording as well. With
// none of these the list is empty. Indexes must stay below ImagesIcone.
void TFicheTarvolen::AnimerIcone()
{
    const TOperationsLongues operations = m_services.Horloge.OperationsLonguesEnCours();
    const bool enregistre = operations.testFlag(OperationLongue::Enregistrement);
    if (operations.testAnyFlags(OperationLongue::Podcast | OperationLongue::Telechargement))
        m_picone->Animer(enregistre ? QList{0, 3, 4, 6} : QList{0, 2, 4, 5});
    else
        m_picone->Animer(enregistre ? QList{0, 1} : QList<int>{});
}

// Undoes a maximised size noted too early. Say 800x600 is noted, the window grows to 1920x1040 and
// holds for 400 ms, so that size is noted too; when the maximised state is then announced, the
// current geometry equals the noted one and 800x600 is put back. If they differ, the maximised
// size was never noted and nothing needs undoing.
void TFicheTarvolen::NoterEtat()
{
    const Qt::WindowStates etat = windowState();
    if (!(etat & Qt::WindowMinimized) && (etat & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        m_geometrieNotee == QRect(pos(), size()))
        Noter(m_geometrieAvant);
}

void TFicheTarvolen::NoterGeometrie()
{
    // Retirer calls this directly, so the timer may still be running.
    m_geometrieStable.stop();
    // From now on the user may drag the window partly off the screen without its being pulled
    // back.
    m_cadreATenir = false;
    // Only the normal geometry is kept; a minimised or full-screen one would be useless at the
    // next start.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect geometrie(pos(), size());
    // Without this return, settling twice at the same place would overwrite the earlier geometry
    // that NoterEtat may need.
    if (geometrie == m_geometrieNotee) return;
    m_geometrieAvant = m_geometrieNotee;
    Noter(geometrie);
}

void TFicheTarvolen::TenirSurEcran()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect zone = screen()->availableGeometry();
    const QRect cadre = frameGeometry();
    if (zone.contains(cadre)) return;
    // The frame comes around the size that was asked for.
    const QSize bords = cadre.size() - size();
    // With a 1280x720 zone and borders of 16x39, a 1300x700 window becomes 1264x681. The minimum
    // size is applied last and so wins on a screen too small for it.
    const QSize taille = size().boundedTo(zone.size() - bords).expandedTo(minimumSize());
    const QSize total = taille + bords;
    resize(taille);
    // The outer maximum wins when the frame is larger than the zone, which keeps the left and top
    // edges in view. Left plus width is used because QRect's right() lies one pixel short of it.
    move(std::max(zone.left(), std::min(cadre.left(), zone.left() + zone.width() - total.width())),
         std::max(zone.top(), std::min(cadre.top(), zone.top() + zone.height() - total.height())));
}

// Leaves m_geometrieAvant alone; the callers decide what counts as the earlier geometry.
void TFicheTarvolen::Noter(const QRect& geometrie)
{
    m_geometrieNotee = geometrie;
    m_reglages.Gauche.Definir(geometrie.x());
    m_reglages.Haut.Definir(geometrie.y());
    m_reglages.Largeur.Definir(geometrie.width());
    m_reglages.Hauteur.Definir(geometrie.height());
}

void TFicheTarvolen::NoterCachee(bool cachee)
{
    m_reglages.Cachee.Definir(cachee);
    // Saving is requested at once, without waiting for the program's end.
    m_services.Horloge.EnregistrerParametres();
}

bool TFicheTarvolen::PoserQuestionOperationLongues() const
{
    // The question is put only when an operation is running; otherwise the answer is true at once.
    return !m_services.Horloge.OperationsLonguesEnCours() || Confirmer(Texte(Msg::QuestionInterrompreOperations));
}

// Only EAdminRights is turned into an end request; any other exception passes through to the
// caller.
bool TFicheTarvolen::EcrireIni(const std::function<void()>& ecrire)
{
    try {
        ecrire();
        return true;
    } catch (const EAdminRights& erreur) {
        emit FinDemandee({TFinalization::TMode::EcritureImpossible, MessageDe(erreur)});
        return false;
    }
}
