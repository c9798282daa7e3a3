/*
 * Builds the tab that sets where presenter messages are sent and edits their schedule. The input
 * fields are bound directly to the service's settings, so the page has no save step of its own.
 * The schedule editor and the week view work on the same service, and its Battement signal keeps
 * the current message up to date.
 */
#include "shows/ui/messages_page.h"

#include "components/forms/editing.h"
#include "shows/messages/messages.h"
#include "shows/ui/schedule_editor.h"
#include "shows/ui/week_page.h"

using namespace Qt::StringLiterals;

TPageMessages::TPageMessages(TServiceMessages& messages)
    : TFondPage("PageMessages"),
      m_editeur(new TEditeurPlanning(messages, {.NomPage = u"PageEvenements"_s,
                                                .NomListe = u"ListeEvenements"_s,
                                                .QuestionSuppression = Msg::QuestionSupprimerMessage}))
{
    TReglagesMessages& reglages = messages.Reglages;
    QLineEdit* enCours = AvecBulle(CreerAfficheur("MessageEnCours"), Msg::AideDernierMessage);
    auto* adresse = AvecBulle(new TChampAdresse("Message_URL"), Msg::AidePrefixeHttp);
    adresse->Saisie()->setMaxLength(500);
    // The key is passed as a function and not as a value, so it is read from the station's
    // settings when it is asked for.
    adresse->AvecScript("EnvoiURLMessage", u"phpmessages.php"_s,
                        [&messages] { return messages.Station().Radio.CleScripts.Valeur(); });

    auto* classeur = new TClasseur("ClasseurMessages");
    classeur->AjouterPage(m_editeur, Msg::OngletMessages);
    classeur->AjouterPage(new TPageSemaine(messages, "PageEvenementPlanning", {}), Msg::OngletPlanningSemaine);

    Disposer({
        CreerGroupe("GroupeEnvoiMessage", {},
                    {EnFormulaire({
                        {Lier(CreerCase("Message_Outil", Msg::LibelleMessage), reglages.Actif), enCours},
                        {Msg::MessageParDefaut, Lier(CreerSaisie("Message_Defaut"), reglages.Defaut)},
                        {AvecDeuxPoints(Msg::UrlEnvoi), Lier(adresse, reglages.URL)},
                    })}),
        classeur,
    });
    // With the page as context, Qt drops the connection when the page is destroyed, so the lambda
    // does not outlive the display it writes to.
    connect(&messages, &TPlanning::Battement, this, [enCours, &messages](TDateTime maintenant) {
        AfficherValeur(enCours, messages.MessageEnCours(maintenant));
    });
}
