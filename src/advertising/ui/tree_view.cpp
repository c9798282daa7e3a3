/*
 * Displays a tree of breaks and keeps the user's place when the tree is replaced. Afficher notes
 * the open, selected, current and topmost nodes as keys, swaps the tree in the model, then looks
 * for the same keys among the new nodes. Deletion is left to a callback and refreshing to a
 * signal, so the view does not alter the tree itself. Node pointers from Selection() are good only
 * while the tree they came from is held.
 */
#include "advertising/ui/tree_view.h"

#include "advertising/ui/tree_model.h"
#include "components/forms/editing.h"
#include "components/page.h"
#include "core/files/files.h"
#include "core/text/encoding.h"

#include <QContextMenuEvent>
#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace {

using TNoeud = TPublicitePlanningItem;

// Identifies a node across two trees, where its address would differ. The time is later fetched by
// its type, so no other part of the tuple may have that type.
auto CleDe(const TNoeud& noeud)
{
    return std::tuple{noeud.TimeStamp, noeud.Etat, noeud.ID};
}

/// Visits every node that can be opened. The leaves, which are most of the tree, are visited only in `ecrans`.
template <class TVisite>
void Parcourir(const TNoeud& parent, const std::set<TDateTime>& ecrans, const TVisite& visiter)
{
    // With `ecrans` empty, a break inside a day is visited but its spots are not, unless it is
    // marked with an error.
    for (const TNoeud& noeud : parent.Enfants) {
        visiter(noeud);
        if (noeud.Etat == TGenreNoeud::Jour || noeud.Erreur || ecrans.contains(noeud.TimeStamp))
            Parcourir(noeud, ecrans, visiter);
    }
}

} // namespace

TArbreEcrans::TArbreEcrans(const QString& nom, int colonnes)
    : m_modele(new TModeleEcrans(colonnes, this)), m_menu(new QMenu(this))
{
    setObjectName(nom);
    setModel(m_modele);
    setHeaderHidden(colonnes == 1);
    setSelectionMode(ExtendedSelection);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    // The first column takes the space that is left, and a second one keeps the width it is given.
    header()->setSectionResizeMode(0, QHeaderView::Stretch);

    // setModel creates a new selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TArbreEcrans::SelectionChangee);
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        const TNoeud& noeud = m_modele->Noeud(index);
        if (noeud.Etat == TGenreNoeud::Spot) emit CampagneDemandee(noeud.ID);
    });
    // Showing the same tree again resets the model, which makes the view ask for its labels in the
    // new language.
    SuivreLangue(this, [this] { Afficher(m_arbre); });
}

void TArbreEcrans::Afficher(const TArbrePublicites& arbre)
{
    // The state is carried across an empty spell, such as a calculation.
    if (m_arbre) MemoriserEtatArbre();
    m_arbre = arbre;
    m_modele->Definir(arbre);
    RestaurerEtatArbre();
    // A model reset clears the selection without a signal, so listeners are told here even if
    // nothing is selected any more.
    emit SelectionChangee();
}

void TArbreEcrans::MemoriserEtatArbre()
{
    const auto cle = [this](const QModelIndex& index) {
        return index.isValid() ? std::optional{CleDe(m_modele->Noeud(index))} : std::nullopt;
    };
    // Assigning a whole new state also empties the sets of open and selected nodes before they are
    // filled below. The node at the top left corner gives the scroll position.
    m_etat = {.Courant = cle(currentIndex()), .Premier = cle(indexAt({0, 0}))};
    Parcourir(*m_arbre, {}, [this](const TNoeud& noeud) {
        if (!noeud.Enfants.empty() && isExpanded(m_modele->IndexDe(noeud))) m_etat.Ouverts.insert(CleDe(noeud));
    });
    for (const TNoeud* noeud : Selection())
        m_etat.Choisis.insert(CleDe(*noeud));
}

void TArbreEcrans::RestaurerEtatArbre()
{
    // Times of the breaks the walk must enter. Without them, a selected spot would not be reached
    // and would lose its selection.
    std::set<TDateTime> ecrans;
    for (const TCleNoeud& cle : m_etat.Choisis)
        ecrans.insert(std::get<TDateTime>(cle));
    for (const auto& cle : {m_etat.Courant, m_etat.Premier}) {
        if (cle) ecrans.insert(std::get<TDateTime>(*cle));
    }

    QItemSelection choisis;
    QModelIndex courant;
    QModelIndex premier;
    // With a layout pending, opening a node only takes note of it.
    scheduleDelayedItemsLayout();
    Parcourir(m_modele->Noeud(), ecrans, [&](const TNoeud& noeud) {
        const TCleNoeud cle = CleDe(noeud);
        const QModelIndex index = m_modele->IndexDe(noeud);
        if (!noeud.Enfants.empty() && m_etat.Ouverts.contains(cle)) expand(index);
        // Covers the row up to its last column, as a click on the row would.
        if (m_etat.Choisis.contains(cle)) choisis.select(index, index.siblingAtColumn(m_modele->columnCount() - 1));
        // An empty key equals no node, so `courant` then stays invalid.
        if (cle == m_etat.Courant) courant = index;
        if (cle == m_etat.Premier) premier = index;
    });

    // Scrolling to the current node would open its ancestors.
    setAutoScroll(false);
    // NoUpdate moves the current node without touching the selection, which is restored separately
    // below.
    selectionModel()->setCurrentIndex(courant, QItemSelectionModel::NoUpdate);
    setAutoScroll(true);
    // Applied in one go, so that selectionChanged is not emitted for each node.
    selectionModel()->select(choisis, QItemSelectionModel::Select);
    // Comes last because the nodes opened above change where this one lies.
    if (premier.isValid()) scrollTo(premier, PositionAtTop);
}

