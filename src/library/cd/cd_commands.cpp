/*
 * Builds the SCSI command blocks for reading a CD, sends them through `SendScsiCommand` and checks
 * the size of what comes back. A refusal or an unusable answer becomes an empty value, so callers
 * test for emptiness and handle no error codes. Multi-byte fields in the commands and the replies
 * are big-endian.
 */
#include "library/cd/cd_commands.h"

#include <QtEndian>

#include <array>

namespace {

enum : quint8 { TestUnitReady = 0x00, ReadSubChannel = 0x42, ReadTocPmaAtip = 0x43, ReadCd = 0xBE };

constexpr int TailleEntete = 4;

} // namespace

bool DisquePret(TLecteurCD& lecteur)
{
    // A drive refuses its first commands in order to report a reset or a change of disc.
    for (int essai = 0; essai < 3; ++essai)
        if (lecteur.SendScsiCommand(std::array<quint8, 6>{TestUnitReady}, 0)) return true;
    return false;
}

QByteArray SendReadTOC(TLecteurCD& lecteur, TTableCD table)
{
    const auto lire = [&](int taille) {
        std::array<quint8, 10> commande{ReadTocPmaAtip, 0, static_cast<quint8>(table)};
        qToBigEndian(static_cast<quint16>(taille), &commande[7]);
        return lecteur.SendScsiCommand(commande, taille).value_or(QByteArray());
    };
    // The first read fetches just the header, to learn how long the table is. With three tracks
    // and the lead-out, four descriptors of 8 bytes give an announced length of 34, so `taille` is
    // 36 and 32 bytes remain once the header is cut off. The cap keeps the second request, `taille
    // + 2`, within the command's 16-bit length field.
    const QByteArray entete = lire(TailleEntete);
    if (entete.size() < TailleEntete) return {};
    // The length does not count its own two bytes.
    const int taille = std::min(qFromBigEndian<quint16>(entete.constData()) + 2, 0xFFFC - 2);
    return lire(taille + 2).left(taille).mid(TailleEntete);
}

QByteArray ReadRawSectors(TLecteurCD& lecteur, int debut, int nombre, bool avecSousCanal)
{
    constexpr quint8 SecteurEntier = 0xF8;
    std::array<quint8, 12> commande{ReadCd};
    qToBigEndian<qint32>(debut, &commande[2]);
    // Only the low byte of the sector count is filled, so `nombre` must not exceed 255.
    commande[8] = static_cast<quint8>(nombre);
    commande[9] = SecteurEntier;
    commande[10] = avecSousCanal;
    const int taille = nombre * (TailleSecteurAudio + (avecSousCanal ? TailleSousCanal : 0));
    const auto secteurs = lecteur.SendScsiCommand(commande, taille);
    // Callers cut the answer into whole sectors or advance by the number they asked for, so a
    // short answer counts as a refusal.
    return secteurs && secteurs->size() == taille ? *secteurs : QByteArray();
}

QString LireNumeroCatalogue(TLecteurCD& lecteur)
{
    constexpr quint8 CanalQ = 0x40, FormatCatalogue = 2, Taille = 24, Valide = 0x80;
    const auto reponse = lecteur.SendScsiCommand(
        std::array<quint8, 10>{ReadSubChannel, 0, CanalQ, FormatCatalogue, 0, 0, 0, 0, Taille}, Taille);
    // The top bit of byte 8 tells whether the disc gave a number; its 13 digits follow in bytes 9
    // to 21.
    if (!reponse || reponse->size() < Taille || !(reponse->at(8) & Valide)) return {};
    const QByteArray numero = reponse->sliced(9, 13);
    const bool chiffres = std::ranges::all_of(numero, [](char c) { return c >= '0' && c <= '9'; });
    // Many discs without a number carry thirteen zeros.
    return chiffres && numero.count('0') < numero.size() ? QString::fromLatin1(numero) : QString();
}
