#include "advertising/playout/breaks.h"

#include "advertising/plan/spot_store.h"
#include "core/database/database.h"
#include "core/language/punctuation.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"

#include <QDir>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto PorteeAnnonce = 3min;
/// Any closer to the break, and the playout software could open the files while they are being replaced.
constexpr auto MargePreparation = 20s;

/// A break that is still to come but has aired, before the clock was put back, has no spots left to play.
std::vector<TSpotEcran> LireSpots(TSqliteBase& base, TDateTime ecran, bool aVenir, const TContexteFil& fil)
{
    const auto phase = fil.EntrerPhaseBase();
    const auto lecture = base.OuvrirLecture(fil.Arret());
    if (aVenir && EstEcranDiffuse(*lecture, ecran)) return {};
    return LireSpotsEcran(*lecture, ecran);
}

QString TitreAnnonce(TDateTime ecran)
{
    const QString heure = FormaterDuree(ecran - DebutJour(ecran), FormeDuree::Horloge);
    return FormaterSansErreur(Texte(Msg::EcranPublicitaireDe), heure);
}

QString ContenuAnnonce(const std::vector<TSpotEcran>& spots)
{
    QStringList lignes;
    for (const TSpotEcran& spot : spots)
        lignes << u"- "_s + spot.Campagne;
    return lignes.join(u'\n');
}

} // namespace

TServiceEcrans::TServiceEcrans(TContexteStation& station, TConfigurationPublicites& configuration)
    : TService(station), m_configuration(configuration)
{
    const TReglagesPublicites& reglages = configuration.Reglages;
    const auto reannoncer = [this] { m_derniereMinuteCompteur.reset(); };
    connect(&reglages.Actif, &TReglage::Change, this, reannoncer);
    connect(&reglages.Minutes, &TReglage::Change, this, reannoncer);
    connect(&reglages.Maximum, &TReglage::Change, this, &TServiceEcrans::OublierSpotsRetires);
    connect(&configuration, &TConfigurationPublicites::InterfaceVidee, this, &TServiceEcrans::OublierPreparation);
}

void TServiceEcrans::Battre(TDateTime maintenant)
{
    const TDateTime minute = std::chrono::floor<std::chrono::minutes>(maintenant);
    const auto premiereFois = [minute](std::optional<TDateTime>& derniere) {
        return std::exchange(derniere, minute) != minute;
    };

    m_minutes.Suivre(maintenant);

    if (premiereFois(m_derniereMinuteCompteur)) Annoncer(maintenant - minute);
    if (!m_configuration.Reglages.Actif.Valeur()) return;

    // A break airs on the first pass of its minute: the plan and the history hold it once.
    if (premiereFois(m_derniereMinuteAuditeurs) && !m_minutes.SecondPassage() &&
        m_configuration.EstMinutePublicitaire(minute))
        Constater(minute);
    const auto prochain = EcranAPreparer();
    const auto prepare = m_ecranPrepare ? std::optional(TEcranAVenir{*m_ecranPrepare, m_ecranMuet}) : std::nullopt;
    if (prochain && prochain != prepare && !m_configuration.FichiersEnMouvement()) Preparer(*prochain);
}

void TServiceEcrans::Enregistrer()
{
    for (const TPassage& passage : std::exchange(m_passagesEnSouffrance, {}))
        Inscrire(passage);
}

bool TServiceEcrans::Occupe() const
{
    return m_filCopie.EnCours() || m_filAnnonce.EnCours() || m_filEcriture.EnCours();
}

/// Any moment of the lead will do, so that a break is still prepared, and counted, after a restart.
std::optional<TServiceEcrans::TEcranAVenir> TServiceEcrans::EcranAPreparer() const
{
    // The lead is real time, so that the break after a change of time is ready when it comes. The playout software
    // plays its breaks by its own clock, so the minutes that the clock shows again have their break too: one without
    // spots, since each spot airs once, on the first pass, where it is counted.
    for (const auto& minute : m_minutes.MinutesReelles(MargePreparation, m_station.Ini.CopieEcrans))
        if (m_configuration.EstMinutePublicitaire(minute.Lecture))
            return TEcranAVenir{minute.Lecture, minute.SecondPassage};
    return std::nullopt;
}

void TServiceEcrans::Preparer(TEcranAVenir aVenir)
{
    const TDateTime ecran = aVenir.Ecran;
    const bool muet = aVenir.Muet;
    m_ecranPrepare = ecran;
    m_ecranMuet = muet;
    m_spotsPlaces.clear();
    const auto noter = [this](const TSpotEcran& spot) {
        m_spotsPlaces.push_back(spot);
        OublierSpotsRetires();
    };
    m_filCopie.Lancer(
        [&base = m_station.Base, config = m_configuration.ConfigGeneralePublicites(),
         habillage = m_configuration.Habillage(), ecran, muet, noter](const TContexteFil& fil) {
            const auto prevus = muet ? std::vector<TSpotEcran>{} : LireSpots(base, ecran, true, fil);
            const auto signaler = [&](const TSpotEcran& spot) { fil.Synchroniser(std::bind_front(noter, spot)); };
            PreparerEcran(config, habillage, prevus, signaler, *QRandomGenerator::global(), fil);
            return prevus;
        },
        [this, ecran](const TResultat<std::vector<TSpotEcran>>& prevus) { SignalerManques(ecran, prevus); });
}

