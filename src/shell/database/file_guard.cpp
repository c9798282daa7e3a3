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
    if (m_fil.EnCours() || (m_dernierControle && std::chrono::abs(maintenant - *m_dernierControle) < intervalle))
        return;
    m_dernierControle = maintenant;

    TSqliteBase& base = m_station.Base;
    // Written back, the file is the one that the connection works in, and is watched as the first was.
    const bool perdu = m_etat == Etat::Perdu;
    m_fil.Lancer(
        [&base, perdu](const TContexteFil&) {
            if (!perdu && !base.FichierDeplace()) return false;
            base.RemettreEnPlace();
            return true;
        },
        [this](const TResultat<bool>& remis) {
            const QString fichier = QDir::toNativeSeparators(m_station.Base.DatabaseName());
            if (!remis) {
                if (std::exchange(m_etat, Etat::Perdu) != Etat::Perdu)
                    emit Avertir(Texte(Msg::BaseNonReecrite).replace(u'%', fichier) + u"\n\n"_s + remis.Erreur);
                return;
            }
            if (!*remis) return;
            m_etat = Etat::EnPlace;
            emit Avertir(Texte(Msg::BaseSupprimee).replace(u'%', fichier));
        });
}
