/*
 * Parses the input, searches it, then parses the document's own written form again.
 */
#include "core/xml/xml.h"

extern "C" int LLVMFuzzerTestOneInput(const char* octets, size_t taille)
{
    const TGmXML document = TGmXML::DepuisTexte(QString::fromUtf8(octets, taille));
    ChercherNoeud(document.Racine(), u"source");
    TGmXML::DepuisTexte(QString::fromUtf8(document.VersOctets()));
    return 0;
}
