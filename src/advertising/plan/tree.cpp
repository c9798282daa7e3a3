/*
 * Builds the tree of days, breaks and spots from the table of the spots, and turns it into labels
 * and exported text. Construire makes the days, LireEcrans fills each from sorted rows, and
 * Habiller adds jingles and logos to a plan. Relier comes last: it sets raw pointers to the
 * parents, so no list of children may change afterwards, and it carries errors up to the root.
 * Labels and export rely on those pointers.
 */
#include "advertising/plan/tree.h"

#include "advertising/plan/day_plan.h"
#include "core/database/database.h"
#include "core/language/punctuation.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace std::chrono;
using enum TGenreNoeud;

namespace {

using TNoeud = TPublicitePlanningItem;

// These follow the order of the columns in Selection, with the two names supplied by NomsActuels
// or NomsStockes; a change to one needs the other.
enum TColonne { cDate, cEcriture, cRang, cCampagne, cAuditeurs, cErreur, cNomCampagne, cNomAnnonceur };

// %1 brings the names and the FROM clause, %2 a further condition. LireEcrans depends on the
// sorting, which keeps the rows of a break together with the header row first.
const QString Selection = u"SELECT date, date_entree, rang, id_campagne, auditeurs, erreur, %1 "
                          "WHERE date BETWEEN ? AND ? AND %2 ORDER BY date, rang"_s;
const QString NomsActuels = u"C.nom, A.nom FROM pub_diffusions LEFT JOIN pub_campagnes AS C ON C.id = id_campagne "
                            "LEFT JOIN pub_annonceurs AS A ON A.id = id_annonceur"_s;
// Taken from the row itself, so that history does not depend on the campaign still being there.
const QString NomsStockes = u"nom_campagne, nom_annonceur FROM pub_diffusions"_s;

TNoeud& Ajouter(TNoeud& parent, TGenreNoeud genre)
{
    // The reference holds only until the parent gets another child.
    return parent.Enfants.emplace_back(TNoeud{genre, parent.TimeStamp});
}

void AjouterAvertissements(TNoeud& ecran, TNoeud* spot, int erreur)
{
    // On a spot's row any value but 0 means a missed quantity; the bits are told apart only on the
    // header row.
    if (spot && erreur != 0) Ajouter(*spot, QuantiteManquee).Erreur = true;
    if (spot) return;
    if (erreur & apAutopromosManquantes) Ajouter(ecran, AutopromosManquantes).Erreur = true;
    if (erreur & apEcranReduit) Ajouter(ecran, EcranReduit).Erreur = true;
}

void LireEcrans(TNoeud& jour, TSqliteRequete& ligne, TGenreNoeud genre)
{
    while (ligne.Step()) {
        const TDateTime date = ligne.Column_Date(cDate);
        // Rows at 08:15, 08:15 and 08:45 make breaks 1 and 2. The numbers count what was read, so
        // today's plan starts at 1 with the next break to come.
        if (jour.Enfants.empty() || jour.Enfants.back().TimeStamp != date) {
            jour.Enfants.push_back({genre, date, static_cast<int>(jour.Enfants.size()) + 1});
            jour.TimeStamp_Ecriture = ligne.Column_Date(cEcriture);
        }
        TNoeud& ecran = jour.Enfants.back();
        TNoeud* spot = ligne.Column_Int(cCampagne) > 0 ? &Ajouter(ecran, Spot) : nullptr;
        if (spot) {
            spot->Rang = ligne.Column_Int(cRang);
            spot->ID = ligne.Column_Int(cCampagne);
            spot->Auditeurs = ligne.Column_Int(cAuditeurs);
            spot->Campagne = ligne.Column_Str(cNomCampagne);
            spot->Annonceur = ligne.Column_Str(cNomAnnonceur);
            // The break takes the highest figure among its spots; EstManque tells from it whether
            // another spot of the break did air.
            ecran.Auditeurs = std::max(ecran.Auditeurs, spot->Auditeurs);
        }
        if (genre == EcranProgramme) AjouterAvertissements(ecran, spot, ligne.Column_Int(cErreur));
    }
}

/// Frames each break with its jingles, and gives a sound logo to the minutes that have no break.
void Habiller(TNoeud& jour, TDateTime debut, const QList<int>& minutesEcrans)
{
    for (TNoeud& ecran : jour.Enfants) {
        const auto premier = std::ranges::find(ecran.Enfants, Spot, &TNoeud::Etat);
        // The intro goes after the warnings, which the header row has put first. A break without a
        // spot gets none.
        if (premier != ecran.Enfants.end()) ecran.Enfants.insert(premier, TNoeud{JingleIntro, ecran.TimeStamp});
        Ajouter(ecran, JingleFin);
    }

    // Marks where the breaks end: the search below covers them alone, while the logos pile up
    // behind.
    const auto ecrans = std::ssize(jour.Enfants);
    for (TDateTime heure = jour.TimeStamp; heure <= FinJour(jour.TimeStamp); heure += 1h) {
        for (const int minute : minutesEcrans) {
            const TDateTime date = heure + minutes{minute};
            // With minutes 15 and 45 and a break at 08:15, that hour gets one logo, at 08:45. The
            // iterator is fetched anew each time, since push_back may move the nodes.
            const auto premier = jour.Enfants.begin();
            if (date >= debut && !std::ranges::binary_search(premier, premier + ecrans, date, {}, &TNoeud::TimeStamp))
                jour.Enfants.push_back({Logo, date});
        }
    }
    // Merges two sorted runs, which needs `minutesEcrans` in ascending order.
    std::ranges::inplace_merge(jour.Enfants, jour.Enfants.begin() + ecrans, {}, &TNoeud::TimeStamp);
}

/// For a finished tree, whose nodes no longer move.
void Relier(TNoeud& noeud)
{
    for (TNoeud& enfant : noeud.Enfants) {
        enfant.Parent = &noeud;
        Relier(enfant);
        noeud.Erreur = noeud.Erreur || enfant.Erreur;
    }
}

TArbrePublicites Construire(TDateTime premierJour, int nbJours, const std::function<void(TNoeud&)>& remplir)
{
    auto racine = std::make_shared<TNoeud>();
    // Days without rows stay in the tree. `remplir` must not keep its reference, since adding the
    // next day may move the nodes.
    for (int jour = 0; jour < nbJours; ++jour)
        remplir(racine->Enfants.emplace_back(TNoeud{Jour, DebutJour(premierJour) + days{jour}}));
    Relier(*racine);
    return racine;
}

QString Avertissement(Msg constat, Msg conseil, bool conseiller)
{
    return conseiller ? Texte(constat) + u'\n' + SujetEtCause(Texte(Msg::Conseil), Texte(conseil)) : Texte(constat);
}

class TExport
{
public:
    TExport(const TNoeudsPublicites& selection, TDateTime maintenant)
        : m_choisis(selection.begin(), selection.end()), m_maintenant(maintenant)
    {
        for (const TNoeud* noeud : selection) {
            // Takes in the node and its ancestors, so that EcrireEnfants can find the way down to
            // it.
            for (; noeud; noeud = noeud->Parent)
                m_chemins << noeud;
        }
    }

