/*
 * Posts each title that comes due in the engine's queue to the station's web script, as form
 * fields plus a zipped XML document. Battre takes an entry from the queue, marks it as announced
 * and passes it to Envoyer, which gathers what the services know and leaves the document and the
 * network to a worker. One posting runs at a time, and its outcome comes back as a journal line.
 */
#include "titling/sending/web_sender.h"

#include "core/database/configuration.h"
#include "core/files/zip.h"
#include "core/network/http.h"
#include "core/text/url.h"
#include "core/time/dates.h"
#include "titling/engine/title_engine.h"
#include "titling/filters/filters.h"
#include "titling/sending/on_air_document.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Demarrer compares this with the number stored in the database, so raising it brings the warning
// back once where an address is set.
constexpr int VersionScript = 2;

/// Lets a posting be found in both the journal and the web server's logs.
QString CodeAleatoire()
{
    // The bound keeps the number within six hexadecimal digits, and shorter ones are padded: 255
    // gives "0000FF".
    return QString::asprintf("%06X", QRandomGenerator::global()->bounded(1U << 24));
}

// The "emission" fields describe the next broadcast; the current one travels only in the zipped
// document.
TFormulaire RemplirFormulaire(const TAnnonceAntenne& annonce, const QString& code, const QString& cle)
{
    TFormulaire formulaire;
    formulaire.AjouterChamp(u"code"_s, code);
    formulaire.AjouterChamp(u"key"_s, cle);
    formulaire.AjouterChamp(u"titre"_s, annonce.Donnees.Titre_Affiche);
    formulaire.AjouterChamp(u"emission_titre"_s, annonce.NextEmission.Valeur);
    formulaire.AjouterChamp(u"emission_debut"_s, QString::number(annonce.NextEmission.Debut));
    formulaire.AjouterChamp(u"emission_duree"_s, QString::number(annonce.NextEmission.Duree));
    return formulaire;
}

QString ComposerLigneJournal(const TEnvoiURL& entree, const QString& code, bool reussi)
{
    QStringList titres{entree.Titre_Affiche, entree.Emission.Titre};
    // Without the empty entries the separator shows only between two texts: "A" and "B" give "A *
    // B", while "A" with no broadcast gives "A".
    titres.removeAll(QString());
    return u"%1 - %2 - %3 %4 (%5)"_s.arg(FormaterDate(Maintenant(), {.Heure = u"- hh:mm:ss"_s}), code,
                                         Texte(Msg::EnvoiDuTitrage), reussi ? u"OK"_s : Texte(Msg::Erreur),
                                         titres.join(u" * "));
}

} // namespace

TServiceEnvoiURL::TServiceEnvoiURL(TContexteStation& station, TMoteurTitrage& moteur,
                                   const TServiceEmissions& emissions, const TServiceFiltres& filtres)
    : TService(station), m_moteur(moteur), m_emissions(emissions), m_filtres(filtres)
{
}

void TServiceEnvoiURL::Charger()
{
    Reglages.Charger(m_station.Base);
}

void TServiceEnvoiURL::Demarrer()
{
    const QString cle = u"URL Envoi Update"_s;
    if (LireConfigurationEntier(m_station.Base, cle, 0) == VersionScript) return;
    if (const QString url = Reglages.URL.ValeurRognee(); !url.isEmpty())
        emit Avertir(Texte(Msg::ScriptTitragePerime) + u"\n\n"_s + url);
    // Stored even when no address is set, so a station that enters one later is not warned about a
    // script it never had.
    EcrireConfigurationEntier(m_station.Base, cle, VersionScript);
}

void TServiceEnvoiURL::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

bool TServiceEnvoiURL::AdresseValide() const
{
    return URLWebValide(Reglages.URL.ValeurRognee());
}

void TServiceEnvoiURL::Battre(TDateTime maintenant)
{
    // Without a valid address the queue is still emptied, even if an earlier posting is running.
    const bool adresse = AdresseValide();
    // What comes due while the script is busy waits for it, and then goes out at once with its own time.
    if (adresse && m_fil.EnCours()) return;
    TFileEnvoiURL& file = m_moteur.FileEnvoiURL;
    const std::optional<TEnvoiURL> due = file.Retirer(std::chrono::seconds{Reglages.Decalage.Valeur()}, maintenant);
    if (!due || file.DejaAnnonce(*due)) return;
    // With nowhere to send it, it counts as announced all the same, or it would come back at every pass.
    file.MarquerAnnonce(*due);
    if (adresse) Envoyer(*due, maintenant);
}

void TServiceEnvoiURL::Envoyer(const TEnvoiURL& entree, TDateTime maintenant)
{
    // The services are queried here, before the launch, so that the worker has its own copy and
    // uses nothing shared but the database. The next broadcast is sought from the present time,
    // not from the time of the entry.
    const TAnnonceAntenne annonce{entree, m_filtres.Appliquer(entree.Titre_Source),
                                  m_emissions.ProchaineEmissionEntier(maintenant), m_station.Radio.Nom.ValeurRognee()};
    // The same code goes into the form and the journal line, which is what ties the two together.
    const QString code = CodeAleatoire();
    // The database is captured by reference and must outlive the worker. The lambda is mutable
    // because the file is added to its own copy of the form.
    m_fil.Lancer(
        [&base = m_station.Base, annonce, url = Reglages.URL.ValeurRognee(),
         formulaire = RemplirFormulaire(annonce, code, m_station.Radio.CleScripts.ValeurRognee())](
            const TContexteFil& fil) mutable {
            auto phase = fil.EntrerPhaseBase();
            const QByteArray document = ConstruireDocumentAntenne(base, annonce);
            // Ended before the compression and the posting, so that the database phase does not
            // last as long as the network, up to 15 s.
            phase.reset();

            formulaire.AjouterFichier(u"data"_s, u"onair.zip"_s, AjouterAuZip(document, u"onair.xml"_s),
                                      u"application/zip"_s);
            // The text of the reply is dropped: a posting counts as successful when nothing here
            // throws.
            TIDHttp({.DelaiLecture = 5s, .DureeMax = 15s}, fil.Arret()).PosterTexte(url, formulaire);
        },
        [this, entree, code](const TResultat<void>& envoi) {
            emit LigneJournal(ComposerLigneJournal(entree, code, bool(envoi)));
        });
}
