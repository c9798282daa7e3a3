/*
 * Rewrites the ID3v1 block at the end of a file and reads three credits from the ID3v2 tag at its
 * start. ID3v1 changes are made in memory, at fixed offsets, and reach the disk only through
 * Enregistrer. For ID3v2, LireCorps checks the header and returns the frames, LireTextesId3v2
 * walks through them, and the first byte of a wanted frame's content selects how its text is
 * decoded.
 */
#include "core/audio/id3.h"

#include "core/audio/source.h"
#include "core/text/encoding.h"
#include "core/text/text.h"

#include <QFile>
#include <QStringDecoder>

namespace {

constexpr qsizetype TailleV1 = 128;
constexpr qsizetype TailleEnteteV2 = 10;
// 64 MiB. A tag that declares more is treated as absent before its body is read.
constexpr qsizetype TailleMaximaleV2 = 64 << 20;

/// Empty when the file ends with no ID3v1 block.
QByteArray BlocFinal(QFile& fichier)
{
    if (fichier.size() < TailleV1 || !fichier.seek(fichier.size() - TailleV1)) return {};
    const QByteArray bloc = fichier.read(TailleV1);
    return bloc.size() == TailleV1 && bloc.startsWith("TAG") ? bloc : QByteArray();
}

// Puts the first byte highest and keeps only the low bits of each. The bytes 00 00 02 01 give 513
// with 8 bits and 257 with 7.
qint64 AssemblerEntier(QByteArrayView octets, int bitsParOctet)
{
    qint64 valeur = 0;
    for (const char octet : octets)
        valeur = valeur << bitsParOctet | (octet & ((1 << bitsParOctet) - 1));
    return valeur;
}

qint64 LireEntierGros(QByteArrayView octets)
{
    return AssemblerEntier(octets, 8);
}

qint64 LireEntierSynchro(QByteArrayView octets)
{
    return AssemblerEntier(octets, 7);
}

// Takes out the zero that was inserted after each FF. FF 00 00 becomes FF 00, as the search
// resumes past the match. The length is explicit because the pattern itself holds a zero.
QByteArray SupprimerDesynchronisation(QByteArray octets)
{
    return octets.replace(QByteArrayView("\xFF\x00", 2), QByteArrayView("\xFF"));
}

struct TCorpsId3v2
{
    int Version = 0;
    QByteArray Trames;
};

TCorpsId3v2 LireCorps(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    const QByteArray entete = fichier.read(TailleEnteteV2);
    if (entete.size() < TailleEnteteV2 || !entete.startsWith("ID3")) return {};
    const int version = static_cast<unsigned char>(entete[3]);
    const qint64 taille = LireEntierSynchro(entete.sliced(6));
    if (version < 2 || version > 4 || taille > std::min(TailleMaximaleV2, fichier.size() - TailleEnteteV2)) return {};

    QByteArray corps = fichier.read(taille);
    const bool desynchronise = entete[5] & 0x80;
    const bool enteteEtendu = entete[5] & 0x40;
    // Up to version 3 the whole body is treated at once; in version 4 ContenuEnClair does it frame
    // by frame, since the frame sizes count the inserted zeros.
    if (desynchronise && version < 4) corps = SupprimerDesynchronisation(corps);
    // The extended header's size leaves out its own four bytes in version 3 but includes them in
    // version 4: a size of 6 skips 10 bytes in the former and 6 in the latter.
    if (enteteEtendu && version > 2 && corps.size() >= 4)
        corps = corps.mid(version == 3 ? LireEntierGros(corps.first(4)) + 4 : LireEntierSynchro(corps.first(4)));
    return {version, corps};
}

/// Empty when the frame is compressed or encrypted.
QByteArray ContenuEnClair(int version, QByteArrayView entete, QByteArray contenu)
{
    // A version 2 header has six bytes and no flags, so reading byte 9 would run past it.
    if (version == 2) return contenu;
    const char options = entete[9];
    if (options & (version == 3 ? 0xC0 : 0x0C)) return {};
    // A length of four bytes precedes the content here and is not part of the text.
    if (version == 4 && (options & 0x01)) contenu = contenu.mid(4);
    return version == 4 && (options & 0x02) ? SupprimerDesynchronisation(contenu) : contenu;
}

QString* ChampDe(TTextesId3v2& textes, const QByteArray& identifiant)
{
    if (identifiant == "TCOM" || identifiant == "TCM") return &textes.Compositeur;
    if (identifiant == "TOPE" || identifiant == "TOA") return &textes.ArtisteOrigine;
    if (identifiant == "TOLY" || identifiant == "TOL") return &textes.ParolierOrigine;
    return nullptr;
}

QString DecoderUnicode(QStringDecoder::Encoding codage, QByteArrayView octets)
{
    // A stray last byte is half a UTF-16 unit and would make the whole text count as damaged.
    if (codage != QStringDecoder::Utf8) octets.chop(octets.size() % 2);
    QStringDecoder decodeur(codage, QStringDecoder::Flag::Stateless);
    const QString texte = decodeur.decode(octets);
    return decodeur.hasError() ? QString() : texte;
}

QString Decoder(char codage, QByteArrayView octets)
{
    switch (codage) {
    case 0: return DepuisAnsi(octets);
    case 1:
        // Only the mark FE FF selects big-endian; text with the other mark, or none, is read as
        // little-endian.
        return DecoderUnicode(octets.startsWith("\xFE\xFF") ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                              octets);
    case 2: return DecoderUnicode(QStringDecoder::Utf16BE, octets);
    case 3: return DecoderUnicode(QStringDecoder::Utf8, octets);
    default: return {};
    }
}

} // namespace

