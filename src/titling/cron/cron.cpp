/*
 * Calls an address once per period and writes the answers to a journal. Battre counts the ticks
 * and starts LancerCrontab when the period is over; the call runs on a worker, and its result goes
 * to Journaliser.
 */
#include "titling/cron/cron.h"

#include "core/language/texts.h"
#include "core/network/http.h"
#include "core/text/text.h"
#include "core/text/url.h"
#include "core/time/dates.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// About what the journal can hold.
constexpr qint64 TailleMaxReponse = 131'072;

} // namespace

TServiceCron::TServiceCron(TContexteStation& station) : TService(station)
{
    // An empty counter counts as a full period, so the next tick calls.
    for (const TReglage* reglage : std::initializer_list<TReglage*>{&Reglages.Actif, &Reglages.URL, &Reglages.Secondes})
        connect(reglage, &TReglage::Change, this, [this] { m_compteur.reset(); });
}

void TServiceCron::Charger()
{
    Reglages.Charger(m_station.Base);
}

void TServiceCron::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

bool TServiceCron::AdresseValide() const
{
    return URLWebValide(Reglages.URL.ValeurRognee());
}

void TServiceCron::Battre(TDateTime)
{
    QString decompte;
    if (Reglages.Actif.Valeur()) {
        const int periode = Reglages.Secondes.Valeur();
        // With a period of 120, the calling tick shows 120, the following ones 119 down to 1, and
        // the next one calls again. LancerCrontab fills the counter, which the lines below rely
        // on.
        if (m_compteur.value_or(periode) >= periode) LancerCrontab();
        if (Reglages.URL.ValeurRognee().startsWith(u"http://", Qt::CaseInsensitive))
            decompte = RemplacerTout(u"%", QString::number(periode - *m_compteur), Texte(Msg::ProchainAppel));
        ++*m_compteur;
    }
    emit Decompte(decompte);
}

void TServiceCron::LancerCrontab()
{
    // Reset before the checks, so an invalid address or a call still running waits a full period
    // instead of being tried at every tick.
    m_compteur = 0;
    const QString url = Reglages.URL.ValeurRognee();
    if (!AdresseValide() || (m_fil.EnCours() && url == m_adresseAppelee)) return;

    m_adresseAppelee = url;
    m_fil.Lancer(
        [url](const TContexteFil& fil) {
            return TIDHttp({.DelaiLecture = 5s, .DureeMax = 15s, .TailleMax = TailleMaxReponse, .Tronquer = true},
                           fil.Arret())
                .LireTexte(url);
        },
        [this](const TResultat<QString>& retour) {
            Journaliser(retour);
            emit AppelChange();
        });
    emit AppelChange();
}

void TServiceCron::Journaliser(const TResultat<QString>& retour)
{
    static const QRegularExpression finDeLigne(uR"(\r?\n|\x00|<br/?>)"_s);
    // A failure is written as its error text between two blank lines.
    QStringList lignes = retour ? retour->split(finDeLigne) : QStringList{{}, TexteErreurEncadre(), {}};
    lignes.prepend(RemplacerTout(u"%", FormaterDate(Maintenant(), {.Heure = u"- hh:mm:ss"_s}), Texte(Msg::EnteteLog)));

    // Each line goes on top, so the call is written from its end.
    for (qsizetype rang = std::min(lignes.size(), TJournal::Capacite) - 1; rang >= 0; --rang)
        Journal.AjouterLigne(lignes[rang]);
}
