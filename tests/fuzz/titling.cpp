/*
 * Extracts a title from the input as if it came from each of five source types, looking only for
 * crashes.
 */
#include "core/text/encoding.h"
#include "titling/sources/source_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const char* octets, size_t taille)
{
    using enum TypeSource;
    const QString page = DecoderOctets(QByteArrayView(octets, taille));
    const QString montage = QStringLiteral("/radio");
    for (const TypeSource type : {FichierLocal, FichierDistant, Shoutcast, Icecast, Steamcast})
        ExtraireTitre({.Typ = type, .Montage = montage}, page);
    // Repeats Icecast without a mount, which the loop always sets.
    ExtraireTitre({.Typ = Icecast}, page);
    CalculerOffset(page, montage);
    return 0;
}
