/*
 * Compares EstUtf8 with Qt's own check, then runs the decoded input through the HTML and ANSI
 * conversions, ignoring their results.
 */
#include "core/text/encoding.h"
#include "core/text/html.h"

extern "C" int LLVMFuzzerTestOneInput(const char* octets, size_t taille)
{
    const QByteArrayView entree(octets, taille);
    if (EstUtf8(entree) != entree.isValidUtf8()) qFatal("Qt judges this UTF-8 otherwise");

    const QString texte = DecoderOctets(entree);
    RetirerBalises(texte);
    ExtraireTextesEntreBalises(texte);
    VersAnsi(DecoderEntitesHTML(texte));
    return 0;
}