    void EcrireEnfants(const TNoeud& parent, int niveau, bool entier)
    {
        // Below a chosen node everything is written, elsewhere only the way to a chosen one.
        // Choosing a single spot writes its day, its break and the spot, with 0, 1 and 2 tabs,
        // then whatever hangs below the spot. The parent itself is not written, so the root never
        // appears.
        entier = entier || m_choisis.contains(&parent);
        for (const TNoeud& noeud : parent.Enfants) {
            if (!entier && !m_chemins.contains(&noeud)) continue;
            QString ligne = QString(niveau, u'\t') + Rogner(noeud.Libelle(m_maintenant).replace(u'\n', u' '));
            if (const QString auditeurs = noeud.LibelleAuditeurs(); !auditeurs.isEmpty())
                ligne += u"\t-\t"_s + SujetEtCause(Texte(Msg::Auditeurs), auditeurs);
            Lignes << ligne;
            EcrireEnfants(noeud, niveau + 1, entier);
        }
    }

    QStringList Lignes;

private:
    QSet<const TNoeud*> m_choisis;
    QSet<const TNoeud*> m_chemins;
    TDateTime m_maintenant;
};

} // namespace

bool TPublicitePlanningItem::EstManque() const
{
    // Parent is read only for a spot, which has one once Relier has run.
    return Etat == Spot && Auditeurs == AuditeursNonDiffuse && Parent->Etat == EcranDiffuse &&
           Parent->Auditeurs != AuditeursNonDiffuse;
}

