/*
 * Raises an alert by asking for the window, by calling a script, or both. GererAlerte puts script
 * calls in the queue of their kind, and AppelerSuivant takes them out one by one, each on that
 * queue's worker and under its timer. The end of a call or the timer's expiry starts the next, so
 * a slow script delays its own kind and not the others. Arreter writes the waiting calls to the
 * configuration and Demarrer puts them back in the queues.
 */
#include "audience/alerts.h"

#include "core/database/configuration.h"
#include "core/network/http.h"
#include "core/text/text.h"
#include "core/text/url.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The calls that a quit left waiting, until the next start sends them.
const QString CleAppelsEnAttente = u"Alertes en attente"_s;

// Without parameters the address is simply fetched, and the key is not sent. Otherwise the key and
// the fields are posted, leaving out those whose name or value is blank. The answer's text is not
// looked at: a call fails when the request throws.
void AppelerScript(const QString& adresse, const QString& cle, const QList<TParametresPOST>& parametres,
                   const TContexteFil& fil)
{
    const TIDHttp http({.DelaiLecture = 5s, .DureeMax = 15s, .RedirectionsMax = 1}, fil.Arret());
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
        // The lambda below keeps a reference to `file`, which stays valid because m_files is a
        // fixed array and its elements do not move.
        file.Limite.setInterval(delaiAppel);
        // A script that hangs has had the alert; the next one must not wait for its answer.
        connect(&file.Limite, &QTimer::timeout, this, [this, &file] {
            qWarning("Alert script still busy, the next alert goes out");
            file.Fil.Annuler();
            AppelerSuivant(file);
        });
    }
}

// Each method is unchecked as it fires, so a lasting problem does not repeat the alert. With an
// invalid address the function returns before that, and the script method stays armed.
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
    // The kinds start at 1 and the queues at 0: Podcast, 3, uses m_files[2].
    TFileAppels& file = m_files.at(static_cast<size_t>(genre) - 1);
    Mettre(file, {adresse, parametres});
    AppelerSuivant(file);
}

void TServiceAlertes::Demarrer()
{
    ReprendreAppelsEnAttente();
    for (TFileAppels& file : m_files)
        AppelerSuivant(file);
}

void TServiceAlertes::Arreter()
{
    // With the timers stopped, no expiry can take a call out of a queue once the queues have been
    // saved.
    for (TFileAppels& file : m_files)
        file.Limite.stop();
    ConserverAppelsEnAttente();
}

// The limit is tested before the insertion: with 100 calls waiting, the oldest is dropped and the
// new one brings the count back to 100.
void TServiceAlertes::Mettre(TFileAppels& file, TAppel appel)
{
    if (file.EnAttente.size() >= AppelsEnAttenteMax) {
        qWarning("Alert not delivered: too many alerts wait for their script");
        file.EnAttente.pop_front();
    }
    file.EnAttente.push_back(std::move(appel));
}

// May be called at any time, since it does nothing while a call runs or when the queue is empty.
// The call leaves the queue before it starts, so a running one is not among those that Arreter
// keeps.
void TServiceAlertes::AppelerSuivant(TFileAppels& file)
{
    if (file.Fil.EnCours() || file.EnAttente.empty()) return;
    TAppel appel = std::move(file.EnAttente.front());
    file.EnAttente.pop_front();
    file.Limite.start();
    // The key is read when the call goes out and is not stored with it; a call kept from the last
    // run uses the present key.
    file.Fil.Lancer([appel = std::move(appel), cle = m_station.Radio.CleScripts.ValeurRognee()](
                        const TContexteFil& fil) { AppelerScript(appel.Adresse, cle, appel.Parametres, fil); },
                    [this, &file](const TResultat<void>& resultat) {
                        file.Limite.stop();
                        if (!resultat) qWarning("Alert not delivered: %s", qUtf8Printable(resultat.Erreur));
                        // Only the program's end stops a call.
                        if (!resultat.Interrompu) AppelerSuivant(file);
                    });
}

// A script that hung through the night must not cost the station the mails that queued up behind it.
void TServiceAlertes::ConserverAppelsEnAttente()
{
    // Each call becomes an object with its kind, its address and its fields as pairs, for example
    // "champs": [["name", "value"]]. Walking each queue from its front preserves the order.
    QJsonArray appels;
    for (size_t index = 0; index < m_files.size(); ++index) {
        for (const TAppel& appel : std::exchange(m_files.at(index).EnAttente, {})) {
            QJsonArray champs;
            for (const TParametresPOST& parametre : appel.Parametres)
                champs << QJsonArray{parametre.Variable, parametre.Valeur};
            appels << QJsonObject{
                {u"genre"_s, qint64(index) + 1}, {u"adresse"_s, appel.Adresse}, {u"champs"_s, champs}};
        }
    }
    if (appels.isEmpty())
        SupprimerConfiguration(m_station.Base, CleAppelsEnAttente);
    else
        EcrireConfiguration(m_station.Base, CleAppelsEnAttente,
                            QString::fromUtf8(QJsonDocument(appels).toJson(QJsonDocument::Compact)));
}

void TServiceAlertes::ReprendreAppelsEnAttente()
{
    const std::optional<QString> texte = LireConfiguration(m_station.Base, CleAppelsEnAttente);
    if (!texte) return;
    // Text that is not valid JSON gives an empty array, and so no calls. An entry without a usable
    // kind reads as 0 and is skipped before it can serve as an index.
    for (const QJsonValue valeur : QJsonDocument::fromJson(texte->toUtf8()).array()) {
        const QJsonObject appel = valeur.toObject();
        const qint64 genre = appel.value(u"genre"_s).toInteger();
        if (genre < 1 || genre > qint64(m_files.size())) continue;
        QList<TParametresPOST> parametres;
        for (const QJsonValue champ : appel.value(u"champs"_s).toArray())
            parametres.append({champ[0].toString(), champ[1].toString()});
        Mettre(m_files.at(size_t(genre) - 1), {appel.value(u"adresse"_s).toString(), parametres});
    }
    // Once they are out of the table, a crash costs them, but no start sends them twice.
    SupprimerConfiguration(m_station.Base, CleAppelsEnAttente);
}
