/*
 * Reads sound files through FFmpeg, either to tell their format and length or to decode them to
 * 16-bit samples. TConteneur feeds the library from a QFile through callbacks and hands out the
 * packets of one track. TFichierDecode sends these packets to a decoder, converts each frame it
 * gets back and drops what lies before the position asked for. Failures travel as EAudio, which
 * the three public functions turn into an empty, zero or null result.
 */
#include "core/audio/audio_file.h"

#include "core/audio/mp3_info_tag.h"
#include "core/language/texts.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int TailleTampon = 64 * 1024;

/// Decoding starts this much ahead of a position, because a compressed frame leans on those before it.
constexpr TDureeAudio Elan{0.2};

/// Owns an object of the library, whose release functions take the pointer's address.
template <typename T, void (*Liberer)(T**)>
using TObjetAv = std::unique_ptr<T, decltype([](T* objet) { Liberer(&objet); })>;

// The library may have replaced the buffer it was given, so the one to free is the one the context
// holds now. Freeing the context alone would leave it behind.
void LibererAcces(AVIOContext** acces)
{
    av_freep(&(*acces)->buffer);
    avio_context_free(acces);
}

// Results that are not negative pass through, so a call that returns an index can be wrapped in
// place.
int Verifier(int resultat)
{
    if (resultat >= 0) return resultat;
    char message[AV_ERROR_MAX_STRING_SIZE]{};
    av_strerror(resultat, message, sizeof message);
    throw EAudio(QString::fromUtf8(message));
}

template <typename T>
T* Alloue(T* objet)
{
    if (!objet) throw std::bad_alloc();
    return objet;
}

// The library wants the end of the file as an error code of its own, not as a read of zero bytes.
int LireOctets(void* fichier, uint8_t* tampon, int taille)
{
    const qint64 lus = static_cast<QFile*>(fichier)->read(reinterpret_cast<char*>(tampon), taille);
    if (lus < 0) return AVERROR(EIO);
    return lus == 0 ? AVERROR_EOF : static_cast<int>(lus);
}

int64_t Deplacer(void* donnees, int64_t position, int origine)
{
    auto& fichier = *static_cast<QFile*>(donnees);
    // This is a question about the size, not a move: the file's position must stay where it is.
    if (origine & AVSEEK_SIZE) return fichier.size();
    // With neither flag the position counts from the start. From the end, -128 in a file of 1000
    // bytes gives 872.
    if (origine & SEEK_CUR) position += fichier.pos();
    if (origine & SEEK_END) position += fichier.size();
    return position >= 0 && fichier.seek(position) ? position : AVERROR(EIO);
}

