#include "shows/recording/show_recorder.h"

#include "core/audio/recorder.h"
#include "core/files/file_names.h"
#include "core/files/files.h"
#include "core/files/folders.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"
#include "shows/podcasts/podcast_service.h"
#include "shows/recording/capture.h"
#include "shows/recording/recorded_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <future>

using namespace Qt::StringLiterals;

/// One recording, with the show as it was when that began.
struct TEnregistreurEmissions::TPrise
{
    TPrise(TEvenementPodcastable emission, TDateTime dateEmission, QString fichierVoulu, bool reprise)
        : Emission(std::move(emission)), DateEmission(dateEmission), FichierVoulu(std::move(fichierVoulu)),
          Reprise(reprise)
    {
    }

    TEvenementPodcastable Emission;
    TDateTime DateEmission;
    QString FichierVoulu;
    /// Made while the capture is down: it fails without a word until it records.
    bool Reprise;
    /// The one written, which may bear a number; empty until the capture records into it.
    QString Fichier{};
    /// The program is ending in the middle of the show.
    bool Ecourtee = false;
    /// Ready once the worker has done with the file, whatever the outcome.
    std::future<void> Fin{};
    TFilReseau Fil{};
};

namespace {

/// How long quitting waits for the files. Past that the folder or the card hangs, and the encoder is left to finish
/// alone.
constexpr std::chrono::seconds DelaiArret{2};

/// All that a recording's worker needs.
struct TOrdreEnregistrement
{
    TSourceCapture Source;
    QString FichierVoulu;
    /// The files of the recordings that are being finished.
    QStringList Ouverts;
    /// The true instant at which the occurrence began.
    qint64 DebutOccurrence = 0;
    TDateTime DateEmission;
    /// All but the year, which is that of the end. Empty for no tag.
    TListIDMP3 Etiquette;
};

/// A file of an earlier occurrence is replaced. What was recorded since this one began, before a restart say, is kept:
/// a file's time is a true instant, which the clock's readings are not when it goes back.
QString ChoisirFichier(const TOrdreEnregistrement& ordre)
{
    return PremierNomLibre(ordre.FichierVoulu, [&](const QString& essai) {
        const QDateTime modifie = QFileInfo(essai).lastModified();
        return ordre.Ouverts.contains(essai) ||
               (modifie.isValid() && modifie.toSecsSinceEpoch() >= ordre.DebutOccurrence);
    });
}

/// What became of one recording.
struct TBilanPrise
{
    /// Of the sound kept, which is tagged; 0 when nothing was recorded.
    qint64 Taille = 0;
    /// Why the capture ended before it was asked to.
    std::optional<QString> Panne;
};

/// Records until asked to stop or until the capture fails, then tags what was recorded. `enRoute` is called once the
/// device and the file are open. A new file that holds no sound is removed, so that the next attempt takes its name;
/// an earlier file that the capture never reached is left alone.
TBilanPrise EnregistrerEmission(TOrdreEnregistrement ordre, const QString& fichier,
                                const std::function<void()>& enRoute, const std::stop_token& arret)
{
    const auto depart = std::chrono::steady_clock::now();
    const bool existait = QFileInfo::exists(fichier);
    bool ouvert = false;
    std::optional<QString> panne;
    try {
        EnregistrerMp3(ordre.Source.Peripherique, ordre.Source.Format, fichier, arret, [&] {
            ouvert = true;
            if (enRoute) enRoute();
        });
    } catch (const std::exception& erreur) {
        panne = MessageDe(erreur);
    }
    const qint64 taille = ouvert ? TailleFichier(fichier) : 0;
    if (taille == 0) {
        if ((ouvert || !existait) && TailleFichier(fichier) == 0) QFile::remove(fichier);
        return {0, panne.value_or(Texte(Msg::EnregistrementVide))};
    }
    if (ordre.Etiquette.empty()) return {taille, panne};

    const auto duree = std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - depart);
    ordre.Etiquette.push_back({TChampId3v1::Annee, JourDe(ordre.DateEmission + duree).toString(u"yyyy")});
    EcrireTagsMP3(fichier, ordre.Etiquette);
    return {taille, panne};
}

/// The number that a file's name bears beside the name wanted; 0 for the name wanted itself.
int RangDe(const QString& fichier, const QString& voulu)
{
    for (int rang = 2; NomBaseNumerotee(voulu, rang).size() <= fichier.size(); ++rang)
        if (NomBaseNumerotee(voulu, rang) == fichier) return rang;
    return 0;
}

TListIDMP3 EtiquetteDe(const QString& radio, const QString& emission, TDateTime date)
{
    if (emission.isEmpty()) return {};
    return {{TChampId3v1::Artiste, radio},
            {TChampId3v1::Titre, emission},
            {TChampId3v1::Commentaire, Texte(Msg::EmissionDu).replace(u'%', FormaterDate(date))}};
}

} // namespace

