#include "core/audio/mp3_info_tag.h"

namespace {

constexpr qint64 TailleEnteteId3v2 = 10;
/// How far past the ID3v2 tag the first frame is looked for.
constexpr qint64 Recherche = 4096;
/// The longest first frame that holds a whole info tag.
constexpr qint64 TailleTrame = 4 + 32 + 8 + 4 + 4 + 100 + 4 + 24;

quint32 LireEntier(QByteArrayView octets)
{
    quint32 valeur = 0;
    for (const char octet : octets)
        valeur = valeur << 8 | static_cast<unsigned char>(octet);
    return valeur;
}

/// Where the sound starts: past an ID3v2 tag, and its footer when it has one.
qint64 DebutDuSon(QIODevice& fichier)
{
    if (!fichier.seek(0)) return 0;
    const QByteArray entete = fichier.read(TailleEnteteId3v2);
    if (entete.size() < TailleEnteteId3v2 || !entete.startsWith("ID3")) return 0;
    qint64 taille = 0;
    for (const char octet : entete.sliced(6))
        taille = taille << 7 | (octet & 0x7F);
    const bool piedDePage = entete[3] == 4 && (entete[5] & 0x10);
    return TailleEnteteId3v2 + taille + (piedDePage ? TailleEnteteId3v2 : 0);
}

struct TTrameMp3
{
    int Frequence = 0;
    int EchantillonsParTrame = 0;
    /// From the start of the frame to its info tag, past the side information.
    int PlaceEtiquette = 0;
};

/// A layer III frame header, which alone may carry an info tag.
std::optional<TTrameMp3> LireEnteteTrame(QByteArrayView octets)
{
    if (octets.size() < 4) return std::nullopt;
    const quint32 entete = LireEntier(octets.first(4));
    const int version = entete >> 19 & 3;
    const int couche = entete >> 17 & 3;
    const int debit = entete >> 12 & 15;
    const int frequence = entete >> 10 & 3;
    if ((entete & 0xFFE00000) != 0xFFE00000 || version == 1 || couche != 1 || debit == 0 || debit == 15 ||
        frequence == 3)
        return std::nullopt;

    constexpr int Frequences[] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const bool mono = (entete >> 6 & 3) == 3;
    const int diviseur = mpeg1 ? 1 : version == 2 ? 2 : 4;
    const int informations = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return TTrameMp3{Frequences[frequence] / diviseur, mpeg1 ? 1152 : 576, 4 + informations};
}

} // namespace

std::optional<TDureeAudio> DureeEtiquetteInfoMp3(QIODevice& fichier)
{
    const qint64 debut = DebutDuSon(fichier);
    if (!fichier.seek(debut)) return std::nullopt;
    const QByteArray octets = fichier.read(Recherche + TailleTrame);

    // Only a tag in the first frame counts; bytes of no frame may come before it.
    const qsizetype limite = std::min<qsizetype>(octets.size(), Recherche);
    qsizetype position = 0;
    std::optional<TTrameMp3> trame;
    while (position < limite && !(trame = LireEnteteTrame(QByteArrayView(octets).sliced(position))))
        ++position;
    if (!trame || position + trame->PlaceEtiquette > octets.size()) return std::nullopt;

    // The tag's fields, past those that it says it holds: frames, bytes, seek table, quality.
    const QByteArrayView etiquette = QByteArrayView(octets).sliced(position + trame->PlaceEtiquette);
    const auto champ = [&](qsizetype debut, qsizetype taille) {
        return debut + taille <= etiquette.size() ? etiquette.sliced(debut, taille) : QByteArrayView();
    };
    if (champ(0, 4) != "Xing" && champ(0, 4) != "Info") return std::nullopt;
    const quint32 champs = LireEntier(champ(4, 4));
    enum : quint32 { Trames = 1, Octets = 2, Table = 4, Qualite = 8 };
    if (!(champs & Trames)) return std::nullopt;
    const qint64 trames = LireEntier(champ(8, 4));
    const qsizetype extension =
        12 + (champs & Octets ? 4 : 0) + (champs & Table ? 100 : 0) + (champs & Qualite ? 4 : 0);

    // The encoders that give their delay and padding name themselves in the tag's extension.
    const QByteArrayView encodeur = champ(extension, 4);
    const QByteArrayView delais = champ(extension + 21, 3);
    if ((encodeur != "LAME" && encodeur != "Lavf" && encodeur != "Lavc") || delais.isEmpty()) return std::nullopt;
    const quint32 valeur = LireEntier(delais);
    const qint64 echantillons = trames * trame->EchantillonsParTrame - (valeur >> 12) - (valeur & 0xFFF);
    if (trames == 0 || echantillons < 0) return std::nullopt;
    return TDureeAudio{double(echantillons) / trame->Frequence};
}
