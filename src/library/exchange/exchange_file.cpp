#include "library/exchange/exchange_file.h"

#include "core/database/schema.h"
#include "core/files/files.h"
#include "core/language/punctuation.h"
#include "core/time/dates.h"
#include "library/titles/title_row.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

struct TExtremite
{
    TDateTime Date;
    QString Texte;
};

std::optional<TExtremite> LireExtremite(TSqliteBase& base, const TDemandeEchange& demande, const QString& sens)
{
    auto ligne =
        base.Prepare(u"SELECT H.date, T.titre, A.artiste FROM diffusion_historique AS H"
                     " LEFT JOIN diffusion_playlist_titres AS T ON T.id = H.titre_id"
                     " LEFT JOIN diffusion_playlist_artistes AS A ON A.id = T.artiste_id"
                     " WHERE +H.titre_id > 0 AND H.date BETWEEN ? AND ? ORDER BY H.date %1 LIMIT 1"_s.arg(sens),
                     demande.Debut, demande.Fin);
    if (!ligne.Step()) return std::nullopt;

    const TDateTime date = ligne.Column_Date(0);
    QString texte =
        u" - "_s + SujetEtCause(FormaterDate(date, {.Heure = u"hh:mm:ss"_s, .AvecJour = true}), ligne.Column_Str(1));
    if (const QString artiste = ligne.Column_Str(2); artiste != ArtisteInconnu) texte += u" - "_s + artiste;
    return TExtremite{date, texte};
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
        copier(u"diffusion_historique"_s, u"date BETWEEN ? AND ?"_s, demande.Debut, demande.Fin);
        if (!tout) titres += u" OR id IN (SELECT titre_id FROM main.diffusion_historique)"_s;
    }
    copier(u"diffusion_playlist_titres"_s, titres);
    copier(u"diffusion_playlist_artistes"_s,
           tout ? u"1"_s : u"id IN (SELECT artiste_id FROM main.diffusion_playlist_titres)"_s);
    lot.Valider();
}

} // namespace

std::optional<QString> ResserrerPeriode(TSqliteBase& base, TDemandeEchange& demande)
{
    const std::optional<TExtremite> premier = LireExtremite(base, demande, u"ASC"_s);
    const std::optional<TExtremite> dernier = LireExtremite(base, demande, u"DESC"_s);
    if (!premier || !dernier) return std::nullopt;
    demande.Debut = premier->Date;
    demande.Fin = dernier->Date;
    return premier->Texte + u"\n - ...\n"_s + dernier->Texte;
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
