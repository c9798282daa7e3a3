/*
 * Runs the ID3 and MP3 info tag readers on arbitrary bytes, from a file and from memory, and also
 * rewrites the file's ID3v1 comment.
 */
#include "core/audio/id3.h"
#include "core/audio/mp3_info_tag.h"

#include <QBuffer>
#include <QTemporaryFile>

extern "C" int LLVMFuzzerTestOneInput(const char* octets, size_t taille)
{
    static QTemporaryFile fichier;
    // The file is reused between runs, so resize cuts off what a longer input left behind.
    if (!fichier.open() || fichier.write(octets, taille) != qint64(taille) || !fichier.resize(taille))
        qFatal("No temporary file");
    fichier.close();

    LireTextesId3v2(fichier.fileName());
    TEtiquetteId3v1(fichier.fileName()).Modifier(TChampId3v1::Commentaire, QStringLiteral("Essai"));
    DecoderTexteId3v2(QByteArrayView(octets, taille));
    QBuffer tampon;
    tampon.setData(octets, static_cast<qsizetype>(taille));
    tampon.open(QIODevice::ReadOnly);
    DureeEtiquetteInfoMp3(tampon);
    return 0;
}