QString NomEnregistrement(const QString& modele, TDateTime date)
{
    return NomFichierDate(modele, date, u"mp3"_s);
}

TEnregistreurEmissions::TEnregistreurEmissions(TContexteStation& station, TServiceEmissions& emissions,
                                               const TCaptureAudio& capture, TServicePodcasts& podcasts)
    : TService(station), m_emissions(emissions), m_capture(capture), m_podcasts(podcasts)
{
    m_horlogeSauvegarde.setSingleShot(true);
    m_horlogeSauvegarde.setInterval(std::chrono::seconds{2});
    connect(&m_horlogeSauvegarde, &QTimer::timeout, this, &TEnregistreurEmissions::SauvegarderEnDiffere);
    connect(&emissions, &TServiceEmissions::CaptationChangee, this, [this](int id) {
        if (m_annulee == id) m_annulee.reset();
    });
    // The id of a deleted show may be given to the next one.
    connect(&emissions, &TPlanning::ListeChangee, this, [this] {
        std::erase_if(m_modifications, [this](const auto& entree) { return !m_emissions.Emission(entree.first); });
    });
}

TEnregistreurEmissions::~TEnregistreurEmissions() = default;

void TEnregistreurEmissions::Battre(TDateTime maintenant)
{
    m_maintenant = maintenant;
    m_minutes.Suivre(maintenant);
    m_prises.remove_if([](const TPrise& prise) { return !prise.Fil.EnCours(); });

    const TEvenementPodcastable* emission = EmissionDuBattement(maintenant);
    const std::optional<int> id = emission ? std::optional(emission->IDBase) : std::nullopt;
    if (m_annulee != id) m_annulee.reset();
    if (m_enCours && m_enCours->Emission.IDBase != id) TerminerEnregistrementEmission();
    if (m_reprise && m_reprise != id) Suivre(m_enCours, std::nullopt);
    if (emission && !m_enCours && !m_annulee) LancerEnregistrementEmission(*emission);
    Allumer(m_enCours && !m_reprise && !m_allume);
}

void TEnregistreurEmissions::Arreter()
{
    m_horlogeSauvegarde.stop();
    if (m_enCours) {
        m_enCours->Ecourtee = true;
        TerminerEnregistrementEmission();
    }
    const auto limite = std::chrono::steady_clock::now() + DelaiArret;
    for (TPrise& prise : m_prises)
        if (prise.Fin.wait_until(limite) == std::future_status::ready) prise.Fil.Terminer();
}

TOperationsLongues TEnregistreurEmissions::OperationsLongues() const
{
    return Capte() ? OperationLongue::Enregistrement : TOperationsLongues{};
}

std::optional<int> TEnregistreurEmissions::EmissionEnregistree() const
{
    return m_enCours ? std::optional(m_enCours->Emission.IDBase) : m_reprise;
}

const TEvenementPodcastable* TEnregistreurEmissions::EmissionDuBattement(TDateTime maintenant) const
{
    TDateTime lue = maintenant;
    if (m_minutes.SecondPassage()) {
        // The hour that comes again was recorded on its first pass. A show on air across the change, from before it
        // to after that hour, goes on through it: it ends only when the clock first reads past its end.
        for (const TChangementHeure& changement : ChangementsHeure(maintenant, maintenant))
            if (changement.Recul()) lue = changement.AvantChangement;
        if (lue == maintenant ||
            m_emissions.EmissionEnCours(lue - std::chrono::minutes{1}) != m_emissions.EmissionEnCours(lue))
            return nullptr;
    }
    const TEvenementPodcastable* emission = m_emissions.EmissionEnCours(lue);
    return emission && emission->Enregistrer ? emission : nullptr;
}

bool TEnregistreurEmissions::Capte() const
{
    return m_enCours && !m_enCours->Fichier.isEmpty();
}

void TEnregistreurEmissions::LancerEnregistrementEmission(const TEvenementPodcastable& emission)
{
    const QString dossier = AvecBarreFinale(emission.Repertoire);
    TOrdreEnregistrement ordre{.Source = m_capture.Source(emission.Source),
                               .FichierVoulu = dossier + NomEnregistrement(emission.Nom, m_maintenant),
                               .DebutOccurrence = PremierInstant(DebutOccurrence(emission.Jour, m_maintenant)),
                               .DateEmission = m_maintenant,
                               .Etiquette = EtiquetteDe(m_station.Radio.Nom.Valeur(), emission.Titre, m_maintenant)};
    for (const TPrise& prise : m_prises)
        ordre.Ouverts << prise.FichierVoulu << prise.Fichier;

    TPrise& prise = m_prises.emplace_back(emission, m_maintenant, ordre.FichierVoulu, m_reprise.has_value());
    // Never set: the promise is broken, and its future thus ready, when the worker's body is disposed of.
    const auto vie = std::make_shared<std::promise<void>>();
    prise.Fin = vie->get_future();
    prise.Fil.Lancer(
        [this, &prise, dossier, ordre, vie](const TContexteFil& fil) {
            if (!QFileInfo(dossier).isDir()) throw EFichier(dossier, Texte(Msg::RepertoireIntrouvable));
            const QString fichier = ChoisirFichier(ordre);
            // Told once the device and the file are open, so that a capture that cannot start is not called begun.
            const std::function<void()> annoncer = [&] {
                fil.Synchroniser([this, &prise, fichier] { Annoncer(prise, fichier); });
            };
            return EnregistrerEmission(ordre, fichier, annoncer, fil.Arret());
        },
        [this, &prise](const TResultat<TBilanPrise>& bilan) {
            // Only a missing folder gives up on the occurrence; the capture is tried again at the next pass.
            if (!bilan) return Echouer(prise, bilan.Erreur, false);
            if (bilan->Panne) Echouer(prise, *bilan->Panne, true);
            if (bilan->Taille > 0 && !prise.Ecourtee && !prise.Emission.Titre.isEmpty()) Publier(prise, bilan->Taille);
        });
    Suivre(&prise, m_reprise);
}

