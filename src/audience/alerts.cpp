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

TServiceAlertes::TServiceAlertes(TContexteStation& station, std::chrono::milliseconds delaiAppel) : TService(station)
{
    for (TFileAppels& file : m_files) {
        file.Limite.setSingleShot(true);
        file.Limite.setInterval(delaiAppel);
        // A script that hangs has had the alert; the next one must not wait for its answer.
        connect(&file.Limite, &QTimer::timeout, this, [this, &file] {
            qWarning("Alert script still busy, the next alert goes out");
            file.Fil.Annuler();
            AppelerSuivant(file);
        });
    }
}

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
    TFileAppels& file = m_files.at(static_cast<size_t>(genre) - 1);
    if (file.EnAttente.size() >= AppelsEnAttenteMax) {
        qWarning("Alert not delivered: too many alerts wait for their script");
        file.EnAttente.pop_front();
    }
    file.EnAttente.push_back({adresse, parametres});
    AppelerSuivant(file);
}

void TServiceAlertes::Arreter()
{
    for (TFileAppels& file : m_files) {
        file.EnAttente.clear();
        file.Limite.stop();
    }
}

void TServiceAlertes::AppelerSuivant(TFileAppels& file)
{
    if (file.Fil.EnCours() || file.EnAttente.empty()) return;
    TAppel appel = std::move(file.EnAttente.front());
    file.EnAttente.pop_front();
    file.Limite.start();
    file.Fil.Lancer([appel = std::move(appel), cle = m_station.Radio.CleScripts.ValeurRognee()](
                        const TContexteFil& fil) { AppelerScript(appel.Adresse, cle, appel.Parametres, fil); },
                    [this, &file](const TResultat<void>& resultat) {
                        file.Limite.stop();
                        if (!resultat) qWarning("Alert not delivered: %s", qUtf8Printable(resultat.Erreur));
                        // Only the program's end stops a call.
                        if (!resultat.Interrompu) AppelerSuivant(file);
                    });
}
