/*
 * Serves the input as the page of three kinds of server in turn, and aborts if a reading gives a
 * negative audience.
 */
#include "desk/status_page.h"
#include "served_page.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const char* octets, size_t taille)
{
    using enum TGenreServeur;
    PageServie = QByteArray(octets, taille);
    for (const TGenreServeur genre : {Shoutcast1, Icecast, Steamcast})
        if (Interroger({.Adresse = u"serveur"_s, .Genre = genre, .Montage = u"/radio"_s}).Auditeurs < 0)
            qFatal("A negative audience");
    return 0;
}
