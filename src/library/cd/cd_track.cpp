/*
 * Serves a CD track as an audio source, reading raw sectors block by block and converting them to
 * 16-bit stereo samples. `OuvrirPisteCD` does the checks and hands the drive over to `TPisteCD`,
 * which owns it from then on. `m_lus`, the offset in sectors from the track's start, is what
 * `Positionner` sets and `Lire` advances.
 */
#include "library/cd/cd_track.h"

#include "core/language/texts.h"
#include "library/cd/cd_commands.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

/// Stays under the 64 KB that every controller can transfer.
constexpr int SecteursParLecture = 20;

class TPisteCD : public TSourceAudio
{
public:
    TPisteCD(std::unique_ptr<TLecteurCD> lecteur, TToc secteurs) : m_lecteur(std::move(lecteur)), m_secteurs(secteurs)
    {
    }

    TFormatAudio Format() const override { return {44100, 2}; }
    TDureeAudio Duree() const override { return TDureeAudio{double(m_secteurs.Secteurs()) / SecteursParSeconde}; }
    // Rounds down to a whole sector: 2.5 s gives 187, not 187.5.
    void Positionner(TDureeAudio position) override { m_lus = static_cast<int>(position.count() * SecteursParSeconde); }

    std::vector<qint16> Lire() override
    {
        const int nombre = std::min(SecteursParLecture, m_secteurs.Secteurs() - m_lus);
        // An empty block means the end of the track, also after a move past it; an unreadable
        // sector therefore throws instead.
        if (nombre <= 0) return {};
        const QByteArray octets = ReadRawSectors(*m_lecteur, m_secteurs.StartSectorLBA + m_lus, nombre, false);
        if (octets.isEmpty()) throw EAudio(Texte(Msg::PisteIllisible));
        m_lus += nombre;
        // A full block of 20 sectors is 47040 bytes, or 23520 samples over both channels.
        std::vector<qint16> echantillons(octets.size() / sizeof(qint16));
        qFromLittleEndian<qint16>(octets.constData(), std::ssize(echantillons), echantillons.data());
        return echantillons;
    }

private:
    const std::unique_ptr<TLecteurCD> m_lecteur;
    const TToc m_secteurs;
    int m_lus = 0;
};

} // namespace

std::unique_ptr<TSourceAudio> OuvrirPisteCD(std::unique_ptr<TLecteurCD> lecteur, TToc secteurs)
{
    // The null test must come before the drive is used; a data track has an empty range and stops
    // at the second test.
    if (!lecteur || secteurs.Secteurs() <= 0 || !DisquePret(*lecteur)) return nullptr;
    return std::make_unique<TPisteCD>(std::move(lecteur), secteurs);
}
