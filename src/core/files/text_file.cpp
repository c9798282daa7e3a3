#include "core/files/text_file.h"

#include "core/text/encoding.h"
#include "core/text/text.h"
#include "platform/paths.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <future>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto Patience = 2s;
constexpr auto Repit = 30s;
/// An artist and a title of 255 characters each in the widest encoding, with room for blank lines before them.
constexpr qint64 OctetsTitreMax = 4096;

/// The beginning of a text, without the part of a character that the cut left at its end.
QByteArray SansFinCoupee(QByteArray debut)
{
    if (debut.startsWith("\xFF\xFE") || (debut.size() >= 2 && debut[1] == 0)) {
        debut.chop(debut.size() % 2);
        return debut;
    }
    // UTF-8: a lead byte whose continuation bytes did not all come.
    for (qsizetype fin = debut.size(), recul = 1; recul <= 3 && fin - recul >= 0; ++recul) {
        const auto octet = static_cast<unsigned char>(debut[fin - recul]);
        if ((octet & 0xC0) == 0x80) continue;
        const int longueur = octet >= 0xF0 ? 4 : octet >= 0xE0 ? 3 : octet >= 0xC0 ? 2 : 1;
        if (longueur > recul) debut.truncate(fin - recul);
        break;
    }
    return debut;
}

/// The network files whose last read timed out.
class TLecturesBloquees
{
public:
    /// A read that still hangs is not doubled, or a dead share would collect threads for as long as it is down.
    bool Evite(const QString& chemin)
    {
        const std::scoped_lock verrou(m_verrou);
        std::erase_if(m_lectures, [](const TLecture& lecture) {
            return lecture.Reprise.hasExpired() && lecture.Texte.wait_for(0s) == std::future_status::ready;
        });
        return std::ranges::any_of(m_lectures, [&](const TLecture& l) { return MemeChemin(l.Chemin, chemin); });
    }

    void Retenir(const QString& chemin, std::future<QString> texte)
    {
        const std::scoped_lock verrou(m_verrou);
        m_lectures.push_back({chemin, std::move(texte), QDeadlineTimer(Repit)});
    }

private:
    struct TLecture
    {
        QString Chemin;
        std::future<QString> Texte;
        QDeadlineTimer Reprise;
    };

    std::mutex m_verrou;
    std::vector<TLecture> m_lectures;
};

} // namespace

QString LireTexteFichier(const QString& fichier, qint64 octetsMax)
{
    QFile entree(fichier);
    if (fichier.isEmpty() || !entree.open(QIODevice::ReadOnly)) return {};
    const qint64 taille = entree.size();
    if (octetsMax < 0 || taille <= octetsMax) return DecoderOctets(entree.read(taille));
    return DecoderOctets(SansFinCoupee(entree.read(octetsMax)));
}

QString LireTexteFichierSansBloquer(const QString& chemin, qint64 octetsMax)
{
    if (!EstCheminReseau(chemin)) return LireTexteFichier(chemin, octetsMax);

    static TLecturesBloquees bloquees;
    if (bloquees.Evite(chemin)) return {};

    // Detached: nothing can interrupt a read of a dead share, and the program must be able to end during one.
    std::packaged_task<QString()> lecture([chemin, octetsMax] { return LireTexteFichier(chemin, octetsMax); });
    std::future<QString> texte = lecture.get_future();
    std::thread(std::move(lecture)).detach();
    if (texte.wait_for(Patience) == std::future_status::ready) return texte.get();

    bloquees.Retenir(chemin, std::move(texte));
    return {};
}

QString LireTitreFichier(const QString& fichier)
{
    constexpr QChar separateurUnite = u'\x1F';
    const QString texte = Rogner(LireTexteFichierSansBloquer(fichier, OctetsTitreMax));
    const auto fin = std::ranges::find_if(texte, [=](QChar caractere) { return caractere < separateurUnite; });
    return Rogner(QStringView(texte.begin(), fin));
}