void TEnregistreurEmissions::Annoncer(TPrise& prise, const QString& fichier)
{
    prise.Fichier = fichier;
    if (&prise == m_enCours) m_reprise.reset();
    m_podcasts.Journal().Ajouter({});
    Noter(Msg::EnregistrementEmissionDebut, prise);
}

void TEnregistreurEmissions::TerminerEnregistrementEmission()
{
    m_enCours->Fil.DemanderArret();
    Suivre(nullptr, m_reprise);
}

void TEnregistreurEmissions::Echouer(TPrise& prise, const QString& raison, bool reprendre)
{
    // An attempt made while the capture is down, and that never got to record, fails again without a word.
    if (!(reprendre && prise.Reprise && prise.Fichier.isEmpty()))
        Noter(Msg::EnregistrementEmissionErreur, prise, raison.isEmpty() ? std::nullopt : std::optional(raison));
    if (&prise != m_enCours) return;
    if (!reprendre) m_annulee = prise.Emission.IDBase;
    Suivre(nullptr, reprendre ? std::optional(prise.Emission.IDBase) : std::nullopt);
}

void TEnregistreurEmissions::Publier(const TPrise& prise, qint64 taille)
{
    Noter(Msg::EnregistrementEmissionFin, prise, FormaterTaille(taille));
    const TCaptationEmission& captation = prise.Emission;
    if (!captation.Podcast) return;
    QString distant = NomEnregistrement(captation.Podcast_Nom, prise.DateEmission);
    // What follows a failure of the capture goes beside what came before it, on the server too.
    if (const int rang = prise.Reprise ? RangDe(prise.Fichier, prise.FichierVoulu) : 0)
        distant = m_podcasts.Reglages.Emissions.NomDistant(NomBaseNumerotee(distant, rang));
    m_podcasts.AjouterEmission(prise.Fichier, captation.Podcast_Repertoire, distant,
                               std::chrono::hours{captation.Podcast_Delai}, m_maintenant);
}

void TEnregistreurEmissions::Suivre(TPrise* prise, std::optional<int> reprise)
{
    const std::optional<int> avant = EmissionEnregistree();
    m_enCours = prise;
    m_reprise = reprise;
    Allumer(false);
    if (EmissionEnregistree() != avant) emit EnregistrementChange();
}

void TEnregistreurEmissions::Allumer(bool allume)
{
    if (std::exchange(m_allume, allume) != allume) emit Clignote(allume);
}

void TEnregistreurEmissions::Noter(Msg message, const TPrise& prise, const std::optional<QString>& detail)
{
    const QString ligne = Texte(message).replace(u'%', prise.Emission.Titre);
    m_podcasts.Journal().Ajouter(detail ? u"%1 (%2)"_s.arg(ligne, *detail) : ligne, m_maintenant);
}

TCaptationEmission TEnregistreurEmissions::Captation(const TEvenementPodcastable& emission) const
{
    const auto modifiee = m_modifications.find(emission.IDBase);
    return modifiee == m_modifications.end() ? static_cast<const TCaptationEmission&>(emission) : modifiee->second;
}

void TEnregistreurEmissions::ModifierCaptation(int id, const TCaptationEmission& captation)
{
    m_modifications[id] = captation;
    m_horlogeSauvegarde.start();
}

void TEnregistreurEmissions::Enregistrer()
{
    for (auto entree = m_modifications.begin(); entree != m_modifications.end(); entree = m_modifications.erase(entree))
        m_emissions.DefinirCaptation(entree->first, entree->second);
}

void TEnregistreurEmissions::SauvegarderEnDiffere()
{
    if (m_station.Base.EcritureOccupee()) return m_horlogeSauvegarde.start();
    try {
        Enregistrer();
    } catch (const ESqlite& erreur) {
        AvertirEchecEnregistrement(MessageDe(erreur));
    }
}
