/*
 * Builds ID3 tags byte by byte and checks how they are written and read. The first test saves the
 * fixed block at the end of a file and compares the whole file. The second assembles frames and
 * tags with the three helpers and reads composer and author back from each, damaged ones included.
 */
#include "core/audio/id3.h"
#include "core/audio/source.h"

#include "support/support.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Writes a number with its highest byte first, keeping the given count of bits in each byte. With
// 4 bytes, 300 becomes 0 0 1 44 at 8 bits and 0 0 2 44 at 7 bits.
QByteArray Taille(qsizetype valeur, int octets, int bits)
{
    QByteArray taille;
    for (int i = 0; i < octets; ++i, valeur >>= bits)
        taille.prepend(char(valeur & ((1 << bits) - 1)));
    return taille;
}

// Version 2 has a three-byte size and no flags. Later versions have four bytes and two flag bytes,
// of which only the second is set here; version 4 alone keeps 7 bits per size byte.
QByteArray Trame(int version, const char* identifiant, const QByteArray& contenu, char options = 0)
{
    if (version == 2) return identifiant + Taille(contenu.size(), 3, 8) + contenu;
    return identifiant + Taille(contenu.size(), 4, version == 4 ? 7 : 8) + '\0' + options + contenu;
}

QByteArray Etiquette(char version, const QByteArray& corps, char options = 0)
{
    return "ID3"_ba + version + '\0' + options + Taille(corps.size(), 4, 7) + corps;
}

TEST(Id3, TheFinalBlockIsAppendedThenRewrittenInPlace)
{
    const QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"a.mp3"_s);
    EXPECT_THROW(TEtiquetteId3v1(fichier).Enregistrer(fichier), EAudio);

    Deposer(fichier, "sound");
    TEtiquetteId3v1 neuve(fichier);
    neuve.Modifier(TChampId3v1::Titre, u"Cœur "_s + QString(40, u'x'));
    neuve.Modifier(TChampId3v1::Annee, u"2024"_s);
    neuve.Enregistrer(fichier);
    // The title field holds 30 bytes: "Cœur " takes 5, with œ as the single byte 9C, and 25 of the
    // 40 x fit. The 60 zeros are the empty artist and album.
    const QByteArray debut = "soundTAGC\x9Cur " + QByteArray(25, 'x') + QByteArray(60, 0) + "2024";
    ASSERT_EQ(ContenuDe(fichier), debut + QByteArray(30, 0) + '\xFF');

    // A zero before the last byte of the comment field marks that byte as a track number, here 7.
    // The new comment must then stop at 28 bytes instead of 30 to keep it.
    Deposer(fichier, debut + QByteArray(29, 0) + "\x07\x11");
    TEtiquetteId3v1 avecPiste(fichier);
    avecPiste.Modifier(TChampId3v1::Commentaire, QString(40, u'c'));
    avecPiste.Enregistrer(fichier);
    EXPECT_EQ(ContenuDe(fichier), debut + QByteArray(28, 'c') + "\0\x07\xFF"_ba);
}

TEST(Id3, CreditsAreReadFromEveryVersionAndDamageGivesNone)
{
    const QByteArray ravel = "\0 Ravel "_ba;
    // At 300 bytes the size differs between the two forms: 0 0 2 44 read at 8 bits per byte would
    // give 556 and skip the frames that follow.
    const QByteArray image = Trame(4, "APIC", QByteArray(300, 'x'));
    // Expected texts read composer, bar, author. The first usable frame wins, and TOPE goes before
    // TOLY. A compressed frame is passed over, a zero inserted after FF is removed, and an
    // extended header is skipped. A bad size, a cut tag or frame, broken UTF-8 or an unknown
    // version leaves both empty.
    const std::pair<QByteArray, QString> cas[] = {
        {Etiquette(2, Trame(2, "TCM", "\0Faur\xE9"_ba) + Trame(2, "TOL", ravel)), u"Fauré|Ravel"_s},
        {Etiquette(3, Trame(3, "TCOM", "\1\xFF\xFEZ\0\0\0Y\0"_ba) + Trame(3, "TOLY", ravel) +
                          Trame(3, "TOPE", "\1\xFE\xFF\0X!"_ba)),
         u"Z|X"_s},
        {Etiquette(4, image + Trame(4, "TCOM", "\3é\0Y"_ba) + Trame(4, "TCOM", ravel) + Trame(4, "TOPE", "\2\0X"_ba)),
         u"é|X"_s},
        {Etiquette(3, Trame(3, "TCOM", "\0zip"_ba, '\x80') + Trame(3, "TCOM", ravel)), u"Ravel|"_s},
        {Etiquette(3, Trame(3, "TCOM", "\0\xFFz"_ba).replace("\xFF", "\xFF\0"_ba), '\x80'), u"ÿz|"_s},
        {Etiquette(4, Trame(4, "TCOM", "size\0\xFF\0z"_ba, 3)), u"ÿz|"_s},
        {Etiquette(3, Taille(6, 4, 8) + "extend" + Trame(3, "TCOM", ravel), 0x40), u"Ravel|"_s},
        {Etiquette(3, "\xFF\xFF\xFF\xFF" + Trame(3, "TCOM", ravel), 0x40), u"|"_s},
        {Etiquette(4, Trame(4, "TCOM", "\3bad\xC3"_ba)), u"|"_s},
        {Etiquette(3, Trame(3, "TCOM", ravel)).chopped(1), u"|"_s},
        {Etiquette(3, Trame(3, "TCOM", ravel).chopped(1)), u"|"_s},
        {Etiquette(5, Trame(4, "TCOM", ravel)), u"|"_s},
    };
    const QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"a.mp3"_s);
    for (const auto& [octets, attendu] : cas) {
        Deposer(fichier, octets);
        const TTextesId3v2 textes = LireTextesId3v2(fichier);
        EXPECT_EQ(textes.Compositeur + u'|' + textes.Auteur(), attendu) << octets.toHex().toStdString();
    }
}

} // namespace
