#include "library/cd/cd_commands.h"
#include "library/cd/cd_infos.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

/// Takes each of its answers, and whether it answers at all, from the input.
class TLecteurFou : public TLecteurCD
{
public:
    TLecteurFou(const uint8_t* octets, size_t taille) : m_entree(octets, taille) {}

    std::optional<QByteArray> SendScsiCommand(QByteArrayView, int taille) override
    {
        if (!m_entree.ConsumeBool()) return std::nullopt;
        constexpr int TailleBrute = TailleSecteurAudio + TailleSousCanal;
        if (taille % TailleBrute != 0) return Prendre(m_entree.ConsumeIntegralInRange(0, taille));

        // Nothing reads the sound, so no input is spent on it.
        QByteArray secteurs;
        while (secteurs.size() < taille)
            secteurs += Prendre(TailleSousCanal).rightJustified(TailleBrute, '\0');
        return secteurs;
    }

private:
    QByteArray Prendre(int taille) { return QByteArray::fromStdString(m_entree.ConsumeBytesAsString(taille)); }

    FuzzedDataProvider m_entree;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    TLecteurFou lecteur(octets, taille);
    TCDInfos disque(lecteur);
    if (!disque.ReadDriveInfos()) return 0;
    disque.ReadCDText();
    for (const TCDTrackItem& piste : disque.Tracks) {
        if (piste.Duration() < 0) qFatal("A track ends before it starts");
        disque.GetISRC(piste);
    }
    return 0;
}
