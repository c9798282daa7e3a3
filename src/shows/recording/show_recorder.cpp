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

using namespace Qt::StringLiterals;

/// One recording, with the show as it was when that began.
struct TEnregistreurEmissions::TPrise
{
    TEvenementPodcastable Emission;
    TDateTime DateEmission;
    /// The file that the pattern names. The one written may bear a number.
    QString FichierVoulu;
    TFil Fil{};
};

namespace {

/// A file of an earlier occurrence is replaced. What was recorded since this one began, before a restart say, is kept.
QString ChoisirFichier(const QString& voulu, TDateTime debutOccurrence, const QStringList& ouverts)
{
    return PremierNomLibre(
        voulu, [&](const QString& essai) { return ouverts.contains(essai) || DateFichier(essai) >= debutOccurrence; });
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
    // A show that is cut short keeps its file but is not published; one that has just ended is seen through.
    if (m_enCours) m_enCours->Fil.Annuler();
    Suivre(nullptr);
    for (TPrise& prise : m_prises)
        prise.Fil.Terminer();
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
    QStringList ouverts;
    for (const TPrise& prise : m_prises)
        ouverts << prise.FichierVoulu;

    const QString dossier = AvecBarreFinale(emission.Repertoire);
    TPrise& prise =
        m_prises.emplace_back(emission, m_maintenant, dossier + NomEnregistrement(emission.Nom, m_maintenant));
    const auto annoncer = [this, &prise] {
        m_podcasts.Journal().Ajouter({});
        Noter(Msg::EnregistrementEmissionDebut, prise);
    };
    prise.Fil.Lancer(
        [=, voulu = prise.FichierVoulu, source = m_capture.Source(emission.Source),
         debut = DebutOccurrence(emission.Jour, m_maintenant)](const TContexteFil& fil) {
            if (!QFileInfo(dossier).isDir()) throw EFichier(dossier, u"no such folder"_s);
            fil.Synchroniser(annoncer);
            const QString fichier = ChoisirFichier(voulu, debut, ouverts);
            EnregistrerMp3(source.Peripherique, source.Format, fichier, fil.Arret());
            return fichier;
        },
        [this, &prise](const TResultat<QString>& fichier) {
            if (!fichier) return Echouer(prise, fichier.Erreur);
            if (!prise.Emission.Titre.isEmpty()) Etiqueter(prise, *fichier);
        });
    Suivre(&prise);
}

void TEnregistreurEmissions::TerminerEnregistrementEmission()
{
    m_enCours->Fil.DemanderArret();
    Suivre(nullptr);
}

void TEnregistreurEmissions::Echouer(TPrise& prise, const QString& raison)
{
    qWarning() << "Recording of" << prise.Emission.Titre << "failed:" << raison;
    Noter(Msg::EnregistrementEmissionErreur, prise);
    if (&prise != m_enCours) return;
    m_annulee = prise.Emission.IDBase;
    Suivre(nullptr);
}

void TEnregistreurEmissions::Etiqueter(TPrise& prise, const QString& fichier)
{
    const TListIDMP3 etiquette{
        {TChampId3v1::Artiste, m_station.Radio.Nom.Valeur()},
        {TChampId3v1::Annee, JourDe(m_maintenant).toString(u"yyyy")},
        {TChampId3v1::Titre, prise.Emission.Titre},
        {TChampId3v1::Commentaire, Texte(Msg::EmissionDu).replace(u'%', FormaterDate(prise.DateEmission))},
    };
    prise.Fil.Enfiler(
        [=](const TContexteFil&) {
            const qint64 taille = TailleFichier(fichier);
            if (taille == 0) throw EFichier(fichier, u"the recording is gone"_s);
            EcrireTagsMP3(fichier, etiquette);
            return taille;
        },
        [this, &prise, fichier](const TResultat<qint64>& taille) {
            if (!taille) return Echouer(prise, taille.Erreur);
            Publier(prise, fichier, *taille);
        });
}

void TEnregistreurEmissions::Publier(const TPrise& prise, const QString& fichier, qint64 taille)
{
    Noter(Msg::EnregistrementEmissionFin, prise, u" ("_s + FormaterTaille(taille) + u')');
    const TCaptationEmission& captation = prise.Emission;
    if (!captation.Podcast) return;
    m_podcasts.AjouterEmission(fichier, captation.Podcast_Repertoire,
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

void TEnregistreurEmissions::Noter(Msg message, const TPrise& prise, const QString& suite)
{
    m_podcasts.Journal().Ajouter(Texte(message).replace(u'%', prise.Emission.Titre) + suite, m_maintenant);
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
