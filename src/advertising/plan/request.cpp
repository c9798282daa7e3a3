/*
 * Keeps the periods of a request in order and stores the request as the one row of its table.
 * BornerHoraire fits a period to the days that can be planned, FusionnerHoraire adds it to a
 * sorted list without overlaps, and the list goes to and from text for the database.
 */
#include "advertising/plan/request.h"

#include "core/database/database.h"
#include "core/text/text.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;
using namespace std::chrono;

TDateTime HorizonPublicites(TDateTime maintenant, int nbJours)
{
    return FinJour(maintenant + days{nbJours});
}

THoraire BornerHoraire(THoraire horaire, TDateTime maintenant, int nbJours)
{
    // At 10:15:30, a period for today starts at 10:16:00 and one for tomorrow at 00:00.
    const TDateTime prochaineMinute = floor<minutes>(maintenant) + 1min;
    return {std::max(DebutJour(horaire.Debut), prochaineMinute),
            std::min(FinJour(horaire.Fin), HorizonPublicites(maintenant, nbJours))};
}

bool FusionnerHoraire(THoraires& horaires, THoraire horaire)
{
    if (horaire.Fin < horaire.Debut) return false;

    const THoraires anciens = horaires;
    THoraire reunion = horaire;
    std::erase_if(horaires, [&](const THoraire& autre) {
        // Testing against `horaire` alone is enough, since the periods already listed do not
        // overlap each other. Adding 150-350 to 100-200 and 300-400 leaves 100-400.
        if (!PeriodesChevauchent(horaire.Debut, horaire.Fin, autre.Debut, autre.Fin)) return false;
        reunion = {std::min(reunion.Debut, autre.Debut), std::max(reunion.Fin, autre.Fin)};
        return true;
    });
    horaires.insert(std::ranges::lower_bound(horaires, reunion.Debut, {}, &THoraire::Debut), reunion);
    // Adding 120-180 to 100-200 rebuilds the same list, hence false.
    return horaires != anciens;
}

QString HorairesVersTexte(const THoraires& horaires)
{
    QString texte;
    for (const THoraire& horaire : horaires)
        texte += u"%1*%2|"_s.arg(DateVersUnix(horaire.Debut)).arg(DateVersUnix(horaire.Fin));
    return texte;
}

THoraires TexteVersHoraires(const QString& texte)
{
    constexpr qint64 Illisible = -3;

    QStringList groupes = texte.split(u'|');
    // Each group ends with a bar, so the last piece is either empty or a group cut short, which
    // must not be taken for a whole one.
    groupes.removeLast();
    THoraires horaires;
    for (const QString& groupe : std::as_const(groupes)) {
        const qint64 debut = LireEntier(groupe.section(u'*', 0, 0)).value_or(Illisible);
        // An end that does not read becomes lower than any start let through, so `fin < debut`
        // catches it.
        const qint64 fin = LireEntier(groupe.section(u'*', 1)).value_or(Illisible);
        if (debut <= Illisible || fin < debut) break;
        horaires.push_back({UnixVersDate(debut), UnixVersDate(fin)});
    }
    return horaires;
}

std::optional<TProgrammationPublicites> LireRequetePublicites(TSqliteBase& base)
{
    auto ligne = base.Prepare(u"SELECT date, jours, horaires FROM pub_requete"_s);
    if (!ligne.Step()) return std::nullopt;
    TProgrammationPublicites requete{ligne.Column_Date(0), ligne.Column_Int(1), TexteVersHoraires(ligne.Column_Str(2))};
    if (requete.Horaires.empty()) return std::nullopt;
    return requete;
}

void EnregistrerRequetePublicites(TSqliteBase& base, const TProgrammationPublicites& requete)
{
    // One lot for both statements, so that a failed insertion does not lose the request stored
    // before.
    TLot lot{base};
    EffacerRequetePublicites(base);
    base.Execute(u"INSERT INTO pub_requete (date, jours, horaires) VALUES (?, ?, ?)"_s, requete.Date,
                 requete.JoursSemaine, HorairesVersTexte(requete.Horaires));
    lot.Valider();
}

void EffacerRequetePublicites(TSqliteBase& base)
{
    base.Execute(u"DELETE FROM pub_requete"_s);
}
