/*
 * Carries the station's services through loading, starting, ticking, saving and stopping, with a
 * one-second timer as the pulse. Charger builds the list that the later steps walk, so it has to
 * run first; Arreter empties it. The steps go through PourChaque, which turns an exception into a
 * log line and a message and leaves its caller to decide whether the user hears of it.
 */
#include "shell/heartbeat.h"

#include "core/database/database.h"
#include "core/language/texts.h"
#include "core/product.h"
#include "core/threads/interruption.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {
constexpr auto IntervalleSauvegarde = 10min;
}

THorlogeStation::THorlogeStation(TContexteStation& station) : m_station(station)
{
    m_horloge.setTimerType(Qt::PreciseTimer);
    m_horloge.setInterval(1s);
    connect(&m_horloge, &QTimer::timeout, this, [this] { HorlogeTimer(Maintenant()); });
}

QStringList THorlogeStation::PourChaque(const char* etape, const std::function<void(TService&)>& action)
{
    QStringList echecs;
    // Walks a copy, so that a step which changes m_services meanwhile does not upset the loop.
    for (TService* service : std::vector(m_services)) {
        try {
            action(*service);
        } catch (const std::exception& erreur) {
            qWarning("%s::%s: %s", service->metaObject()->className(), etape, erreur.what());
            echecs << MessageDe(erreur);
        }
    }
    return echecs;
}

void THorlogeStation::Charger()
{
    m_services = m_station.Services;
    std::vector<TService*> charges;
    const QStringList echecs = PourChaque("Charger", [&](TService& service) {
        connect(&service, &TService::Avertir, this, &THorlogeStation::Avertir);
        service.Charger();
        charges.push_back(&service);
    });
    // A service whose Charger threw never reached push_back, so it drops out of the list here and
    // is neither ticked nor saved.
    m_services = std::move(charges);

    if (!echecs.isEmpty())
        emit Avertir(Texte(Msg::BaseInaccessible).replace(u'%', Produit::Nom) + u"\n\n"_s + echecs.join(u'\n'));
}

void THorlogeStation::Demarrer()
{
    const QStringList echecs = PourChaque("Demarrer", &TService::Demarrer);
    if (!echecs.isEmpty()) emit Avertir(echecs.join(u'\n'));
    m_horloge.start();
}

void THorlogeStation::HorlogeTimer(TDateTime maintenant)
{
    PourChaque("Battre", [&](TService& service) { service.Battre(maintenant); });
    emit Battement();

    // The first tick only starts the count: with a first tick at 12:00:00, the save falls at
    // 12:10:00. The distance is taken without its sign, so a clock set back by an hour brings a
    // save at once instead of putting it off for an hour.
    if (!m_derniereSauvegarde) m_derniereSauvegarde = maintenant;
    if (m_enregistrementDemande || std::chrono::abs(maintenant - *m_derniereSauvegarde) >= IntervalleSauvegarde)
        EnregistrerParametres();
}

void THorlogeStation::EnregistrerParametres()
{
    // While the database is busy the request stays set, and HorlogeTimer tries again at each tick.
    m_enregistrementDemande = m_station.Base.EcritureOccupee();
    if (m_enregistrementDemande) return;

    m_derniereSauvegarde.reset();
    const QStringList echecs = PourChaque("Enregistrer", &TService::Enregistrer);
    // The exchange stores the new state and returns the old one, so only the passage from success
    // to failure is reported. A save that succeeds rearms the warning.
    if (!std::exchange(m_echecSignale, !echecs.isEmpty()) && m_echecSignale)
        emit Avertir(Texte(Msg::ErreurEnregistrement) + u"\n\n"_s + echecs.first());
}

void THorlogeStation::SignalerChangementHeure()
{
    PourChaque("HeureChangee", &TService::HeureChangee);
}

void THorlogeStation::Arreter()
{
    m_horloge.stop();
    // The last save waits its turn behind any batch, and that of an import can last minutes.
    InterrompreActivites();
    // Called directly, since EnregistrerParametres would put the save off to a tick that no longer
    // comes.
    PourChaque("Enregistrer", &TService::Enregistrer);
    // Services stop in the reverse of their loading order, the last one loaded first.
    std::ranges::reverse(m_services);
    PourChaque("Arreter", &TService::Arreter);
    m_services.clear();
}

TOperationsLongues THorlogeStation::OperationsLonguesEnCours() const
{
    TOperationsLongues operations;
    for (const TService* service : m_services)
        operations |= service->OperationsLongues();
    return operations;
}
