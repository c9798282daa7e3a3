/*
 * Turns the station's report settings into requests that the report threads can run. A general
 * report is checked first and comes back either as a complete request or as the first reason to
 * refuse it; an artist's report is filled in without checks. Preparing a request starts nothing
 * and writes nothing.
 */
#include "library/reports/reports.h"

#include "core/settings/period.h"
#include "library/reports/artist/artist_report.h"
#include "library/reports/declarations/declaration.h"
#include "library/reports/declarations/normalisation.h"
#include "library/reports/output.h"
#include "library/titles/title_row.h"

#include <QDir>

using namespace Qt::StringLiterals;

// The threads' callbacks keep references to station.Base, which must therefore outlive this
// service; without std::ref, bind_front would try to store a copy.
TServiceRapports::TServiceRapports(TContexteStation& station)
    : TService(station), FilRapportGlobal(station.Base),
      FilRapportArtiste(std::bind_front(GenererRapportArtiste, std::ref(station.Base))),
      // The name of the titles that have no artist is none to report on.
      FilRechercheArtistes(
          [&base = station.Base](const QString& prefixe, int limite) {
              return NomsCommencantPar(base, u"diffusion_playlist_artistes"_s, u"artiste"_s, prefixe, limite);
          },
          ArtisteInconnu)
{
    // Two separate pairs: the general report and the artist's report each have their own period.
    GarderPeriodeOrdonnee(Reglages.Debut, Reglages.Fin);
    GarderPeriodeOrdonnee(Reglages.DebutArtiste, Reglages.FinArtiste);
}

void TServiceRapports::Charger()
{
    Reglages.Charger(m_station.Base);
}

void TServiceRapports::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

// With a chosen letter the path is returned even if the file exists. In automatic mode the first
// free letter wins: if the files for 0 and 1 exist, 2 is used. Only the first day of the period
// enters the name, and nothing reserves the file.
QString TServiceRapports::FichierSACEM() const
{
    const auto fichier = [this](int lettre) {
        return QDir{Reglages.RepertoireSACEM.Valeur()}.filePath(
            NomFichierSACEM(Reglages.DeclarantSACEM.Valeur(), JourDe(Reglages.Debut.Valeur()), lettre));
    };
    if (!Reglages.OrdonnancementAutomatique.Valeur()) return fichier(Reglages.Ordonnancement.Valeur());
    for (int lettre = 0; lettre <= Reglages.Ordonnancement.Maximum(); ++lettre) {
        if (!QFileInfo::exists(fichier(lettre))) return fichier(lettre);
    }
    return {};
}

std::variant<TDemandeRapportGlobal, TRefusRapport> TServiceRapports::PreparerRapportGlobal(TTypeRapportGlobal type,
                                                                                           QDate aujourdhui) const
{
    using enum TTypeRapportGlobal;

    TDemandeRapportGlobal demande{
        .TypeRapport = type,
        .PremierJour = JourDe(Reglages.Debut.Valeur()),
        .DernierJour = JourDe(Reglages.Fin.Valeur()),
        .NomRadio = m_station.Radio.Nom.ValeurRognee(),
        .Aujourdhui = aujourdhui,
    };
    // SACEM gets its file further down, once its folder is known to exist. For rgNone, CodeRadio
    // carries the chosen ranking instead of a declarant's code.
    switch (type) {
    case rgSACEM: demande.CodeRadio = Reglages.DeclarantSACEM.ValeurRognee(); break;
    case rgSCPP:
        demande.CodeRadio = Reglages.DeclarantSCPP.ValeurRognee();
        demande.Commentaire = Reglages.CommentaireSCPP.ValeurRognee();
        demande.Fichier = Reglages.FichierSCPP.Valeur();
        break;
    case rgSPPF: demande.Fichier = Reglages.FichierSPPF.Valeur(); break;
    case rgNone:
        demande.CodeRadio = Reglages.Classement.Valeur();
        demande.Fichier = Reglages.FichierPerso.Valeur();
        break;
    }

    if (type == rgSACEM || type == rgSCPP) {
        if (EstVideNormalise(demande.NomRadio)) return TRefusRapport::NomRadioManquant;
        if (EstVideNormalise(demande.CodeRadio)) return TRefusRapport::CodeManquant;
    }
    if (type == rgSACEM) {
        // Checked before looking for a letter: in a missing folder every letter would seem free.
        // An empty setting is refused here too, whereas QDir would read it as the current
        // directory.
        if (!QFileInfo{Reglages.RepertoireSACEM.Valeur()}.isDir()) return TRefusRapport::DestinationInvalide;
        demande.Fichier = FichierSACEM();
        if (demande.Fichier.isEmpty()) return TRefusRapport::LettresEpuisees;
    }
    if (!DestinationRapportValide(demande.Fichier)) return TRefusRapport::DestinationInvalide;
    return demande;
}

TDemandeRapportPdf TServiceRapports::PreparerRapportArtiste(const QString& artiste) const
{
    // The full history leaves both bounds at their default value and ignores the stored dates,
    // which stay in the settings.
    const bool complet = Reglages.HistoriqueComplet.Valeur();
    return {
        .Sujet = artiste,
        .Debut = complet ? TDateTime{} : Reglages.DebutArtiste.Valeur(),
        .Fin = complet ? TDateTime{} : Reglages.FinArtiste.Valeur(),
        .Global = Reglages.Global.Valeur(),
        .Detail = Reglages.Detail.Valeur(),
        .SautPage = Reglages.Saut.Valeur(),
        .Commentaire = Reglages.CommentaireArtiste.Valeur(),
    };
}