/// The packets of a file's sound track. The library sees only the bytes, and only sound containers: neither a file's
/// name nor a playlist in disguise can make it open anything else.
class TConteneur
{
public:
    explicit TConteneur(const QString& chemin) : m_fichier(chemin)
    {
        [[maybe_unused]] static const bool muet = (av_log_set_level(AV_LOG_QUIET), true);

        if (!m_fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw EAudio(m_fichier.errorString());
        m_acces.reset(Alloue(avio_alloc_context(static_cast<uint8_t*>(Alloue(av_malloc(TailleTampon))), TailleTampon, 0,
                                                &m_fichier, LireOctets, nullptr, Deplacer)));
        AVFormatContext* contexte = Alloue(avformat_alloc_context());
        contexte->pb = m_acces.get();
        // The string is duplicated because the library frees it along with the context.
        contexte->format_whitelist = av_strdup("mp3,ogg,wav,aiff,asf");
        const QByteArray indice = "sound." + QFileInfo(chemin).suffix().toUtf8();
        // On failure the library frees the context itself, so m_contexte takes ownership only
        // after success.
        Verifier(avformat_open_input(&contexte, indice.constData(), nullptr, nullptr));
        m_contexte.reset(contexte);

        Verifier(avformat_find_stream_info(contexte, nullptr));
        // The same call fills in m_codec, and fails when no decoder exists for the sound.
        m_piste = contexte->streams[Verifier(av_find_best_stream(contexte, AVMEDIA_TYPE_AUDIO, -1, -1, &m_codec, 0))];
        if (Parametres().sample_rate <= 0 || Parametres().ch_layout.nb_channels <= 0)
            throw EAudio(Texte(Msg::AucunSon));
    }

    const AVCodec* Codec() const { return m_codec; }
    const AVCodecParameters& Parametres() const { return *m_piste->codecpar; }
    AVRational BaseDeTemps() const { return m_piste->time_base; }
    // Counts from the track's first date, so that zero is where its sound starts. With an origin
    // of 1105 and a base of 1/44100, date 89305 gives 2 s; Rejoindre does the reverse.
    TDureeAudio Instant(int64_t date) const { return TDureeAudio{(double(date) - Origine()) * av_q2d(BaseDeTemps())}; }

    /// Null at the end of the file; valid until the next call.
    const AVPacket* Suivant()
    {
        do {
            av_packet_unref(m_paquet.get());
            // A read error ends the track just as the end of the file does.
            if (av_read_frame(m_contexte.get(), m_paquet.get()) < 0) return nullptr;
        } while (m_paquet->stream_index != m_piste->index);
        return m_paquet.get();
    }

    /// Goes to a packet at or before the position.
    void Rejoindre(TDureeAudio position)
    {
        // Near the start, the caller's head start makes the position negative; date 0 is then
        // asked for.
        const int64_t date =
            position.count() > 0 ? std::llround(position.count() / av_q2d(BaseDeTemps()) + Origine()) : 0;
        Verifier(av_seek_frame(m_contexte.get(), m_piste->index, date, AVSEEK_FLAG_BACKWARD));
    }

    /// May read the file to its end.
    TDureeAudio Mesurer()
    {
        // Without a header that says so, the library guesses from the first bit rate, which may vary afterwards.
        if (m_piste->duration > 0 && m_contexte->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE) {
            // The library's length of an MP3 still holds the padding of the encoder's last frame.
            if (Parametres().codec_id == AV_CODEC_ID_MP3)
                if (QFile tete(m_fichier.fileName()); tete.open(QIODevice::ReadOnly))
                    if (const auto entendue = DureeEtiquetteInfoMp3(tete)) return *entendue;
            // An MP3 header counts the encoder's lead-in, which is never heard.
            const double amorce = Parametres().codec_id == AV_CODEC_ID_MP3 ? Origine() : 0;
            return TDureeAudio{std::max(double(m_piste->duration) - amorce, 0.0) * av_q2d(BaseDeTemps())};
        }
        // The durations are added in units of the time base and converted once. This leaves the
        // container at its end, so it has no packet left to give until Rejoindre is called.
        double duree = 0;
        while (const AVPacket* paquet = Suivant())
            duree += static_cast<double>(paquet->duration);
        return TDureeAudio{duree * av_q2d(BaseDeTemps())};
    }

private:
    // The library's mark for an unknown date is a huge negative number, which would throw off
    // every instant computed from it.
    double Origine() const { return m_piste->start_time == AV_NOPTS_VALUE ? 0 : double(m_piste->start_time); }

    // Members are destroyed from last to first: the format context must go before the access it
    // reads through, and that access before the file behind it.
    QFile m_fichier;
    TObjetAv<AVIOContext, LibererAcces> m_acces;
    TObjetAv<AVFormatContext, avformat_close_input> m_contexte;
    TObjetAv<AVPacket, av_packet_free> m_paquet{Alloue(av_packet_alloc())};
    const AVStream* m_piste = nullptr;
    const AVCodec* m_codec = nullptr;
};

class TFichierDecode : public TSourceAudio
{
public:
    // The length is measured on a temporary container, since measuring may read to the end and
    // m_conteneur must still stand at its first packet. Sound with more than two channels is mixed
    // down to two.
    explicit TFichierDecode(const QString& chemin)
        : m_duree(TConteneur(chemin).Mesurer()),
          m_conteneur(chemin), m_format{m_conteneur.Parametres().sample_rate,
                                        std::min(m_conteneur.Parametres().ch_layout.nb_channels, 2)},
          m_decodeur(Alloue(avcodec_alloc_context3(m_conteneur.Codec())))
    {
        Verifier(avcodec_parameters_to_context(m_decodeur.get(), &m_conteneur.Parametres()));
        // Without the unit of the packets' dates, the decoder could not correct a frame's date
        // when it drops samples from its start.
        m_decodeur->pkt_timebase = m_conteneur.BaseDeTemps();
        Verifier(avcodec_open2(m_decodeur.get(), m_conteneur.Codec(), nullptr));
    }

    TFormatAudio Format() const override { return m_format; }
    TDureeAudio Duree() const override { return m_duree; }

    void Positionner(TDureeAudio position) override
    {
        // The packet reached may lie well before the position, so m_cible tells Lire what to drop.
        // The flush discards frames of the old place and lets a decoder that had reached its end
        // accept packets again.
        m_conteneur.Rejoindre(position - Elan);
        avcodec_flush_buffers(m_decodeur.get());
        m_cible = position;
    }

