/*
 * Runs one analysis at a time on the worker `m_fil` and turns each finding into a `Trouve` signal,
 * passed through `Synchroniser`. `Analyser` decides between a drive and a folder and keeps the
 * drive's name in `m_lecteur`, which `Son` needs later to open a row's sound. The end comes
 * through `Terminer`, reached either when the worker finishes or when the one-second stop timer
 * fires.
 */
#include "library/cd/analysis_service.h"

#include "core/audio/audio_file.h"
#include "core/database/database.h"
#include "core/error.h"
#include "library/cd/cd_track.h"

#include <QDir>

namespace {

/// Empty when the path stands for none of the drives.
QString LecteurDesigne(const QString& chemin, const QStringList& lecteurs)
{
    // Both sides take the same form before they are compared: "d:" becomes "D:/", while a folder
    // inside the drive keeps its path and so matches no root.
    const auto racine = [](const QString& texte) { return QDir::cleanPath(texte + u'/').toUpper(); };
    const auto trouve = std::ranges::find(lecteurs, racine(chemin), racine);
    return trouve == lecteurs.end() ? QString() : *trouve;
}

} // namespace

TAnalyseCD::TAnalyseCD(TContexteStation& station, const TChevauchements& chevauchements, TAccesCD acces)
    : TService(station), m_chevauchements(chevauchements), m_acces(std::move(acces))
{
    m_horlogeStop.setInterval(std::chrono::seconds{1});
    connect(&m_horlogeStop, &QTimer::timeout, this, &TAnalyseCD::Terminer);
}

void TAnalyseCD::Charger()
{
    Reglages.Charger(m_station.Base);
}

void TAnalyseCD::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TAnalyseCD::EnregistrerReglages()
{
    if (m_station.Base.EcritureOccupee()) return;
    try {
        Enregistrer();
    } catch (const EErreur& erreur) {
        AvertirEchecEnregistrement(MessageDe(erreur));
    }
}

void TAnalyseCD::Analyser()
{
    const QString dossier = Reglages.Dossier.Valeur();
    m_lecteur = LecteurDesigne(dossier, Lecteurs());
    // A countdown left from stopping the previous analysis would otherwise end this one.
    m_horlogeStop.stop();
    m_fil.Lancer(
        [this, dossier, nom = m_lecteur, ouvrir = m_acces.Ouvrir](const TContexteFil& fil) {
            const auto signaler = [&](const TTrouvaille& trouvaille) {
                fil.Synchroniser([this, trouvaille] { emit Trouve(trouvaille); });
            };
            // A drive that cannot be opened reports nothing, and the analysis still ends through
            // `Terminer`.
            if (nom.isEmpty())
                AnalyserDossier(dossier, signaler, fil.Arret());
            else if (const auto lecteur = ouvrir(nom))
                AnalyserCD(*lecteur, signaler, fil.Arret());
        },
        [this](const TResultat<void>&) { Terminer(); });
    emit Commencee(!m_lecteur.isEmpty());
}

void TAnalyseCD::Stopper()
{
    // A second request leaves the running countdown alone, so repeated calls cannot postpone the
    // end.
    if (!EnCours() || m_horlogeStop.isActive()) return;
    m_fil.DemanderArret();
    m_horlogeStop.start();
}

void TAnalyseCD::Terminer()
{
    m_horlogeStop.stop();
    m_fil.Annuler();
    emit Terminee();
}

TOuvertureAudio TAnalyseCD::Son(const TPisteAnalysee& piste) const
{
    // The drive's name and the opener are captured by value, so the returned function still works
    // after another analysis has changed `m_lecteur`.
    return [piste, lecteur = m_lecteur, ouvrir = m_acces.Ouvrir] {
        return piste.Numero == 0 ? OuvrirFichierAudio(piste.Fichier) : OuvrirPisteCD(ouvrir(lecteur), piste.Secteurs);
    };
}
