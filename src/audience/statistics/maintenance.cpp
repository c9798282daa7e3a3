/*
 * Turns a maintenance job into SQL on the stored polls or on the uptime counters of the servers.
 * Explication words the scope, TrouveDesDonnees looks for a first match, and Executer does the
 * work. The uptime reset leaves both queries early by a short path of its own, while the deletions
 * share one condition and are cut into ranges of rowid.
 */
#include "audience/statistics/maintenance.h"

#include "audience/monitoring/server.h"
#include "core/language/texts.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;
using enum OperationAudience;

namespace {

constexpr qint64 LignesParTranche = 4000;

// The text added to ConditionSelection brings no parameter of its own, so places ?1 to ?3 remain
// those of the selection and a caller can number its own from ?4.
QString ConditionDe(OperationAudience operation)
{
    if (operation == PurgerIncidents)
        return ConditionSelection + u" AND etat <> %1"_s.arg(static_cast<int>(EtatServeurSuivi::EnLigne));
    // The table decides what is obsolete: the list in memory is empty when it has failed to load.
    if (operation == SupprimerObsoletes)
        return ConditionSelection + u" AND serveur_id NOT IN (SELECT id FROM serveurs)"_s;
    return ConditionSelection;
}

// Null makes the ?3 test true for every row. The id of a server that still exists would contradict
// the NOT IN test and leave nothing to delete.
std::optional<int> ServeurVise(const TMaintenanceAudience& maintenance)
{
    return maintenance.Operation == SupprimerObsoletes ? std::nullopt : maintenance.Selection.IDServeur;
}

Msg MessagePortee(const TMaintenanceAudience& maintenance)
{
    const bool toutePeriode = maintenance.Operation == ReinitialiserUptime || maintenance.Selection.ToutePeriode();
    if (maintenance.Operation == SupprimerObsoletes) return toutePeriode ? Msg::PorteeToutePeriode : Msg::PorteePeriode;
    if (maintenance.Selection.IDServeur) return toutePeriode ? Msg::PorteeUnServeur : Msg::PorteeUnServeurPeriode;
    return toutePeriode ? Msg::PorteeTousServeurs : Msg::PorteeTousServeursPeriode;
}

} // namespace

QString TMaintenanceAudience::Explication() const
{
    QString texte = Texte(MessagePortee(*this));
    if (!Selection.ToutePeriode()) {
        const TFormatDate format{.Heure = u"(hh:mm)"_s};
        texte.replace(u'§', FormaterDate(Selection.Fin, format)).replace(u'$', FormaterDate(Selection.Debut, format));
    }
    // Last, since a name may hold the other marks.
    return texte.replace(u'%', Selection.NomServeur);
}

bool TMaintenanceAudience::TrouveDesDonnees(TSqliteBase& base) const
{
    // Only the presence of a row counts, so LIMIT 1 ends the search at the first one.
    if (Operation == ReinitialiserUptime) return base.Entier(u"SELECT 1 FROM serveurs LIMIT 1"_s).has_value();
    return base
        .Entier(u"SELECT 1 FROM statistiques WHERE %1 LIMIT 1"_s.arg(ConditionDe(Operation)), Selection.Debut,
                Selection.Fin, ServeurVise(*this))
        .has_value();
}

void TMaintenanceAudience::Executer(TSqliteBase& base, const TContexteFil& fil) const
{
    if (Operation == ReinitialiserUptime) {
        // A null id turns the test into id = id, which resets every server.
        base.Execute(u"UPDATE serveurs SET tests = 0, tests_ok = 0 WHERE id = IFNULL(?, id)"_s, Selection.IDServeur);
        return;
    }

    // Rows stored from now on lie beyond these bounds, and stay.
    const auto [premiere, derniere] = [&] {
        // An aggregate gives one row even when no date matches, so one Step is enough. Leaving the
        // lambda ends this read before the first deletion.
        const auto lecture = base.OuvrirLecture(fil.Arret());
        auto bornes = lecture->Prepare(u"SELECT MIN(rowid), MAX(rowid) FROM statistiques WHERE date BETWEEN ? AND ?"_s,
                                       Selection.Debut, Selection.Fin);
        bornes.Step();
        return std::pair(bornes.Column_Int64(0), bornes.Column_Int64(1));
    }();

    // NOT INDEXED keeps SQLite from choosing an index on another column, so the rowid range bounds
    // the work of each batch.
    auto suppression = base.Prepare(
        u"DELETE FROM statistiques NOT INDEXED WHERE %1 AND rowid BETWEEN ?4 AND ?5"_s.arg(ConditionDe(Operation)));
    // Rows 1 to 10000 go as 1–4000, 4001–8000 and 8001–10000. The ranges count rowids, not
    // matches, so a batch may delete nothing.
    for (qint64 ligne = premiere; ligne <= derniere; ligne += LignesParTranche) {
        fil.ControlerArret();
        suppression.Executer(Selection.Debut, Selection.Fin, ServeurVise(*this), ligne,
                             std::min(ligne + LignesParTranche - 1, derniere));
    }
}
