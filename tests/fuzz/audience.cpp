#include "audience/monitoring/poll.h"
#include "audience/monitoring/records.h"
#include "served_page.h"

using namespace Qt::StringLiterals;

// Nobody stops this poll, and Clang 14 cannot compile the workers.
void TContexteFil::ControlerArret() const {}

extern "C" int LLVMFuzzerTestOneInput(const char* octets, size_t taille)
{
    using enum TypeServeurSuivi;
    PageServie = QByteArray(octets, taille);
    TServeurs serveurs;
    for (const TypeServeurSuivi type : {Shoutcast, Icecast, Steamcast})
        serveurs.push_back({.IPPort = u"serveur"_s, .Montage = u"/radio"_s, .Typ = type});
    if (!LireReleve(InterrogerDirectement(serveurs), serveurs.size())) qFatal("A page spoilt the whole poll");

    // The same bytes as the answer of the analysis script.
    LireReleve(PageServie, 1);
    ReleveLisible(PageServie);
    return 0;
}
