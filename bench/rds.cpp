#include "frame/bench.h"
#include "frame/measures.h"

#include "core/database/configuration.h"
#include "support/servers/stand_in.h"
#include "support/support.h"
#include "support/test_station.h"
#include "titling/rds/encoders.h"

#include <QTcpServer>

#include <sys/socket.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const TSujetBanc Sujet("rds", [](TBanc& banc) {
    // Once its backlog is full, a listener that accepts nobody leaves connection attempts hanging.
    QTcpServer muet;
    muet.listen(QHostAddress::LocalHost);
    muet.pauseAccepting();
    listen(static_cast<int>(muet.socketDescriptor()), 0);
    const TServeurSimule encodeur(TServeurSimule::Mode::Tcp);

    QString texte = u"[General]\nNombre=10\n"_s;
    for (int numero = 1; numero <= 10; ++numero)
        texte += u"[Diffuseur %1]\nActif=1\nLiaison=1\nHote=127.0.0.1\nPortTcp=%2\n"_s.arg(numero).arg(
            numero < 10 ? muet.serverPort() : encodeur.Port());
    TStationEssai station;
    EcrireConfiguration(station.Base, u"RDS"_s, texte);
    auto gestion = std::make_unique<TGestionRDS>(station.Contexte);
    gestion->Charger();
    gestion->Demarrer();
    // Once its link is up, an encoder is asked what it shows; it is sent no title before the program has one.
    if (!Attendre([&] { return !encodeur.Recu().isEmpty(); })) throw EErreur(u"The encoder is not reached"_s);

    const TReactivite envoi = SurveillerInterface([&] { gestion->NouveauTitre(u"Titre"_s); },
                                                  [&] { return encodeur.Recu().contains("TITRE"); });
    banc.Comparer(u"title at the tenth encoder, nine hanging"_s, envoi.Duree, u"one tick"_s, 1s, 1);
    banc.Reactif(u"meanwhile"_s, envoi);

    const TDureeBanc arret = Chronometrer([&] {
        gestion.reset();
        LibererFilsAbandonnes(10s);
    });
    banc.Comparer(u"stopping during the connection attempts"_s, arret, u"one tick"_s, 1s, 1);
});

} // namespace
