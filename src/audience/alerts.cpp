#include "audience/alerts.h"

#include "core/network/http.h"
#include "core/text/text.h"
#include "core/text/url.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

void AppelerScript(const QString& adresse, const QString& cle, const QList<TParametresPOST>& parametres,
                   const TContexteFil& fil)
{
    const TIDHttp http({.DelaiLecture = 5s, .RedirectionsMax = 1}, fil.Arret());
    if (parametres.isEmpty()) {
        http.LireTexte(adresse);
        return;
    }
    TFormulaire formulaire;
    formulaire.AjouterChamp(u"key"_s, cle);
    for (const TParametresPOST& parametre : parametres) {
        const QString nom = Rogner(parametre.Variable);
        const QString valeur = Rogner(parametre.Valeur);
        if (!nom.isEmpty() && !valeur.isEmpty()) formulaire.AjouterChamp(nom, valeur);
    }
    http.PosterTexte(adresse, formulaire);
}

} // namespace

void TServiceAlertes::GererAlerte(GenreAlerte genre, const TMethodesAlerte& methodes,
                                  const QList<TParametresPOST>& parametres)
{
    const bool decocher = genre != GenreAlerte::Telechargement;
    if (methodes.ParFenetre.Valeur()) {
        if (decocher) methodes.ParFenetre.Definir(false);
        emit FenetreDemandee(genre);
    }

    const QString adresse = methodes.Adresse.ValeurRognee();
    if (!methodes.ParScript.Valeur() || !URLWebValide(adresse)) return;
    if (decocher) methodes.ParScript.Definir(false);
    // A call that still hangs on a slow script must not hold back the news of a new failure.
    m_fils.at(static_cast<size_t>(genre) - 1)
        .Lancer([adresse, parametres, cle = m_station.Radio.CleScripts.ValeurRognee()](
                    const TContexteFil& fil) { AppelerScript(adresse, cle, parametres, fil); },
                [](const TResultat<void>& appel) {
                    if (!appel) qWarning("Alert not delivered: %s", qUtf8Printable(appel.Erreur));
                });
}
