#include "library/exchange/exchange_file.h"

#include "core/database/schema.h"
#include "core/files/files.h"
#include "core/language/punctuation.h"
#include "core/time/clock_changes.h"
#include "core/time/dates.h"
#include "library/exchange/history_splice.h"
#include "library/titles/title_row.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

struct TExtremite
{
    TDateTime Date;
    qint64 Instant;
    QString Texte;
};

TExtremite DecrireExtremite(TSqliteBase& base, const TLigneHistorique& passage)
{
    auto ligne = base.Prepare(u"SELECT T.titre, A.artiste FROM diffusion_playlist_titres AS T"
                              " LEFT JOIN diffusion_playlist_artistes AS A ON A.id = T.artiste_id WHERE T.id = ?"_s,
                              passage.Titre);
    ligne.Step();
    QString texte = u" - "_s + SujetEtCause(FormaterDate(passage.Date, {.Heure = u"hh:mm:ss"_s, .AvecJour = true}),
                                            ligne.Column_Str(0));
    if (const QString artiste = ligne.Column_Str(1); artiste != ArtisteInconnu) texte += u" - "_s + artiste;
    return TExtremite{passage.Date, passage.Instant, texte};
}

/// The readings that the plays of a period can carry: a bound in the hour that the clock repeats takes in that whole
/// hour, since the period holds the second pass's readings before its start and the first pass's after its end.
std::pair<TDateTime, TDateTime> LecturesDeLaPeriode(TDateTime debut, TDateTime fin)
{
    const auto recul = [](TDateTime date) -> std::optional<TChangementHeure> {
        if (date == TDateTime::min() || date == TDateTime::max() || !InstantsDe(date).Second) return std::nullopt;
        for (const TChangementHeure& changement : ChangementsHeure(date, date))
            if (changement.Recul()) return changement;
        return std::nullopt;
    };
    if (const auto changement = recul(debut)) debut = changement->ApresChangement;
    if (const auto changement = recul(fin)) fin = changement->AvantChangement - std::chrono::seconds{1};
    return {debut, fin};
}

/// The first or the last play of the period as it aired. The index of dates finds the play with the earliest or the
/// latest date; the rows around it tell whether the clock, going back, aired another before or after it.
std::optional<TLigneHistorique> LireExtremite(TSqliteBase& base, const TDemandeEchange& demande, bool premier)
{
    const auto [depuis, jusqua] = LecturesDeLaPeriode(demande.Debut, demande.Fin);
    const auto proche =
        base.Entier(u"SELECT date FROM diffusion_historique WHERE +titre_id > 0 AND date BETWEEN ? AND ?"
                    " ORDER BY date %1 LIMIT 1"_s.arg(premier ? u"ASC"_s : u"DESC"_s),
                    depuis, jusqua);
    if (!proche) return std::nullopt;

    const auto [debut, fin] = demande.PeriodeReelle();
    std::optional<TLigneHistorique> extremite;
    for (const TLigneHistorique& ligne : LireLignesAutour(base, UnixVersDate(*proche), UnixVersDate(*proche))) {
        if (ligne.Titre <= 0 || ligne.Instant < debut || ligne.Instant > fin) continue;
        extremite = ligne;
        if (premier) break;
    }
    return extremite;
}

void Remplir(TSqliteBase& fichier, const TDemandeEchange& demande)
{
    const auto copier = [&](const QString& table, const QString& condition, const auto&... valeurs) {
        fichier.Execute(TexteCreationTable(table));
        fichier.Execute(u"INSERT INTO main.%1 SELECT * FROM station.%1 WHERE %2"_s.arg(table, condition), valeurs...);
    };
    const bool tout = demande.ModeIE.testFlag(PIE_TitlesDataFull);

    TLot lot{fichier};
    fichier.Execute(u"CREATE TABLE `version` (`Version` VARCHAR( 255 ))"_s);
    fichier.Execute(u"INSERT INTO main.version VALUES (?)"_s, VersionFichierEchange);

    QString titres = tout ? u"1"_s : demande.ModeIE.testFlag(PIE_TitlesDataMarked) ? u"traite <> 0"_s : u"0"_s;
    if (demande.ModeIE.testFlag(PIE_HistoryData)) {
        // The rows from the first to the last that aired in the period: in the hour that the clock repeats, dates go
        // back.
        if (demande.Debut == TDateTime::min() && demande.Fin == TDateTime::max()) {
            copier(u"diffusion_historique"_s, u"1"_s);
        } else {
            const auto [debut, fin] = demande.PeriodeReelle();
            std::optional<std::pair<qint64, qint64>> ids;
            for (const TLigneHistorique& ligne : LireLignesAutour(fichier, demande.Debut, demande.Fin, u"station"_s)) {
                if (ligne.Instant < debut || ligne.Instant > fin) continue;
                ids = {ids ? ids->first : ligne.Id, ligne.Id};
            }
            copier(u"diffusion_historique"_s, u"id BETWEEN ? AND ?"_s, ids ? ids->first : 1, ids ? ids->second : 0);
        }
        if (!tout) titres += u" OR id IN (SELECT titre_id FROM main.diffusion_historique)"_s;
    }
    copier(u"diffusion_playlist_titres"_s, titres);
    copier(u"diffusion_playlist_artistes"_s,
           tout ? u"1"_s : u"id IN (SELECT artiste_id FROM main.diffusion_playlist_titres)"_s);
    lot.Valider();
}

} // namespace

std::pair<qint64, qint64> TDemandeEchange::PeriodeReelle() const
{
    const auto [debut, fin] = ::PeriodeReelle(Debut, Fin);
    return {InstantDebut.value_or(debut), InstantFin.value_or(fin)};
}

std::optional<QString> ResserrerPeriode(TSqliteBase& base, TDemandeEchange& demande)
{
    const std::optional<TLigneHistorique> premier = LireExtremite(base, demande, true);
    const std::optional<TLigneHistorique> dernier = LireExtremite(base, demande, false);
    if (!premier || !dernier) return std::nullopt;

    const TExtremite depart = DecrireExtremite(base, *premier);
    const TExtremite arrivee = DecrireExtremite(base, *dernier);
    demande.Debut = depart.Date;
    demande.Fin = arrivee.Date;
    demande.InstantDebut = depart.Instant;
    demande.InstantFin = arrivee.Instant;
    return depart.Texte + u"\n - ...\n"_s + arrivee.Texte;
}

void ExporterPlaylist(const QString& cheminBase, const TDemandeEchange& demande)
{
    const QTemporaryDir dossier;
    if (!dossier.isValid()) throw EFichier(QDir::tempPath(), dossier.errorString());
    const QString brouillon = dossier.filePath(u"export.db"_s);
    {
        // On a connection of its own, so that the station goes on writing meanwhile.
        TSqliteBase fichier(brouillon, TSqliteBase::Ouverture::Creer);
        fichier.Execute(u"ATTACH DATABASE ? AS station"_s, cheminBase);
        Remplir(fichier, demande);
    }
    QDir().mkpath(QFileInfo(demande.FileName).path());
    CopierFichier(brouillon, demande.FileName);
}
