/*
 * Gives back the newest queued title whose age has reached the stream's lag and discards the older
 * ones.
 */
#include "titling/engine/send_queue.h"

#include "core/time/dates.h"

using namespace std::chrono_literals;

namespace {

constexpr auto AttenteMax = 120s;

} // namespace

std::optional<TEnvoiURL> TFileEnvoiURL::Retirer(std::chrono::seconds decalage, TDateTime maintenant)
{
    const auto attente = [maintenant](const TEnvoiURL& entree) { return Ecart(entree.DateLecture, maintenant); };
    std::erase_if(m_entrees, [&](const TEnvoiURL& entree) { return attente(entree) > AttenteMax; });

    const auto due = std::find_if(m_entrees.rbegin(), m_entrees.rend(),
                                  [&](const TEnvoiURL& entree) { return attente(entree) >= decalage; });
    if (due == m_entrees.rend()) return std::nullopt;
    TEnvoiURL entree = std::move(*due);
    // base() points one past the entry found, so this erases it along with the older ones before
    // it and leaves the newer ones waiting.
    m_entrees.erase(m_entrees.begin(), due.base());
    return entree;
}