void TServiceEcrans::SignalerManques(TDateTime ecran, const TResultat<std::vector<TSpotEcran>>& prevus)
{
    if (prevus.Interrompu) return;

    QStringList lignes;
    if (std::exchange(m_erreurPreparation, prevus.Erreur) != prevus.Erreur && !prevus) lignes << prevus.Erreur;
    const QString destination = QDir::toNativeSeparators(m_configuration.ConfigGeneralePublicites().Destination);
    for (const TSpotEcran& spot : prevus.Valeur.value_or(std::vector<TSpotEcran>{})) {
        if (std::ranges::count(m_spotsPlaces, spot.IDCampagne, &TSpotEcran::IDCampagne) > 0) {
            m_campagnesEnEchec.remove(spot.IDCampagne);
        } else if (!m_campagnesEnEchec.contains(spot.IDCampagne)) {
            m_campagnesEnEchec << spot.IDCampagne;
            lignes << u"- "_s + SujetEtCause(spot.Campagne,
                                             u"%1 → %2"_s.arg(QDir::toNativeSeparators(spot.Repertoire), destination));
        }
    }
    if (!lignes.isEmpty())
        emit Avertir(u"%1 %2\n\n%3"_s.arg(TexteErreurEncadre(), TitreAnnonce(ecran), lignes.join(u'\n')));
}

void TServiceEcrans::Constater(TDateTime minute)
{
    // At a change of summer time, the files that air were prepared for a time that the clock has just jumped from.
    if (m_ecranPrepare && !m_ecranMuet && (m_ecranPrepare == minute || Ecart(*m_ecranPrepare, minute) == 1h))
        Inscrire({*m_ecranPrepare, m_spotsPlaces, Auditeurs()});
    else
        emit EcranDiffuse();
}

void TServiceEcrans::Inscrire(const TPassage& passage)
{
    m_filEcriture.Enfiler(
        [&base = m_station.Base, passage](const TContexteFil&) {
            MarquerEcranDiffuse(base, passage.Ecran, passage.Spots, passage.Auditeurs);
        },
        [this, passage](const TResultat<void>& ecriture) {
            if (m_ecranPrepare == passage.Ecran) m_ecranPrepare.reset();
            const bool dejaEnEchec = std::exchange(m_inscriptionEnEchec, !ecriture);
            if (!ecriture) m_passagesEnSouffrance.push_back(passage);
            if (!ecriture && !dejaEnEchec) AvertirEchecEnregistrement(ecriture.Erreur);
            emit EcranDiffuse();
        });
}

void TServiceEcrans::Annoncer(std::chrono::seconds depuis)
{
    // Three minutes of real time on either side, across a change of time too; a break that the clock shows again airs
    // no spot.
    std::optional<TMinutesMurales::TMinuteReelle> trouve;
    for (const auto& proche : m_minutes.MinutesReelles(-PorteeAnnonce - depuis, PorteeAnnonce - depuis))
        if (!trouve && !proche.SecondPassage && m_configuration.EstMinutePublicitaire(proche.Lecture)) trouve = proche;
    if (!m_configuration.Reglages.Actif.Valeur() || !trouve) {
        m_filAnnonce.Annuler();
        emit EcranProche({}, {});
        return;
    }
    const TDateTime ecran = trouve->Lecture;
    const bool aVenir = trouve->Instant > m_minutes.Instant() - depuis.count();
    m_filAnnonce.Lancer(
        [&base = m_station.Base, config = m_configuration.ConfigGeneralePublicites(), ecran,
         aVenir](const TContexteFil& fil) { return SpotsDisponibles(LireSpots(base, ecran, aVenir, fil), config); },
        [this, ecran](const TResultat<std::vector<TSpotEcran>>& spots) {
            if (spots && !spots->empty())
                emit EcranProche(TitreAnnonce(ecran), ContenuAnnonce(*spots));
            else
                emit EcranProche({}, {});
        });
}

void TServiceEcrans::OublierPreparation()
{
    m_filCopie.Annuler();
    m_ecranPrepare.reset();
}

void TServiceEcrans::OublierSpotsRetires()
{
    // A lower maximum deletes numbered files, whereas a playlist stays as it was written.
    const TConfigGeneralePublicites config = m_configuration.ConfigGeneralePublicites();
    if (config.EstPlaylist()) return;
    std::erase_if(m_spotsPlaces, [&](const TSpotEcran& spot) { return spot.Numero > config.Maximum; });
}
