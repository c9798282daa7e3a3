/*
 * Publishes the recent plays on a timer. Publier copies the settings into a request and hands it
 * to a worker, which reads the plays, writes the file, then posts the zipped XML. The timer is
 * stopped during a run and restarted by the completion callback, while PeutPublier refuses a
 * second run meanwhile. Charger must precede Demarrer, which reads the outdated-script flag that
 * it sets.
 */
#include "library/history/publication.h"

#include "core/database/configuration.h"
#include "core/files/files.h"
#include "core/files/zip.h"
#include "core/language/texts.h"
#include "core/network/http.h"
#include "core/text/url.h"
#include "library/history/history_documents.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Compared with the number kept in the configuration: raising it makes the next start warn again
// wherever a script URL is set.
constexpr int VersionScript = 2;

// The values of one run, copied before the worker starts, so a setting changed meanwhile counts
// from the next run. An empty Fichier or URL turns that way off.
struct TDemandePublication
{
    QString Fichier;
    QString URL;
    QString Cle;
    TCarteRadio Radio;
    int NbJours = 0;
    TDateTime Maintenant;
};

void EnregistrerHistoriqueFichier(const TDemandePublication& demande, const std::vector<TPassage>& passages)
{
    // Only EFichier is absorbed here; any other exception ends the run before the script is
    // served.
    try {
        EcrireFichier(demande.Fichier, demande.Fichier.endsWith(u".xml", Qt::CaseInsensitive)
                                           ? DocumentHistoriqueXml(passages, demande.Radio, demande.Maintenant)
                                           : PageHistoriqueXhtml(passages, demande.Maintenant));
    } catch (const EFichier& erreur) {
        // The script still gets its copy.
        qWarning("%s", erreur.what());
    }
}

void EnvoyerPlaylistURL(const TDemandePublication& demande, const std::vector<TPassage>& passages,
                        const std::stop_token& arret)
{
    const QByteArray document = DocumentHistoriqueXml(passages, demande.Radio, demande.Maintenant);
    TFormulaire formulaire;
    formulaire.AjouterChamp(u"key"_s, demande.Cle);
    formulaire.AjouterFichier(u"historique"_s, u"historique.zip"_s, AjouterAuZip(document, u"historique.xml"_s),
                              u"application/zip"_s);
    TIDHttp({.DelaiLecture = 60s, .DureeMax = 2min, .RedirectionsMax = 1}, arret).PosterTexte(demande.URL, formulaire);
}

void PublierHistorique(const TSqliteBase& base, const TDemandePublication& demande, const TContexteFil& fil)
{
    TContexteFil::TPhaseBase phase = fil.EntrerPhaseBase();
    const std::vector<TPassage> passages =
        LireDerniersPassages(*base.OuvrirLecture(fil.Arret()), demande.NbJours, demande.Maintenant);
    // The rows are in memory, so the database phase ends here rather than last through a post that
    // may take two minutes.
    phase.reset();

    // The file goes first, so a failed post does not cost the station its file.
    if (!demande.Fichier.isEmpty()) EnregistrerHistoriqueFichier(demande, passages);
    if (!demande.URL.isEmpty()) EnvoyerPlaylistURL(demande, passages, fil.Arret());
}

} // namespace

TServicePublication::TServicePublication(TContexteStation& station, const TReglageEntier& jours)
    : TService(station), m_jours(jours)
{
    m_horlogePlaylist.callOnTimeout(this, [this] { Publier(Maintenant()); });
    for (const TReglage* reglage : std::initializer_list<TReglage*>{&Reglages.Minutes, &Reglages.SurDisque,
                                                                    &Reglages.ParURL, &Reglages.Fichier, &Reglages.URL})
        connect(reglage, &TReglage::Change, this, [this] {
            // An inactive timer means that the service has not started or that a run is under way;
            // starting it here would break into that run, whose callback rearms it with the new
            // interval anyway.
            if (m_horlogePlaylist.isActive()) Rearmer();
            emit EtatChange();
        });
}

void TServicePublication::Charger()
{
    Reglages.Charger(m_station.Base);
    const QString cle = u"Historique URL Update"_s;
    // A missing entry reads as 0, so a first start counts as outdated too.
    m_scriptPerime = LireConfigurationEntier(m_station.Base, cle, 0) != VersionScript;
    // Stored at once, so a later start finds it current; from here on only m_scriptPerime
    // remembers that the warning is due.
    if (m_scriptPerime) EcrireConfigurationEntier(m_station.Base, cle, VersionScript);
}

void TServicePublication::Demarrer()
{
    // The first run comes after one minute whatever the chosen interval, which applies once
    // Rearmer has been called.
    m_horlogePlaylist.start(1min);
    if (const QString url = Reglages.URL.ValeurRognee(); m_scriptPerime && !url.isEmpty())
        emit Avertir(Texte(Msg::ScriptHistoriquePerime) + u"\n\n"_s + url);
}

void TServicePublication::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

// The path must name a folder: "list.xml" alone gives an empty string, "web/list.xml" is kept.
// Separators are converted for the test only; the path is returned as typed.
QString TServicePublication::Fichier() const
{
    const QString fichier = Reglages.Fichier.ValeurRognee();
    return Reglages.SurDisque.Valeur() && QDir::fromNativeSeparators(fichier).contains(u'/') ? fichier : QString();
}

QString TServicePublication::URL() const
{
    const QString url = Reglages.URL.ValeurRognee();
    return Reglages.ParURL.Valeur() && URLWebValide(url) ? url : QString();
}

bool TServicePublication::PeutPublier() const
{
    return !m_fil.EnCours() && (!Fichier().isEmpty() || !URL().isEmpty());
}

void TServicePublication::Publier(TDateTime maintenant)
{
    if (!PeutPublier()) return;
    // Stopped only after the check above: with nowhere to publish, the timer keeps ticking and
    // tries again.
    m_horlogePlaylist.stop();

    const TIdentiteRadio& radio = m_station.Radio;
    const TDemandePublication demande{.Fichier = Fichier(),
                                      .URL = URL(),
                                      .Cle = radio.CleScripts.ValeurRognee(),
                                      .Radio = {radio.Nom.ValeurRognee(), radio.URL.ValeurRognee(),
                                                radio.Responsable.ValeurRognee(), radio.Mail.ValeurRognee(),
                                                radio.Telephone.ValeurRognee()},
                                      .NbJours = m_jours.Valeur(),
                                      .Maintenant = maintenant};
    // The request is copied into the task, but the database is held by reference and must outlive
    // the run.
    m_fil.Lancer([&base = m_station.Base, demande](const TContexteFil& fil) { PublierHistorique(base, demande, fil); },
                 [this](const TResultat<void>& resultat) {
                     if (!resultat) qWarning("%s", qUtf8Printable(resultat.Erreur));
                     // Done after success and failure alike, or one failed run would end the
                     // publication for good.
                     Rearmer();
                     emit EtatChange();
                 });
    // Sent at the start and again at the end, since the answer of PeutPublier changes both times.
    emit EtatChange();
}

void TServicePublication::Rearmer()
{
    m_horlogePlaylist.start(std::chrono::minutes{Reglages.Minutes.Valeur()});
}
