#include "audience/monitoring/poll_store.h"

#include "core/database/configuration.h"
#include "core/text/text.h"

using namespace Qt::StringLiterals;

QHash<int, double> EnregistrerReleve(TSqliteBase& base, const TReleveAudience& releve)
{
    TLot lot{base};
    // Rows of one date are one poll: two polls within a second would double the audience. Only the last rows written
    // can be such a poll: when the clock goes back, the poll of the same reading an hour before stays.
    base.Execute(u"DELETE FROM statistiques WHERE date = ?1 AND rowid > IFNULL((SELECT rowid FROM statistiques "
                 "NOT INDEXED WHERE date <> ?1 ORDER BY rowid DESC LIMIT 1), 0)"_s,
                 releve.Date);
    for (const auto& [id, mesure] : releve.Mesures) {
        base.Execute(u"INSERT INTO statistiques (date, serveur_id, etat, auditeurs) VALUES (?, ?, ?, ?)"_s, releve.Date,
                     id, mesure.Etat, mesure.Auditeurs);
        base.Execute(u"UPDATE serveurs SET bitrate = ?, moyenne = ?, slots = ?, tests = tests + 1, "
                     "tests_ok = tests_ok + ? WHERE id = ?"_s,
                     mesure.Bitrate, mesure.Moyenne.value_or(-1), mesure.Capacite.value_or(-1),
                     mesure.Etat == EtatServeurSuivi::EnLigne ? 1 : 0, id);
    }
    if (releve.Total > LireConfigurationInt64(base, u"record_auditeurs"_s, 0)) {
        EcrireConfigurationEntier(base, u"record_auditeurs"_s, releve.Total);
        EcrireConfigurationEntier(base, u"record_date"_s, DateVersUnix(releve.Date));
    }

    QHash<int, double> upTimes;
    for (auto ligne = base.Prepare(u"SELECT id, tests_ok * 10000.0 / tests FROM serveurs WHERE tests <> 0"_s);
         ligne.Step();)
        upTimes[ligne.Column_Int(0)] = static_cast<double>(Arrondir(ligne.Column_Double(1))) / 100;
    lot.Valider();
    return upTimes;
}