TEtiquetteId3v1::TEtiquetteId3v1(const QString& fichier)
{
    if (QFile source(fichier); source.open(QIODevice::ReadOnly)) m_octets = BlocFinal(source);
    // A file that cannot be read gets the same blank block as one without a tag.
    if (m_octets.isEmpty()) m_octets = QByteArray("TAG").leftJustified(TailleV1, '\0');
    m_octets.back() = '\xFF';
}

void TEtiquetteId3v1::Modifier(TChampId3v1 champ, const QString& texte)
{
    // Each field is cut or padded to its exact width, which keeps the block at 128 bytes and the
    // later fields in place.
    const auto remplir = [&](qsizetype debut, qsizetype largeur) {
        m_octets.replace(debut, largeur, VersAnsi(texte).leftJustified(largeur, '\0', true));
    };
    // A zero at 125 followed by a non-zero byte means that the latter is a track number. The
    // comment then gets 28 bytes instead of 30, so as not to overwrite it.
    const bool avecPiste = m_octets.at(125) == 0 && m_octets.at(126) != 0;
    switch (champ) {
    case TChampId3v1::Titre: return remplir(3, 30);
    case TChampId3v1::Artiste: return remplir(33, 30);
    case TChampId3v1::Annee: return remplir(93, 4);
    case TChampId3v1::Commentaire: return remplir(97, avecPiste ? 28 : 30);
    }
}

void TEtiquetteId3v1::Enregistrer(const QString& fichier) const
{
    QFile cible(fichier);
    // BlocFinal moves the file's position, so the seek comes after it. In a file of 1000 bytes,
    // writing starts at 872 over an existing block and at 1000 without one. The flush brings out a
    // write error before the file closes.
    if (!cible.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) ||
        !cible.seek(cible.size() - BlocFinal(cible).size()) || cible.write(m_octets) != TailleV1 || !cible.flush())
        throw EAudio(cible.errorString());
}

TTextesId3v2 LireTextesId3v2(const QString& fichier)
{
    const auto [version, trames] = LireCorps(fichier);
    const qsizetype largeur = version == 2 ? 3 : 4;
    const qsizetype tailleEntete = version == 2 ? 6 : 10;

    TTextesId3v2 textes;
    // A zero where an identifier should start marks the padding after the last frame. When
    // LireCorps found no valid tag there are no bytes, and the loop does not run.
    for (QByteArrayView reste = trames; reste.size() >= tailleEntete && reste.front() != 0;) {
        const QByteArrayView entete = reste.first(tailleEntete);
        const QByteArrayView longueur = entete.sliced(largeur, largeur);
        const qint64 taille = version == 4 ? LireEntierSynchro(longueur) : LireEntierGros(longueur);
        reste = reste.sliced(tailleEntete);
        // Past a wrong size the next frame cannot be found, so the walk stops and keeps the texts
        // read so far.
        if (taille == 0 || taille > reste.size()) break;
        // The first frame that gives a text wins; one that cannot be decoded leaves the field open
        // to a later frame.
        if (QString* champ = ChampDe(textes, entete.first(largeur).toByteArray()); champ && champ->isEmpty())
            *champ = DecoderTexteId3v2(ContenuEnClair(version, entete, reste.first(taille).toByteArray()));
        reste = reste.sliced(taille);
    }
    return textes;
}

QString DecoderTexteId3v2(QByteArrayView contenu)
{
    if (contenu.size() < 2) return {};
    const QString texte = Decoder(contenu.front(), contenu.sliced(1));
    // Without a null character the index is -1, for which left returns the whole text.
    return Rogner(texte.left(texte.indexOf(QChar::Null)));
}
