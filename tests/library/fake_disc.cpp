/*
 * Answers SCSI commands from memory as a CD drive would, so that disc reading can be tested
 * without hardware. The public fields describe the disc, AjouterTextes appends finished CD-Text
 * packs, and SendScsiCommand builds its replies from both. Tracks have to be in ascending order of
 * start, since a sector's track is found by counting the starts at or before it.
 */
#include "fake_disc.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
QByteArray Gros(T valeur)
{
    QByteArray octets(sizeof valeur, 0);
    qToBigEndian(valeur, octets.data());
    return octets;
}

QByteArray AvecEntete(const QByteArray& corps)
{
    // The length counts the two bytes after it but not itself: a 48-byte body gives 50.
    return Gros<quint16>(corps.size() + 2) + "\1\1" + corps;
}

/// The Q frame as a text of 96 bits.
QString TrameQ(int controle, const QByteArray& isrc)
{
    const auto bits = [](int valeur, int nombre) { return u"%1"_s.arg(valeur, nombre, 2, QChar(u'0')); };
    // The mode is 1 for position and 3 for ISRC. The first five ISRC characters take 6 bits each,
    // 'G' - '0' = 23 giving 010111; two zero bits and seven 4-bit digits follow, which makes 68
    // bits before padding.
    QString trame = bits(controle, 4) + bits(isrc.isEmpty() ? 1 : 3, 4);
    for (int i = 0; i < isrc.size(); ++i)
        trame += bits(isrc[i] - '0', i < 5 ? 6 : 4) + (i == 4 ? u"00"_s : QString());
    return trame.leftJustified(96, u'0');
}

} // namespace

TDisqueFactice TDisqueFactice::Album()
{
    TDisqueFactice disque;
    disque.Pistes = {
        {0, 2, "FRZ039800212"}, {15000, 0, "GBAYE6700149"}, {15076, 1, "USS1Z9900001"}, {30076}, {56476, 4}};
    disque.Fin = 90000;
    disque.Catalogue = "3259130123456";
    disque.AjouterTextes('\x80', {"Album", " \xC9t\xE9 indien ", "Interlude", "A title over two packs", "Finale"});
    disque.AjouterTextes('\x80', {"Other", "language"}, 1);
    disque.AjouterTextes('\x81', {"Various", "Les Ondes", "\t", "Solo", ""});
    disque.AjouterTextes('\x82', {"", "Verlaine"});
    disque.AjouterTextes('\x83', {"", "Ravel"});
    return disque;
}

void TDisqueFactice::AjouterTextes(char genre, const QByteArrayList& textes, int langue, std::optional<quint16> code)
{
    QByteArray suite;
    std::vector<qsizetype> debuts;
    for (const QByteArray& texte : textes) {
        debuts.push_back(suite.size());
        suite += (code ? Gros(*code) : QByteArray()) + texte + '\0';
    }
    // Texts run on from pack to pack. "Other" and "language" start at 0 and 6, so the pack at byte
    // 12 names track 1. A pack has 18 bytes: 4 of header, 12 of text and 2 left at zero.
    for (qsizetype debut = 0; debut < suite.size(); debut += 12) {
        // A pack names the track of its first byte.
        const auto piste = std::ranges::upper_bound(debuts, debut) - debuts.begin() - 1;
        const char entete[] = {genre, char(piste), char(m_textes.size() / 18), char(langue << 4)};
        m_textes += QByteArray(entete, 4) + suite.mid(debut, 12).leftJustified(14, '\0');
    }
}

std::optional<QByteArray> TDisqueFactice::SendScsiCommand(QByteArrayView commande, int taille)
{
    // The first command on a disc fails once, as when a drive reports a change of disc. An empty
    // drive does not use this up.
    if (Pistes.empty() || !std::exchange(m_changementSignale, true)) return std::nullopt;
    switch (static_cast<quint8>(commande[0])) {
    case 0x00: return QByteArray();
    case 0x42: return (QByteArray(8, 0) + (Catalogue.isEmpty() ? '\0' : '\x80') + Catalogue).leftJustified(24, '\0');
    case 0x43:
        if (commande[2] == 5 && m_textes.isEmpty()) return std::nullopt;
        // The cut comes last, so a short reply still states the full length.
        return AvecEntete(commande[2] == 5 ? m_textes : Table()).left(taille);
    case 0xBE: {
        const int debut = qFromBigEndian<qint32>(commande.data() + 2);
        if (RefuseLecture(debut, commande[8])) return std::nullopt;
        QByteArray secteurs;
        for (int i = 0; i < commande[8]; ++i)
            secteurs += Secteur(debut + i, commande[10] == 1);
        return secteurs;
    }
    default: return std::nullopt;
    }
}

QByteArray TDisqueFactice::Table() const
{
    QByteArray table;
    char numero = 0;
    for (const TPisteFactice& piste : Pistes)
        table += "\0"_ba + char(0x10 | piste.Controle) + ++numero + '\0' + Gros<qint32>(piste.Debut);
    return table + '\0' + char(0x10 | Pistes.back().Controle) + "\xAA\0"_ba + Gros<qint32>(Fin);
}

QByteArray TDisqueFactice::Secteur(int adresse, bool avecSousCanal) const
{
    const auto numero =
        std::ranges::count_if(Pistes, [&](const TPisteFactice& piste) { return piste.Debut <= adresse; });
    const TPisteFactice& piste = Pistes.at(numero - 1);

    QByteArray secteur(2352, 0);
    for (int i = 0; i < 1176; ++i) {
        // The phase counts from address 0, so the tone runs on without a jump from one sector of a
        // track to the next.
        const double phase = 2 * std::numbers::pi * double(numero) * (adresse * 588 + i / 2) / 100;
        qToLittleEndian(qint16(10000 * std::sin(phase)), secteur.data() + 2 * i);
    }
    if (avecSousCanal) {
        // In a track from 15000 to 15075 with a PasIsrc of 100, only sector 15010 carries the
        // ISRC.
        const bool porteIsrc = (adresse - piste.Debut) % piste.PasIsrc == 10;
        // Q is bit 6 of each byte, set in 0x55 and clear in 0xAA. The other bits vary too, so a
        // reader has to mask them.
        for (const QChar bit : TrameQ(piste.Controle, porteIsrc ? piste.Isrc : QByteArray()))
            secteur += bit == u'1' ? '\x55' : '\xAA';
    }
    return secteur;
}
