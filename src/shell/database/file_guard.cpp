/*
 * Each beat starts at most one check on the worker, and the callback turns its result into a state
 * and a warning. The state in turn sets the pace: every 5 seconds while the file is in place,
 * every minute once writing it back has failed.
 */
#include "shell/database/file_guard.h"

#include "core/database/database.h"
#include "core/language/texts.h"

#include <QDir>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

constexpr auto IntervalleControle = 5s;
constexpr auto IntervalleNouvelEssai = 1min;

} // namespace

void TGardeFichierBase::Battre(TDateTime maintenant)
{
    const auto intervalle = m_etat == Etat::Perdu ? IntervalleNouvelEssai : IntervalleControle;
    // The absolute difference keeps checks going when the clock is set back: an hour back counts
    // as 3600 s, not as -3600 s, which would stay under the interval for an hour.
    if (m_fil.EnCours() || (m_dernierControle && std::chrono::abs(maintenant - *m_dernierControle) < intervalle))
        return;
    m_dernierControle = maintenant;

    TSqliteBase& base = m_station.Base;
    // Written back, the file is the one that the connection works in, and is watched as the first was.
    const bool perdu = m_etat == Etat::Perdu;
    m_fil.Lancer(
        [&base, perdu](const TContexteFil&) -> std::optional<QString> {
            // Once the file is lost, the question is skipped and the rewriting tried directly.
            if (!perdu && !base.FichierDeplace()) return std::nullopt;
            return base.RemettreEnPlace();
        },
        [this](const TResultat<std::optional<QString>>& remis) {
            const QString fichier = QDir::toNativeSeparators(m_station.Base.DatabaseName());
            if (!remis) {
                // Only the first failure warns; the retries stay silent.
                if (std::exchange(m_etat, Etat::Perdu) != Etat::Perdu)
                    emit Avertir(Texte(Msg::BaseNonReecrite).replace(u'%', fichier) + u"\n\n"_s + remis.Erreur);
                return;
            }
            if (!*remis) return;
            m_etat = Etat::EnPlace;
            // An empty text means that the file was gone, any other is the path of the file set
            // aside.
            emit Avertir((*remis)->isEmpty() ? Texte(Msg::BaseSupprimee).replace(u'%', fichier)
                                             : TexteBaseRemplacee(Msg::BaseRemplacee, fichier, **remis));
        });
}

QString TexteBaseRemplacee(Msg message, const QString& fichier, const QString& misDeCote)
{
    // Filled part by part: either path may hold the other's mark.
    QStringList parties = Texte(message).split(u'$');
    for (QString& partie : parties)
        partie.replace(u'%', QDir::toNativeSeparators(fichier));
    return parties.join(QDir::toNativeSeparators(misDeCote));
}