QString TPublicitePlanningItem::Libelle(TDateTime maintenant) const
{
    const auto heure = [this] { return FormaterDuree(TimeStamp - DebutJour(TimeStamp), FormeDuree::Horloge); };
    // For today, EcranReduit and QuantiteManquee are stated without their advice.
    const bool apresAujourdhui = TimeStamp > FinJour(maintenant);
    switch (Etat) {
    case Racine: break;
    case Jour: return FormaterDate(TimeStamp, {.AvecJour = true});
    case EcranProgramme: return FormaterSansErreur(Texte(Msg::EcranProgramme), QString::number(Rang), heure());
    case EcranDiffuse: return FormaterSansErreur(Texte(Msg::EcranDiffuse), QString::number(Rang), heure());
    case Spot:
        return FormaterSansErreur(Texte(Msg::SpotNumero), QString::number(Rang)) + u' ' + Campagne +
               (Annonceur.isEmpty() ? QString{} : u" (%1)"_s.arg(Annonceur));
    case Logo: return FormaterSansErreur(Texte(Msg::LogoSonoreProgramme), heure());
    case JingleIntro: return Texte(Msg::JingleIntro);
    case JingleFin: return Texte(Msg::JingleFin);
    case EcranReduit: return Avertissement(Msg::EcranReduit, Msg::ConseilEcranReduit, apresAujourdhui);
    case AutopromosManquantes:
        return Avertissement(Msg::PasAssezAutopromotions, Msg::ConseilPasAssezAutopromotions, true);
    case QuantiteManquee: return Avertissement(Msg::TropDeDiffusions, Msg::ConseilTropDeDiffusions, apresAujourdhui);
    }
    return {};
}

QString TPublicitePlanningItem::LibelleAuditeurs() const
{
    // A spot that aired shows no figure of its own, since its break shows one.
    if (Etat != EcranDiffuse && !EstManque()) return {};
    if (Auditeurs >= 0) return QString::number(Auditeurs);
    return Texte(Auditeurs == AuditeursInconnus ? Msg::NonCommunique : Msg::ErreurInconnue);
}

TArbrePublicites LireArbrePlanning(TSqliteBase& base, TDateTime maintenant, int nbJours,
                                   const std::optional<QList<int>>& minutes)
{
    auto lignes = base.Prepare(Selection.arg(NomsActuels, u"auditeurs = -2"_s));
    return Construire(maintenant, nbJours + 1, [&](TNoeud& jour) {
        // Today starts one second from now and `nbJours` days follow it, the same reach as
        // HorizonPublicites.
        const TDateTime debut = std::max(jour.TimeStamp, maintenant + 1s);
        LireEcrans(jour, lignes.Lier(debut, FinJour(jour.TimeStamp)), EcranProgramme);
        if (minutes) Habiller(jour, debut, *minutes);
    });
}

TArbrePublicites LireArbreHistorique(TSqliteBase& base, TDateTime maintenant, TDateTime dernierJour, int nbJours)
{
    auto lignes = base.Prepare(Selection.arg(NomsStockes, u"1"_s));
    // Seven days up to the 10th start on the 4th. Stopping at `maintenant` keeps the plan to come
    // out of the history; a later day gets a range that ends before it starts, and stays empty.
    return Construire(dernierJour - days{nbJours - 1}, nbJours, [&](TNoeud& jour) {
        LireEcrans(jour, lignes.Lier(jour.TimeStamp, std::min(maintenant, FinJour(jour.TimeStamp))), EcranDiffuse);
    });
}

QString ExporterArbreTexte(const TPublicitePlanningItem& racine, const TNoeudsPublicites& selection,
                           TDateTime maintenant)
{
    TExport texte{selection, maintenant};
    texte.EcrireEnfants(racine, 0, false);
    return texte.Lignes.join(u"\r\n");
}
