/*
 * Builds the page on which the advertising script's URL and key are entered, its journal is read
 * and a sending is started by hand. The two fields are bound straight to the settings in `acces`,
 * and the two buttons call its EnvoyerRapportPublicites. The page keeps no state of its own: one
 * lambda works out again whether the buttons can be used whenever a setting or the sending state
 * changes.
 */
#include "advertising/ui/web_access_page.h"

#include "advertising/web/web_access.h"
#include "components/page.h"

using namespace Qt::StringLiterals;

TPageAccesWeb::TPageAccesWeb(TAccesWebAnnonceurs& acces, const TReglageBooleen& outilActif)
    : TFondPage("PagePubAccesWeb")
{
    constexpr int LongueurMax = 500;

    TReglagesAccesWeb& reglages = acces.Reglages;
    auto* adresse = Lier(new TChampAdresse("Publicites_AccesWeb_URL"), reglages.URL);
    adresse->AvecScript("Publicites_AccesWeb_PHP", u"phppublicites.php"_s,
                        [&reglages] { return reglages.Cle.Valeur(); });
    adresse->Saisie()->setMaxLength(LongueurMax);

    auto* forcer = CreerBouton("Publicites_AccesWeb_ForcerMAJ", Msg::ForcerMaj, "refresh",
                               [&acces] { acces.EnvoyerRapportPublicites(); });
    // Asks first, because tpeAll makes the script empty its tables before it imports.
    auto* renvoyer = CreerBouton("Publicites_AccesWeb_ToutRenvoyer", Msg::ToutRenvoyer, "resend", [&acces] {
        if (Confirmer(Texte(Msg::QuestionToutRenvoyer))) acces.EnvoyerRapportPublicites(TDonneesPubEnvoyees::tpeAll);
    });

    Disposer({
        CreerGroupe("Publicites_AccesWeb_GroupeURL", Msg::UrlEnvoi,
                    {
                        EnFormulaire({
                            {AvecDeuxPoints(u"URL"_s), adresse},
                            {Msg::Cle, Lier(CreerSaisieSecrete("Publicites_AccesWeb_Cle", LongueurMax), reglages.Cle)},
                        }),
                        CreerNote("Publicites_AccesWeb_Infos", Msg::InfoAccesWeb),
                    }),
        Etirer(CreerGroupe(
            "Publicites_AccesWeb_GroupeJournal", Msg::Journal,
            {(new TVueJournal("Publicites_AccesWeb_Journal", "Publicites_AccesWeb_Journal_Vider", acces.Journal))
                 ->Avec(forcer)
                 ->Avec(renvoyer)})),
    });

    // PeutEnvoyer looks at the tool, the address and the running sending but not at the key, so
    // the page adds that test: a key made of blanks alone keeps both buttons disabled.
    const auto actualiser = [=, &acces] {
        const bool possible = acces.PeutEnvoyer() && !acces.Reglages.Cle.ValeurRognee().isEmpty();
        forcer->setEnabled(possible);
        renvoyer->setEnabled(possible);
    };
    SuivreReglages(this, {&reglages.URL, &reglages.Cle, &outilActif}, actualiser);
    // The settings do not change when a sending starts or ends; without this signal the buttons
    // would keep their old state.
    connect(&acces, &TAccesWebAnnonceurs::EtatChange, this, actualiser);
}