    // An empty result means the end. Samples are interleaved, so counts of frames are multiplied
    // by the channels: if the target lies 441 frames into a stereo frame of 1152, the 711 left
    // give 1422 values. Once a frame is kept the target is cleared, and those that follow come
    // whole.
    std::vector<qint16> Lire() override
    {
        while (Decoder()) {
            const qint64 sautees = TramesAvantLaCible();
            const auto trame = Convertir();
            if (sautees >= trame->nb_samples) continue;
            m_cible.reset();
            const auto* echantillons = reinterpret_cast<const qint16*>(trame->data[0]);
            return {echantillons + sautees * m_format.Canaux, echantillons + trame->nb_samples * m_format.Canaux};
        }
        return {};
    }

private:
    using TTrame = TObjetAv<AVFrame, av_frame_free>;

    /// A damaged packet is passed over, as any player would.
    bool Decoder()
    {
        // Takes a frame if one is ready, else feeds one packet and tries again. At the end of the
        // file the null packet tells the decoder to give up the frames it still holds; only after
        // that does a failure to receive mean the end.
        for (bool fini = false;;) {
            const int resultat = avcodec_receive_frame(m_decodeur.get(), m_trame.get());
            if (resultat >= 0) return true;
            if (resultat == AVERROR_EOF || fini) return false;
            const AVPacket* paquet = m_conteneur.Suivant();
            fini = !paquet;
            avcodec_send_packet(m_decodeur.get(), paquet);
        }
    }

    qint64 TramesAvantLaCible()
    {
        // Some containers date only the first frame of a packet.
        if (m_trame->pts != AV_NOPTS_VALUE) m_horloge = m_conteneur.Instant(m_trame->pts);
        // Without a target the advance is zero. A frame that starts after the target gives a
        // negative count, brought back to zero below.
        const TDureeAudio avance = m_cible.value_or(m_horloge) - m_horloge;
        m_horloge += TDureeAudio{double(m_trame->nb_samples) / m_trame->sample_rate};
        return std::max(std::llround(avance.count() * m_format.Frequence), 0LL);
    }

    TTrame Convertir()
    {
        // Some tracks give a number of channels but not which they are; the usual layout for that
        // number is assumed.
        if (m_trame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&m_trame->ch_layout, m_trame->ch_layout.nb_channels);
        TTrame sortie{Alloue(av_frame_alloc())};
        sortie->format = AV_SAMPLE_FMT_S16;
        sortie->sample_rate = m_format.Frequence;
        av_channel_layout_default(&sortie->ch_layout, m_format.Canaux);
        // On first use the converter takes its settings from the two frames, and it allocates the
        // output's samples.
        if (swr_convert_frame(m_convertisseur.get(), sortie.get(), m_trame.get()) < 0) {
            // Files joined end to end change format on the way.
            swr_close(m_convertisseur.get());
            // Once closed, the converter sets itself up again from this frame. The output keeps
            // its format, so the caller sees no change; a second failure throws.
            Verifier(swr_convert_frame(m_convertisseur.get(), sortie.get(), m_trame.get()));
        }
        return sortie;
    }

    // Initialised in this order: the format and the decoder are built from m_conteneur and must
    // stay declared after it.
    const TDureeAudio m_duree;
    TConteneur m_conteneur;
    const TFormatAudio m_format;
    TObjetAv<AVCodecContext, avcodec_free_context> m_decodeur;
    TObjetAv<SwrContext, swr_free> m_convertisseur{Alloue(swr_alloc())};
    TTrame m_trame{Alloue(av_frame_alloc())};
    TDureeAudio m_horloge{};
    std::optional<TDureeAudio> m_cible;
};

} // namespace

std::optional<TInfosAudio> LireInfosAudio(const QString& fichier)
{
    try {
        TConteneur conteneur(fichier);
        const AVCodecParameters& piste = conteneur.Parametres();
        // The channels are those of the file, even when there are more than the two that decoding
        // gives.
        return TInfosAudio{{piste.sample_rate, piste.ch_layout.nb_channels},
                           static_cast<int>(std::llround(double(piste.bit_rate) / 1000)),
                           conteneur.Mesurer()};
    } catch (const EAudio&) {
        return std::nullopt;
    }
}

// A length of 180.2 s gives 181, and 180.0000003 s gives 180. The clamp keeps a huge length within
// an int.
int DureeAudio(const QString& fichier)
{
    const auto infos = LireInfosAudio(fichier);
    // The margin keeps a rounding error from adding a second to an exact length.
    return infos ? static_cast<int>(std::clamp<double>(std::ceil(infos->Duree.count() - 1e-6), 0, INT_MAX)) : 0;
}

std::unique_ptr<TSourceAudio> OuvrirFichierAudio(const QString& fichier)
{
    // This covers the opening only: Positionner and Lire may still throw EAudio later.
    try {
        return std::make_unique<TFichierDecode>(fichier);
    } catch (const EAudio&) {
        return nullptr;
    }
}
