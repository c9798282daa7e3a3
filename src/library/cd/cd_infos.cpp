#include "library/cd/cd_infos.h"

#include "core/text/encoding.h"
#include "library/cd/cd_commands.h"

#include <QHash>
#include <QtEndian>

namespace {

constexpr int TailleDescripteur = 8;
constexpr int PisteDeSortie = 0xAA;
/// The lead-out, lead-in and pause between the audio session of an enhanced CD and its data session.
constexpr int EntreSessions = 11400;

struct TDescripteur
{
    explicit TDescripteur(QByteArrayView octets)
        : Donnees(octets[1] & 0x04), Numero(static_cast<quint8>(octets[2])),
          Adresse(qFromBigEndian<qint32>(octets.data() + 4))
    {
    }

    bool Donnees;
    int Numero;
    int Adresse;
};

TToc Etendue(const TDescripteur& piste, const TDescripteur& suivante)
{
    if (piste.Donnees) return {};
    const bool autreSession =
        suivante.Donnees && suivante.Numero != PisteDeSortie && suivante.Adresse - piste.Adresse > EntreSessions;
    return {piste.Adresse, suivante.Adresse - (autreSession ? EntreSessions : 0)};
}

constexpr quint8 PaquetTitre = 0x80, PaquetInterprete = 0x81, PaquetParolier = 0x82, PaquetCompositeur = 0x83,
                 PaquetGenre = 0x87;

/// The texts of one kind, by track number; 0 is the album. They run on from pack to pack, each ended by a zero.
QHash<int, QString> TextesCD(QByteArrayView paquets, quint8 genre)
{
    constexpr int TaillePaquet = 18;
    constexpr int AutreLangueOuDoubleOctet = 0xF0;
    // A genre's words follow its code, in two bytes that may be zeros.
    const qsizetype code = genre == PaquetGenre ? 2 : 0;

    QByteArray suite;
    int piste = 0;
    for (; paquets.size() >= TaillePaquet; paquets = paquets.sliced(TaillePaquet)) {
        if (static_cast<quint8>(paquets[0]) != genre || (paquets[3] & AutreLangueOuDoubleOctet)) continue;
        if (suite.isEmpty()) piste = paquets[1] & 0x7F;
        suite.append(paquets.sliced(4, 12));
    }

    QHash<int, QString> textes;
    QString texte;
    for (qsizetype debut = code; debut <= suite.size(); debut += code, ++piste) {
        qsizetype fin = suite.indexOf('\0', debut);
        if (fin < 0) fin = suite.size();
        const QByteArrayView octets = QByteArrayView(suite).sliced(debut, fin - debut);
        // A tab stands for the previous track's text.
        if (octets != "\t") texte = DepuisAnsi(octets).trimmed();
        textes.insert(piste, texte);
        debut = fin + 1;
    }
    return textes;
}

/// The 64 bits that follow the mode in the sector's Q frame, when that is an ISRC frame.
std::optional<quint64> TrameIsrc(QByteArrayView sousCanal)
{
    constexpr int ModeIsrc = 3;
    const auto bitsQ = [&](int debut, int nombre) {
        quint64 valeur = 0;
        for (const char octet : sousCanal.sliced(debut, nombre))
            valeur = valeur << 1 | (octet >> 6 & 1);
        return valeur;
    };
    // The first four bits tell of copy permission and pre-emphasis, which change nothing here.
    if (bitsQ(4, 4) != ModeIsrc) return std::nullopt;
    return bitsQ(8, 64);
}

/// Five characters of six bits, two unused bits, then seven digits of four.
QString DecodeISRC(quint64 trame)
{
    QString code;
    for (int i = 0; i < 5; ++i)
        code += QChar(u'0' + int(trame >> (58 - 6 * i) & 0x3F));
    for (int i = 0; i < 7; ++i)
        code += QChar(u'0' + int(trame >> (28 - 4 * i) & 0x0F));
    return code;
}

} // namespace

int TCDTrackItem::Duration() const
{
    return TOC.Secteurs() / SecteursParSeconde + (TOC.Secteurs() % SecteursParSeconde != 0);
}

bool TCDInfos::ReadDriveInfos()
{
    Tracks.clear();
    if (!DisquePret(m_lecteur)) return false;

    const QByteArray table = SendReadTOC(m_lecteur, TTableCD::Pistes);
    std::vector<TCDTrackItem> pistes;
    for (QByteArrayView reste = table; reste.size() >= 2 * TailleDescripteur; reste = reste.sliced(TailleDescripteur)) {
        const TDescripteur piste(reste);
        const TDescripteur suivante(reste.sliced(TailleDescripteur));
        if (piste.Numero == PisteDeSortie) break;
        if (piste.Numero < 1 || suivante.Numero <= piste.Numero || piste.Adresse < 0 ||
            suivante.Adresse < piste.Adresse)
            return false;
        pistes.push_back({piste.Numero, Etendue(piste, suivante)});
    }
    Tracks = std::move(pistes);
    return !Tracks.empty();
}

void TCDInfos::ReadCDText()
{
    UPC = LireNumeroCatalogue(m_lecteur);

    const QByteArray paquets = SendReadTOC(m_lecteur, TTableCD::Textes);
    const std::pair<quint8, QString TCDTrackItem::*> genres[] = {{PaquetTitre, &TCDTrackItem::Title},
                                                                 {PaquetInterprete, &TCDTrackItem::Performer},
                                                                 {PaquetParolier, &TCDTrackItem::SongWriter},
                                                                 {PaquetCompositeur, &TCDTrackItem::Composer},
                                                                 {PaquetGenre, &TCDTrackItem::Genre}};
    for (const auto& [genre, champ] : genres) {
        const QHash<int, QString> textes = TextesCD(paquets, genre);
        for (TCDTrackItem& piste : Tracks)
            piste.*champ = textes.value(piste.TrackNumber);
        if (genre == PaquetTitre) Title = textes.value(0);
        if (genre == PaquetInterprete) Performer = textes.value(0);
    }
}

QString TCDInfos::GetISRC(const TCDTrackItem& piste, const std::stop_token& arret) const
{
    constexpr int Portee = 1000, ParLecture = 6, EchecsToleres = 100;
    constexpr int TailleBrute = TailleSecteurAudio + TailleSousCanal;

    const int fin = piste.TOC.StartSectorLBA + std::min(piste.TOC.Secteurs(), Portee);
    std::optional<quint64> precedente;
    int echecs = 0;
    for (int secteur = piste.TOC.StartSectorLBA; secteur < fin && echecs < EchecsToleres && !arret.stop_requested();) {
        QByteArray lus = ReadRawSectors(m_lecteur, secteur, std::min(ParLecture, fin - secteur), true);
        if (lus.isEmpty()) lus = ReadRawSectors(m_lecteur, secteur, 1, true);
        if (lus.isEmpty()) ++echecs;
        for (QByteArrayView reste = lus; !reste.isEmpty(); reste = reste.sliced(TailleBrute), ++secteur) {
            const auto trame = TrameIsrc(reste.sliced(TailleSecteurAudio, TailleSousCanal));
            // Sub-channels come without error correction: a code counts once it has been read twice.
            if (!trame || *trame == 0) continue;
            if (trame == precedente) return DecodeISRC(*trame);
            precedente = trame;
        }
    }
    return {};
}
