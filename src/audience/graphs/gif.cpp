/*
 * Encodes a picture as a GIF with a palette of its own. EncoderGif groups the pixels into shades
 * and counts them; ChoisirPalette picks the colours and at the same time notes in each shade the
 * index of its nearest one. The pixels are then turned into indices, and Ecrire passes everything
 * to giflib, which delivers the bytes through Recueillir.
 */
#include "audience/graphs/gif.h"

#include "core/error.h"

#include <gif_lib.h>

#include <cmath>
#include <span>
#include <unordered_map>

namespace {

constexpr int TaillePalette = 256;
// Kept out of the choice of colours even when nothing is transparent, which leaves 255 of them.
constexpr GifByteType IndexTransparent = TaillePalette - 1;

/// Colours that differ only in their two low bits, which the palette treats as one.
struct TTeinte
{
    QRgb Couleur = 0;
    int Pixels = 0;
    /// The nearest colour of the palette so far.
    GifByteType Index = 0;
    // Above the largest possible distance, 3 * 255 * 255, so that the first colour chosen is taken
    // by every shade.
    int Distance = 3 * 256 * 256;
};

using TTeintes = std::unordered_map<QRgb, TTeinte>;

QRgb CleTeinte(QRgb couleur)
{
    return couleur & 0xFCFCFC;
}

int Distance(QRgb a, QRgb b)
{
    const auto carre = [](int ecart) { return ecart * ecart; };
    return carre(qRed(a) - qRed(b)) + carre(qGreen(a) - qGreen(b)) + carre(qBlue(a) - qBlue(b));
}

/// Takes, again and again, the shade that is worst served for the room it covers: flat colours and gradients come out
/// as they are, with no dithering to blur the text.
std::array<GifColorType, TaillePalette> ChoisirPalette(TTeintes& teintes)
{
    std::array<GifColorType, TaillePalette> palette{};
    // The square root tempers the pixel count: a distance of 100 over 400 pixels weighs 2000, one
    // of 900 on a single pixel 900. In the first round all distances are equal, and the most
    // common shade wins.
    const auto manque = [](const auto& teinte) { return teinte.second.Distance * std::sqrt(teinte.second.Pixels); };
    for (GifByteType index = 0; index < IndexTransparent; ++index) {
        const TTeinte pire = std::ranges::max_element(teintes, {}, manque)->second;
        // Every shade already has its own colour; the remaining entries stay black.
        if (pire.Distance == 0) break;
        palette[index] = {static_cast<GifByteType>(qRed(pire.Couleur)), static_cast<GifByteType>(qGreen(pire.Couleur)),
                          static_cast<GifByteType>(qBlue(pire.Couleur))};
        for (auto& [cle, teinte] : teintes) {
            if (const int distance = Distance(teinte.Couleur, pire.Couleur); distance < teinte.Distance) {
                teinte.Distance = distance;
                teinte.Index = index;
            }
        }
    }
    return palette;
}

int Recueillir(GifFileType* gif, const GifByteType* octets, int taille)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(octets), taille);
    return taille;
}

QByteArray Ecrire(QSize taille, std::span<GifColorType> palette, std::span<GifPixelType> pixels, bool transparent)
{
    const ColorMapObject couleurs{.ColorCount = TaillePalette, .BitsPerPixel = 8, .Colors = palette.data()};
    const GraphicsControlBlock controle{.TransparentColor = transparent ? IndexTransparent : NO_TRANSPARENT_COLOR};
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&controle, extension.data());

    QByteArray octets;
    int erreur = 0;
    GifFileType* gif = EGifOpen(&octets, Recueillir, &erreur);
    if (!gif) throw EErreur(QString::fromLatin1(GifErrorString(erreur)));
    // Selects version 89a, which the graphics control extension requires.
    EGifSetGifVersion(gif, true);
    const bool ecrit = EGifPutScreenDesc(gif, taille.width(), taille.height(), 8, 0, &couleurs) &&
                       EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, extension.size(), extension.data()) &&
                       EGifPutImageDesc(gif, 0, 0, taille.width(), taille.height(), false, nullptr) &&
                       EGifPutLine(gif, pixels.data(), static_cast<int>(pixels.size()));
    // Taken before closing, which frees `gif`. The file is closed even if a write failed.
    erreur = gif->Error;
    if (!EGifCloseFile(gif, nullptr) || !ecrit) throw EErreur(QString::fromLatin1(GifErrorString(erreur)));
    return octets;
}

} // namespace

QByteArray EncoderGif(const QImage& image, std::optional<QRgb> transparente)
{
    const QImage rvb = image.convertToFormat(QImage::Format_RGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(rvb.constBits()),
                           static_cast<size_t>(rvb.width()) * rvb.height());
    TTeintes teintes;
    // The first pixel of a shade gives it its colour; later ones only add to its count.
    for (const QRgb pixel : pixels)
        ++teintes.try_emplace(CleTeinte(pixel), TTeinte{pixel}).first->second.Pixels;
    auto palette = ChoisirPalette(teintes);

    std::vector<GifPixelType> index;
    index.reserve(pixels.size());
    // Compared in full, not by shade: with white transparent, 0xFFFEFEFE stays opaque though it
    // has white's key.
    for (const QRgb pixel : pixels)
        index.push_back(pixel == transparente ? IndexTransparent : teintes[CleTeinte(pixel)].Index);
    return Ecrire(rvb.size(), palette, index, transparente.has_value());
}
