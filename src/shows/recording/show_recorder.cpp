#include "shows/recording/show_recorder.h"

#include "core/audio/recorder.h"
#include "core/files/file_names.h"
#include "core/files/files.h"
#include "core/files/folders.h"
#include "core/text/text.h"
#include "core/time/dates.h"
#include "shows/podcasts/podcast_service.h"
#include "shows/recording/capture.h"
#include "shows/recording/recorded_file.h"

#include <QFileInfo>

#include <future>

using namespace Qt::StringLiterals;

/// One recording, with the show as it was when that began.
struct TEnregistreurEmissions::TPrise
{
    TPrise(TEvenementPodcastable emission, TDateTime dateEmission, QString fichierVoulu)
        : Emission(std::move(emission)), DateEmission(dateEmission), FichierVoulu(std::move(fichierVoulu))
    {
    }

    TEvenementPodcastable Emission;
    TDateTime DateEmission;
    QString FichierVoulu;
    /// The one written, which may bear a number.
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
    TDateTime DebutOccurrence;
    TDateTime DateEmission;
    /// All but the year, which is that of the end. Empty for no tag.
    TListIDMP3 Etiquette;
};

/// A file of an earlier occurrence is replaced. What was recorded since this one began, before a restart say, is kept.
QString ChoisirFichier(const TOrdreEnregistrement& ordre)
{
    return PremierNomLibre(ordre.FichierVoulu, [&](const QString& essai) {
        return ordre.Ouverts.contains(essai) || DateFichier(essai) >= ordre.DebutOccurrence;
    });
}

/// Records until asked to stop, then tags the file. Returns the size of its sound.
qint64 EnregistrerEmission(TOrdreEnregistrement ordre, const QString& fichier, const std::stop_token& arret)
{
    const auto depart = std::chrono::steady_clock::now();
    EnregistrerMp3(ordre.Source.Peripherique, ordre.Source.Format, fichier, arret);
    const qint64 taille = TailleFichier(fichier);
    if (taille == 0) throw EFichier(fichier, u"fichier vide ou disparu"_s);
    if (ordre.Etiquette.empty()) return taille;

    const auto duree = std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - depart);
    ordre.Etiquette.push_back({TChampId3v1::Annee, JourDe(ordre.DateEmission + duree).toString(u"yyyy")});
    EcrireTagsMP3(fichier, ordre.Etiquette);
    return taille;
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
    m_prises.remove_if([](const TPrise& prise) { return !prise.Fil.EnCours(); });

    const TEvenementPodcastable* emission = m_emissions.EmissionEnCours(maintenant);
    if (emission && !emission->Enregistrer) emission = nullptr;
    if (!emission || m_annulee != emission->IDBase) m_annulee.reset();
    if (m_enCours && (!emission || m_enCours->Emission.IDBase != emission->IDBase)) TerminerEnregistrementEmission();
    if (emission && !m_enCours && !m_annulee) LancerEnregistrementEmission(*emission);
    Allumer(m_enCours && !m_allume);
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
    return m_enCours ? OperationLongue::Enregistrement : TOperationsLongues{};
}

std::optional<int> TEnregistreurEmissions::EmissionEnregistree() const
{
    return m_enCours ? std::optional(m_enCours->Emission.IDBase) : std::nullopt;
}

void TEnregistreurEmissions::LancerEnregistrementEmission(const TEvenementPodcastable& emission)
{
    const QString dossier = AvecBarreFinale(emission.Repertoire);
    TOrdreEnregistrement ordre{.Source = m_capture.Source(emission.Source),
                               .FichierVoulu = dossier + NomEnregistrement(emission.Nom, m_maintenant),
                               .DebutOccurrence = DebutOccurrence(emission.Jour, m_maintenant),
                               .DateEmission = m_maintenant,
                               .Etiquette = EtiquetteDe(m_station.Radio.Nom.Valeur(), emission.Titre, m_maintenant)};
    for (const TPrise& prise : m_prises)
        ordre.Ouverts << prise.FichierVoulu << prise.Fichier;

    TPrise& prise = m_prises.emplace_back(emission, m_maintenant, ordre.FichierVoulu);
    // Never set: the promise is broken, and its future thus ready, when the worker's body is disposed of.
    const auto vie = std::make_shared<std::promise<void>>();
    prise.Fin = vie->get_future();
    prise.Fil.Lancer(
        [this, &prise, dossier, ordre, vie](const TContexteFil& fil) {
            if (!QFileInfo(dossier).isDir()) throw EFichier(dossier, u"répertoire introuvable"_s);
            const QString fichier = ChoisirFichier(ordre);
            fil.Synchroniser([this, &prise, fichier] { Annoncer(prise, fichier); });
            return EnregistrerEmission(ordre, fichier, fil.Arret());
        },
        [this, &prise](const TResultat<qint64>& taille) {
            if (!taille) return Echouer(prise, taille.Erreur);
            if (!prise.Ecourtee && !prise.Emission.Titre.isEmpty()) Publier(prise, *taille);
        });
    Suivre(&prise);
}

void TEnregistreurEmissions::Annoncer(TPrise& prise, const QString& fichier)
{
    prise.Fichier = fichier;
    m_podcasts.Journal().Ajouter({});
    Noter(Msg::EnregistrementEmissionDebut, prise);
}

void TEnregistreurEmissions::TerminerEnregistrementEmission()
{
    m_enCours->Fil.DemanderArret();
    Suivre(nullptr);
}

void TEnregistreurEmissions::Echouer(TPrise& prise, const QString& raison)
{
    Noter(Msg::EnregistrementEmissionErreur, prise, raison.isEmpty() ? std::nullopt : std::optional(raison));
    if (&prise != m_enCours) return;
    m_annulee = prise.Emission.IDBase;
    Suivre(nullptr);
}

void TEnregistreurEmissions::Publier(const TPrise& prise, qint64 taille)
{
    Noter(Msg::EnregistrementEmissionFin, prise, FormaterTaille(taille));
    const TCaptationEmission& captation = prise.Emission;
    if (!captation.Podcast) return;
    m_podcasts.AjouterEmission(prise.Fichier, captation.Podcast_Repertoire,
                               NomEnregistrement(captation.Podcast_Nom, prise.DateEmission),
                               std::chrono::hours{captation.Podcast_Delai}, m_maintenant);
}

void TEnregistreurEmissions::Suivre(TPrise* prise)
{
    m_enCours = prise;
    Allumer(false);
    emit EnregistrementChange();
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
