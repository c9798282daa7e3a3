/*
 * Puts a program through kills during its writes, then times how another one quits while its peers
 * hang. An exception in either part ends the topic before that part's figure is printed.
 */
#include "frame/bench.h"
#include "frame/measures.h"

#include "support/linux/troubles.h"
#include "support/support.h"

using namespace Qt::StringLiterals;

namespace {

const TSujetBanc Sujet("faults", [](TBanc& banc) {
    const int Morts = Selon(100, 3);
    TuerEnPleineEcriture(Morts);
    banc.AuMoins(u"kills survived with every committed play"_s, Morts, Morts);

    TProgrammeEssai programme;
    const TServeurSimule muet(TServeurSimule::Mode::Tcp);
    Deposer(BrancherStudio(programme), "Artiste - Titre");
    BrancherPartout(programme, muet);
    programme.Demarrer();
    // Without this wait, quitting could be timed before the peers have connected.
    if (!Attendre([&] { return muet.Connexions() >= PairsBranches; })) throw EErreur(u"Not every peer is called"_s);

    const TDureeBanc fin = Chronometrer([&] {
        if (!programme.Quitter()) throw EErreur(programme.Journal());
    });
    banc.AuPlus(u"quitting with every peer hanging"_s, fin.count(), 5000, u"ms"_s);
});

} // namespace
