/*
 * Shows a schedule's week as read-only text, with the next item above it. The page keeps no copy
 * of the schedule: two lambdas query it again whenever it signals or the language changes, so the
 * schedule must outlive the page.
 */
#include "shows/ui/week_page.h"

#include "components/forms/editing.h"
#include "components/page.h"
#include "shows/schedule/schedule.h"

using namespace Qt::StringLiterals;

TPageSemaine::TPageSemaine(const TPlanning& planning, QAnyStringView nom, const QString& prefixe) : TFondPage(nom)
{
    QLabel* heure = CreerEtiquette(prefixe + u"HeureProchain"_s);
    QLineEdit* prochain = CreerAfficheur(prefixe + u"Prochain_Message"_s);
    QPlainTextEdit* semaine = CreerMemo(prefixe + u"Planning"_s);
    semaine->setReadOnly(true);
    semaine->setLineWrapMode(QPlainTextEdit::NoWrap);
    semaine->setFont(PoliceFixe());
    Disposer({EnLigne({heure, prochain}), Msg::InfoPlanning, semaine});

    const auto annoncer = [=, &planning](TDateTime maintenant) {
        const TProchainEvenement suivant = planning.Prochain(maintenant);
        heure->setText(suivant.Heure);
        AfficherValeur(prochain, suivant.Valeur);
    };
    // Rebuilds the listing and then the next item, so both reflect the same schedule; a mere
    // heartbeat refreshes the next item alone.
    const auto lister = [=, &planning] {
        semaine->setPlainText(planning.Semaine());
        annoncer(Maintenant());
    };
    connect(&planning, &TPlanning::Battement, this, annoncer);
    connect(&planning, &TPlanning::SemaineChangee, this, lister);
    SuivreLangue(this, lister);
}
