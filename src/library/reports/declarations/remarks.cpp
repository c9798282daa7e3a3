/*
 * Words the remarks that the declarations share, one sent as a warning and the other returned for
 * the caller to send.
 */
#include "library/reports/declarations/remarks.h"

#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;

void SignalerChampVide(TSuiviRapport& suivi, TTypeColumn colonne, const TTitreDeclare& titre)
{
    // Asked first, so that no text is formatted for a warning that would not be taken.
    if (!suivi.AccepteAvertissement()) return;
    suivi.Signaler(TGenreSignalement::Avertissement,
                   FormaterSansErreur(Texte(Msg::ChampNonRenseigne), TitreColonne(colonne), titre.Titre));
}

QString TexteDureeAnormale(const TDiffusionDeclaree& diffusion)
{
    // The day and time tell which play of the title is meant.
    const QString moment = DansLaPhrase(FormaterDate(diffusion.Date, {.Heure = u"- hh:mm:ss"_s, .AvecJour = true}));
    return FormaterSansErreur(Texte(Msg::DureeAnormale), diffusion.Titre->Titre, moment,
                              FormaterDuree(diffusion.Duree, FormeDuree::HorlogeAvecSecondes),
                              TitreColonne(TTypeColumn::tcGenre));
}
