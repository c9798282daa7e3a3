/*
 * Fetches the published version number on a worker thread and compares it with the running one.
 * Battre starts a request once its time has come; the reply updates the known version, sets the
 * next time and emits Verifiee.
 */
#include "shell/options/update_check.h"

#include "core/network/http.h"
#include "core/text/text.h"
#include "core/text/version.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

QString LireVersionPubliee(const QString& adresse, const TContexteFil& fil)
{
    const TIDHttp client({.DelaiLecture = 5s, .DureeMax = 15s, .RedirectionsMax = 2, .TailleMax = 10240}, fil.Arret());
    return Rogner(client.LireTexte(adresse));
}

} // namespace

TServiceMiseAJour::TServiceMiseAJour(TContexteStation& station, QString adresseVersion)
    : TService(station), m_adresseVersion(std::move(adresseVersion))
{
}

void TServiceMiseAJour::Battre(TDateTime maintenant)
{
    // The first request waits until 20 seconds after the first tick.
    if (!m_echeance) m_echeance = maintenant + 20s;
    if (m_adresseVersion.isEmpty() || maintenant < *m_echeance || m_fil.EnCours()) return;

    // The worker gets its own copy of the address and touches no member.
    m_fil.Lancer([adresse = m_adresseVersion](const TContexteFil& fil) { return LireVersionPubliee(adresse, fil); },
                 [this, maintenant](const TResultat<QString>& reponse) {
                     const TVersion publiee = DecouperVersion(reponse.Valeur.value_or(QString()));
                     m_versionDisponible = publiee.Valide && VersionPlusRecente(publiee) ? publiee.Chaine : QString();
                     // Counted from the tick that sent the request: one sent at 12:00 is followed
                     // at 22:00, or at 13:00 if the reply held no valid version.
                     m_echeance = maintenant + (publiee.Valide ? 10h : 1h);
                     emit Verifiee();
                 });
}

QString TServiceMiseAJour::URLInstallateur() const
{
    // Replaces what follows the last dot: "setup.txt" becomes "setup.exe".
    return m_adresseVersion.left(m_adresseVersion.lastIndexOf(u'.')) + u".exe"_s;
}
