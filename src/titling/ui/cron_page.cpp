#include "titling/ui/cron_page.h"

#include "components/forms/editing.h"
#include "components/page.h"
#include "core/text/url.h"
#include "titling/cron/cron.h"

TPageCron::TPageCron(TServiceCron& cron) : TFondPage("PageCron")
{
    TReglagesCron& reglages = cron.Reglages;
    auto* adresse = AvecBulle(new TChampAdresse("Cron_URL"), Msg::AidePrefixeHttp);
    OuvrableSi(adresse, URLWebValide);
    TSocleBouton* envoyer =
        CreerBouton("Cron_Envoyer", Msg::EnvoyerMaintenant, "send", [&cron] { cron.LancerCrontab(); });
    QLabel* decompte = CreerEtiquette("LabelAppel");

    Disposer({
        CreerGroupe("GroupeCron", Msg::ResumeCron,
                    {
                        Lier(CreerCase("Cron_Outil", Msg::OutilActif), reglages.Actif),
                        EnFormulaire({
                            {AvecDeuxPoints(Msg::UrlEnvoi), Lier(adresse, reglages.URL)},
                            {Msg::IntervalleSecondes,
                             EnLigne({Lier(CreerCompteur("Cron_UpDown"), reglages.Secondes), decompte})},
                        }),
                        CreerNote("LabelCronInfo1", Msg::InfoCron),
                    }),
        (new TVueJournal("Cron_Memo", "Cron_Vider", cron.Journal))->Avec(envoyer),
    });

    const auto activer = [envoyer, &cron] { envoyer->setEnabled(cron.AdresseValide() && !cron.AppelEnCours()); };
    SuivreReglages(this, {&reglages.URL}, activer);
    connect(&cron, &TServiceCron::AppelChange, this, activer);
    connect(&cron, &TServiceCron::Decompte, decompte, &QLabel::setText);
    connect(adresse->Saisie(), &QLineEdit::returnPressed, envoyer, &QPushButton::click);
}
