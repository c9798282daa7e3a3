/*
 * Parses the input as INI text, writes it out, parses that again and aborts if a value has
 * changed.
 */
#include "core/files/ini_file.h"
#include "core/text/encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const char* octets, size_t taille)
{
    const TFichierIni lu = TFichierIni::DepuisTexte(DecoderOctets(QByteArrayView(octets, taille)));
    const TFichierIni relu = TFichierIni::DepuisTexte(lu.VersTexte());
    for (const QString& section : lu.Sections()) {
        for (const QString& cle : lu.Cles(section)) {
            // The number is dropped: the call only exercises the conversion.
            lu.LireEntier(section, cle, 0);
            if (relu.Lire(section, cle) != lu.Lire(section, cle)) qFatal("Saving changed a value");
        }
    }
    return 0;
}
