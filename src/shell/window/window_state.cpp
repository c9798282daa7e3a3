/*
 * Works out where the window opens, restores the tabs and finds the help page for what is in view.
 * MemoriserOnglets declares its settings, loads them, applies them, and leaves connections behind
 * that note later changes. Tab order is stored as design positions, while the page in view is
 * stored as a current position, so the order must be restored first.
 */
#include "shell/window/window_state.h"

#include "shell/options/options.h"

#include <QSet>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int MargeVisible = 5;

// Inner pages come after their tab, and the last page that is in view gives the topic.
constexpr std::pair<const char*, const char*> SujetsAide[] = {
    {"PageTitrage", "titrage-titrage"},
    {"PageEmissions", "titrage-emissions"},
    {"PageSource", "titrage-sources"},
    {"PageModeTitrage", "titrage-mode"},
    {"PageRetitrage", "titrage-filtres"},
    {"PageServeursDiffusion", "titrage-diffusion"},
    {"PageDiffusion", "diffusion-diffusion"},
    {"PagePlaylist", "diffusion-playlist"},
    {"PageIntroTiming", "diffusion-introtiming"},
    {"PageHistorique", "diffusion-historique"},
    {"PageRapports", "diffusion-rapports"},
    {"PageImportExport", "diffusion-importexport"},
    {"PageAudience", "audience-audience"},
    {"PageGraphiques", "audience-graphiques"},
    {"PageStatistiques", "audience-statistiques"},
    {"PageServeurs", "audience-serveurs"},
    {"PageEnregistrementPodcast", "enregistrement-enregistrement"},
    {"PageEnregistrement", "enregistrement-configuration"},
    {"PagePodcast", "enregistrement-podcasting"},
    {"PageInformations", "enregistrement-journal"},
    {"PageTelechargements", "telechargements"},
    {"PagePublicites", "publicites-publicites"},
    {"PagePubConfiguration", "publicites-configuration"},
    {"PagePubCampagnes", "publicites-campagnes"},
    {"PagePubHistorique", "publicites-historique"},
    {"PagePubProgrammation", "publicites-programmation"},
    {"PagePubRapports", "publicites-rapports"},
    {"PageOverlapping", "crossfading"},
    {"PageCron", "tachecron"},
    {"PageBaseDeDonnees", "base"},
    {"PageOptions", "parametrage"},
    {"PageRDS", "rds"},
};

// Places one axis. On a 1920-pixel zone starting at 0, a window 800 wide is centred at 560 if
// nothing was stored; otherwise its position is held between -795 and 1915, which leaves five
// pixels in view.
int Placer(const TReglageEntier& position, int debut, int etendue, int taille)
{
    if (!position.EtaitStocke()) return debut + (etendue - taille) / 2;
    return std::clamp(position.Valeur(), debut - taille + MargeVisible, debut + etendue - MargeVisible);
}

void RestaurerOrdre(TClasseur& principal, const std::vector<TReglageEntier*>& ordre)
{
    // A tab is known by its design position.
    QList<QWidget*> pages;
    for (int position = 0; position < principal.count(); ++position)
        pages << principal.widget(position);

    // Fills the places from left to right: with tabs A, B, C and stored values 2, 0, 1, the result
    // is C, A, B. An out-of-range value finds no page, gives -1, and falls back to the tab at 0.
    for (int position = 0; position < principal.count(); ++position)
        principal.tabBar()->moveTab(std::max(principal.indexOf(pages.value(ordre[position]->Valeur())), 0), position);

    // The closure outlives this function and so keeps its own copies of both lists. It counts on
    // the number of tabs staying the same.
    const auto noter = [&principal, ordre, pages] {
        for (int position = 0; position < principal.count(); ++position)
            ordre[position]->Definir(static_cast<int>(pages.indexOf(principal.widget(position))));
    };
    // Writing the order back replaces duplicate or out-of-range values with a valid order. The
    // signal is connected only afterwards, because noting during the moves would overwrite values
    // still to be read.
    noter();
    QObject::connect(principal.tabBar(), &QTabBar::tabMoved, &principal, noter);
}

// The tabs may have been dragged: the first one is not always in view.
int PremierOngletVisible(const TClasseur& classeur)
{
    for (int position = 0; position < classeur.count(); ++position)
        if (classeur.isTabVisible(position)) return position;
    return 0;
}

void RestaurerPage(TClasseur* classeur, TReglageEntier* active)
{
    // The control must hold at least one page, or the upper bound would fall below the lower one;
    // MemoriserOnglets skips empty ones.
    const int page = std::clamp(active->Valeur(), 0, classeur->count() - 1);
    classeur->setCurrentIndex(classeur->isTabVisible(page) ? page : PremierOngletVisible(*classeur));

    const auto noter = [barre = classeur->tabBar(), active] { active->Definir(barre->currentIndex()); };
    noter();
    QObject::connect(classeur->tabBar(), &QTabBar::currentChanged, active, noter);
    // A dragged tab changes position, so the stored page is noted again then too.
    QObject::connect(classeur->tabBar(), &QTabBar::tabMoved, active, noter);
}

} // namespace

QRect GeometrieFenetre(const TReglagesFenetre& reglages, const QRect& zone)
{
    // The minimum is applied last: a zone 500 wide still gives a window of 600.
    const int largeur = std::max(std::min(reglages.Largeur.Valeur(), zone.width()), LargeurMinimale);
    const int hauteur = std::clamp(reglages.Hauteur.Valeur(), 0, zone.height());
    return {Placer(reglages.Gauche, zone.left(), zone.width(), largeur),
            Placer(reglages.Haut, zone.top(), zone.height(), hauteur), largeur, hauteur};
}

void MemoriserOnglets(TClasseur& principal, TServiceOptions& options)
{
    std::vector<TReglageEntier*> ordre;
    ordre.reserve(principal.count());
    // Each default is the tab's own position, which gives the design order on a first start.
    for (int position = 0; position < principal.count(); ++position)
        ordre.push_back(&options.DeclarerOnglet(u"Classeur onglet %1"_s.arg(position), position));

    std::vector<std::pair<TClasseur*, TReglageEntier*>> pagesActives;
    QSet<QString> noms;
    for (TClasseur* classeur : principal.findChildren<TClasseur*>() + QList{&principal}) {
        // The object name forms the setting's key, so a second control of the same name would
        // share its setting and is passed over.
        if (classeur->count() == 0 || noms.contains(classeur->objectName())) continue;
        noms << classeur->objectName();
        pagesActives.emplace_back(classeur, &options.DeclarerOnglet(u"Page "_s + classeur->objectName(), 0));
    }

    options.ChargerOnglets();
    RestaurerOrdre(principal, ordre);
    for (const auto& [classeur, active] : pagesActives)
        RestaurerPage(classeur, active);
}

// Visibility is judged relative to the page control, so a hidden window gives the same answer.
// With PageTitrage and PageEmissions both in view, the later entry wins and gives
// presentation-titrage-emissions.htm; with no match the general page stays.
QString PageAideContextuelle(const TClasseur& principal)
{
    QString page = u"Tarvolen.htm"_s;
    for (const auto& [nom, sujet] : SujetsAide)
        for (const QWidget* candidate : principal.findChildren<QWidget*>(QLatin1StringView(nom)))
            if (candidate->isVisibleTo(&principal)) page = u"presentation-%1.htm"_s.arg(QLatin1StringView(sujet));
    return page;
}
