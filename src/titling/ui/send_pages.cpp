/*
 * Provides two pages for the URL sending service: one edits its address and time offset, the other
 * shows its log. The first writes into the service's settings through Lier, while the second takes
 * a const service and just listens to LigneJournal.
 */
#include "titling/ui/send_pages.h"

#include "components/page.h"
#include "titling/sending/web_sender.h"

using namespace Qt::StringLiterals;

namespace {

/// Weeks of titles, yet bounded: the program runs for months.
constexpr int LignesJournal = 10'000;

} // namespace

TPageURLEnvoi::TPageURLEnvoi(TServiceEnvoiURL& envoi) : TFondPage("PageURLEnvoi")
{
    auto* adresse = AvecBulle(new TChampAdresse("URLEnvoi"), Msg::AidePrefixeHttp);
    // The key is read when the function is called, so a key changed after the page was built is
    // the one used.
    adresse->AvecScript("EnvoiURLPHP", u"phpenvoi.php"_s,
                        [&envoi] { return envoi.Station().Radio.CleScripts.Valeur(); });
    Disposer({CreerGroupe("GroupeURLEnvoi", {},
                          {EnFormulaire({
                              {Msg::LibelleUrlEnvoi, Lier(adresse, envoi.Reglages.URL)},
                              {Msg::DecalageSecondes, Lier(CreerCompteur("Decalage"), envoi.Reglages.Decalage)},
                          })})});
}

TPageURLEnvoiJournal::TPageURLEnvoiJournal(const TServiceEnvoiURL& envoi) : TFondPage("PageURLEnvoiJournal")
{
    QPlainTextEdit* journal = CreerMemo("EnvoiURLJournal");
    journal->setReadOnly(true);
    journal->setLineWrapMode(QPlainTextEdit::NoWrap);
    journal->setMaximumBlockCount(LignesJournal);
    TSocleBouton* vider = CreerBouton("EnvoiURLJournalVider", Msg::Vider, "clear", [journal] { journal->clear(); });
    // The log starts empty, so there is nothing to clear yet. The textChanged handler below
    // enables the button with the first line and disables it again after a clear.
    vider->setEnabled(false);
    Disposer({journal, EnLigne({Ressort, vider})});

    connect(&envoi, &TServiceEnvoiURL::LigneJournal, journal, &QPlainTextEdit::appendPlainText);
    connect(journal, &QPlainTextEdit::textChanged, vider, [=] { vider->setEnabled(!journal->document()->isEmpty()); });
}