TNoeudsPublicites TArbreEcrans::Selection() const
{
    TNoeudsPublicites noeuds;
    for (const QModelIndex& index : selectionModel()->selection().indexes()) {
        // The selection has an index for each column; keeping the first column avoids listing a
        // node twice.
        if (index.column() == 0) noeuds << &m_modele->Noeud(index);
    }
    // The selection follows the order of the user's clicks. Callers rely on tree order when they
    // take the first and last nodes.
    std::ranges::sort(noeuds, {}, [](const TNoeud* noeud) {
        return std::tuple{noeud->TimeStamp, noeud->Etat, noeud->Rang};
    });
    return noeuds;
}

bool TArbreEcrans::SelectionDe(TGenreNoeud genre) const
{
    const TNoeudsPublicites noeuds = Selection();
    // Two spots and a day count 2 against 3, so the answer is false. An empty selection is refused
    // explicitly, since 0 would equal 0.
    return !noeuds.isEmpty() && std::ranges::count(noeuds, genre, &TNoeud::Etat) == noeuds.size();
}

QAction* TArbreEcrans::AjouterSuppression(std::function<void(const TNoeudsPublicites&)> supprimer)
{
    QAction* action =
        AjouterAction(m_menu, "MenuItemPublicites_Supprimer", Msg::Supprimer, "delete", [this, supprimer] {
            // A break may replace the tree while the question is on screen.
            const TArbrePublicites arbre = m_arbre;
            const TNoeudsPublicites noeuds = Selection();
            if (noeuds.isEmpty() || !Confirmer(Texte(Msg::QuestionSupprimerSelectionPublicites))) return;
            // Done before the deletion, so that the neighbour is what the next Afficher remembers.
            // If the tree was replaced meanwhile, `noeuds` belong to the old one and have no place
            // in the model; the local `arbre` keeps them alive for `supprimer`.
            if (arbre == m_arbre) SelectionnerVoisin(noeuds);
            TenterEnregistrement([&] { supprimer(noeuds); });
        });
    action->setShortcut(QKeySequence::Delete);
    action->setShortcutContext(Qt::WidgetShortcut);
    addAction(action);
    return action;
}

void TArbreEcrans::SelectionnerVoisin(const TNoeudsPublicites& supprimes)
{
    // The nodes must be non-empty and in tree order. Days leave the selection as it is.
    if (supprimes.first()->Etat == TGenreNoeud::Jour) return;
    const QModelIndex dernier = m_modele->IndexDe(*supprimes.last());
    const QModelIndex suivant = dernier.siblingAtRow(dernier.row() + 1);
    // With rows 1 and 2 of four removed, row 3 is chosen. If the last row goes too, the choice
    // falls on the node shown above the first one removed, which may be the parent.
    setCurrentIndex(suivant.isValid() ? suivant : indexAbove(m_modele->IndexDe(*supprimes.first())));
}

void TArbreEcrans::AjouterExport()
{
    AjouterAction(m_menu, "MenuItemPublicites_Exporter", Msg::Exporter, "export", [this] { Exporter(false); });
}

QLayout* TArbreEcrans::CreerCommandes()
{
    // objectName() returns a copy, so the append does not rename the tree.
    const auto nom = [this](QStringView suffixe) { return objectName().append(suffixe); };
    return EnLigne({
        CreerBoutonIcone(nom(u"_Expand"), "expand", {}, [this] { expandAll(); }),
        CreerBoutonIcone(nom(u"_Collapse"), "collapse", {}, [this] { collapseAll(); }),
        CreerBouton(nom(u"_Exporter"), Msg::ToutExporter, "export", [this] { Exporter(true); }),
    });
}

void TArbreEcrans::Exporter(bool tout)
{
    const QString fichier = ChoisirFichierAEnregistrer(this, {.Filtres = {{Msg::FiltreFichierTexte, u"*.txt"_s}}});
    if (fichier.isEmpty()) return;
    const TNoeud& racine = m_modele->Noeud();
    // The root alone stands for the whole tree. The selection is read after the file dialogue has
    // closed, so its nodes belong to the tree shown by then.
    const QString texte = ExporterArbreTexte(racine, tout ? TNoeudsPublicites{&racine} : Selection(), Maintenant());
    TenterEnregistrement([&] { EcrireFichier(fichier, VersAnsi(texte)); });
}

void TArbreEcrans::contextMenuEvent(QContextMenuEvent* evenement)
{
    // The menu's actions work on selected nodes, so it does not open without any.
    if (selectionModel()->hasSelection()) m_menu->popup(evenement->globalPos());
}

void TArbreEcrans::keyPressEvent(QKeyEvent* evenement)
{
    // F5 is not passed on; other keys keep the navigation of QTreeView.
    if (evenement->key() == Qt::Key_F5)
        emit ActualisationDemandee();
    else
        QTreeView::keyPressEvent(evenement);
}
