/*
 * Makes, probes and decodes sound files with the ffmpeg tools, and measures the pitch of decoded
 * samples by timing their rising edges.
 */
#include "support/linux/sounds.h"

#include "support/servers/server.h"

#include <numeric>

using namespace Qt::StringLiterals;

void FabriquerSon(const QString& fichier, double secondes, const QStringList& options)
{
    // For 3 seconds the tone is 440 Hz until t=2, then 880 Hz; a file of one second or less is 880
    // Hz throughout.
    const QString onde = u"aevalsrc='0.5*sin(2*PI*t*if(lt(t,%1),440,880))':d=%2"_s.arg(secondes - 1).arg(secondes);
    SortieDe(u"ffmpeg"_s, QStringList{u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, onde} << options << fichier);
}

QString SonderSon(const QString& fichier, const QString& entrees)
{
    const QStringList arguments{u"-show_entries"_s, entrees, u"-of"_s, u"default=nw=1:nk=1"_s, fichier};
    return QString::fromUtf8(SortieDe(u"ffprobe"_s, arguments)).trimmed();
}

std::vector<qint16> EchantillonsDe(const QString& fichier)
{
    const QByteArray octets =
        SortieDe(u"ffmpeg"_s, QStringList{u"-i"_s, fichier} + u"-ac 1 -ar 44100 -f s16le -"_s.split(u' '));
    const auto* debut = reinterpret_cast<const qint16*>(octets.constData());
    return {debut, debut + octets.size() / 2};
}

double HauteurDe(std::span<const qint16> echantillons)
{
    constexpr int Frequence = 44100;
    constexpr int Seuil = 2000;
    std::vector<qint64> periodes;
    // This start value puts the first edge too far from a previous one to count as a period.
    qint64 dernierFront = -Frequence;
    bool haut = false;
    for (qint64 i = 0; i < std::ssize(echantillons); ++i) {
        if (echantillons[i] < -Seuil) haut = false;
        // A new edge counts only after the wave has gone below -2000, so noise around the upper
        // threshold is not taken for extra periods.
        if (echantillons[i] < Seuil || std::exchange(haut, true)) continue;
        // Gaps of 147 samples or more are taken as silence, so only pitches above 300 Hz are
        // measured; 440 Hz has about 100 samples per period.
        if (i - dernierFront < Frequence / 300) periodes.push_back(i - dernierFront);
        dernierFront = i;
    }
    if (periodes.empty()) return 0;
    // Periods of 100, 100 and 101 samples give 44100 * 3 / 301, about 439.5 Hz.
    return Frequence * double(periodes.size()) / double(std::reduce(periodes.begin(), periodes.end()));
}
