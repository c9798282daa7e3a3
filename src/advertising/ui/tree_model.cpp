/*
 * Presents a tree of breaks to Qt's views without copying its nodes. An index carries a pointer to
 * its node, and rows and parents are worked out from the node's parent and its place among the
 * children. Moving nodes in memory would break the indexes, so Definir replaces the whole tree
 * inside a model reset.
 */
#include "advertising/ui/tree_model.h"

#include "components/look/look.h"
#include "core/language/texts.h"
#include "core/time/dates.h"

namespace {

const char* Image(const TPublicitePlanningItem& noeud)
{
    using enum TGenreNoeud;
    // Tested first, so a missed node shows the warning whatever its kind.
    if (noeud.EstManque()) return "warning";
    switch (noeud.Etat) {
    case Spot: return noeud.Annonceur.isEmpty() ? "ad_promo" : "ad_spot";
    case Logo: return "ad_logo";
    case JingleIntro: return "ad_intro";
    case JingleFin: return "ad_outro";
    case Jour:
    case EcranProgramme: return noeud.Erreur ? "ad_plan_warning" : "ad_plan";
    default: return "warning";
    }
}

} // namespace

TModeleEcrans::TModeleEcrans(int colonnes, QObject* parent) : QAbstractItemModel(parent), m_colonnes(colonnes)
{
    Definir(nullptr);
}

void TModeleEcrans::Definir(TArbrePublicites arbre)
{
    beginResetModel();
    // An empty root stands in for a null tree, so Noeud can dereference `m_arbre` without a test.
    m_arbre = arbre ? std::move(arbre) : std::make_shared<TPublicitePlanningItem>();
    endResetModel();
}

const TPublicitePlanningItem& TModeleEcrans::Noeud(const QModelIndex& index) const
{
    return index.isValid() ? *static_cast<const TPublicitePlanningItem*>(index.constInternalPointer()) : *m_arbre;
}

QModelIndex TModeleEcrans::IndexDe(const TPublicitePlanningItem& noeud) const
{
    // Siblings are contiguous, so the distance to the first one is the row: the third child gives
    // 2. The root has no parent and gets the invalid index.
    return noeud.Parent ? createIndex(static_cast<int>(&noeud - noeud.Parent->Enfants.data()), 0, &noeud)
                        : QModelIndex{};
}

QModelIndex TModeleEcrans::index(int ligne, int colonne, const QModelIndex& parent) const
{
    // hasIndex checks the bounds before `Enfants` is accessed.
    return hasIndex(ligne, colonne, parent) ? createIndex(ligne, colonne, &Noeud(parent).Enfants[ligne])
                                            : QModelIndex{};
}

QModelIndex TModeleEcrans::parent(const QModelIndex& index) const
{
    return index.isValid() ? IndexDe(*Noeud(index).Parent) : QModelIndex{};
}

int TModeleEcrans::rowCount(const QModelIndex& parent) const
{
    // Only the first column has children, as Qt's tree views expect.
    return parent.column() > 0 ? 0 : static_cast<int>(Noeud(parent).Enfants.size());
}

int TModeleEcrans::columnCount(const QModelIndex&) const
{
    return m_colonnes;
}

QVariant TModeleEcrans::data(const QModelIndex& index, int role) const
{
    const TPublicitePlanningItem& noeud = Noeud(index);
    if (index.column() > 0) return role == Qt::DisplayRole ? noeud.LibelleAuditeurs() : QVariant{};

    if (role == Qt::DisplayRole) return noeud.Libelle(Maintenant());
    // The history has icons on its spots alone, the plan on all its nodes.
    if (role == Qt::DecorationRole && (!EstHistorique() || noeud.Etat == TGenreNoeud::Spot)) return Icone(Image(noeud));
    if (role == Qt::ToolTipRole && !EstHistorique() && noeud.TimeStamp_Ecriture)
        return FormaterTexteDate(*noeud.TimeStamp_Ecriture, Texte(Msg::ModelePlanningGenere));
    return {};
}

QVariant TModeleEcrans::headerData(int section, Qt::Orientation, int role) const
{
    return role == Qt::DisplayRole ? Texte(section == 0 ? Msg::DetailsChronologiques : Msg::Auditeurs) : QVariant{};
}
