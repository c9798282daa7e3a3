#include "shell/database/file_guard.h"

#include "core/database/database.h"
#include "core/language/texts.h"

#include <QDir>
#include <QFileInfo>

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
    // Once written back, the connection still points at the file that is gone: only the path tells a new loss.
    const Etat etat = m_etat;
    m_fil.Lancer(
        [&base, etat](const TContexteFil&) {
            const bool disparu =
                etat == Etat::EnPlace ? base.FichierDeplace() : !QFileInfo::exists(base.DatabaseName());
            if (etat != Etat::Perdu && !disparu) return false;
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
            m_etat = Etat::Remis;
            emit Avertir(Texte(Msg::BaseSupprimee).replace(u'%', fichier));
        });
}
