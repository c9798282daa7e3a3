#include "advertising/playout/breaks.h"

#include "core/database/database.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"

#include <QDebug>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto PorteeAnnonce = 3min;

std::vector<TSpotEcran> LireSpots(TSqliteBase& base, TDateTime ecran, const TContexteFil& fil)
{
    const auto phase = fil.EntrerPhaseBase();
    return LireSpotsEcran(*base.OuvrirLecture(fil.Arret()), ecran);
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

    if (premiereFois(m_derniereMinuteCompteur)) Annoncer(minute);
    if (!m_configuration.Reglages.Actif.Valeur()) return;

    if (m_configuration.EstMinutePublicitaire(minute) && premiereFois(m_derniereMinuteAuditeurs)) Constater(minute);
    const TDateTime prochain = minute + m_station.Ini.CopieEcrans;
    if (m_configuration.EstMinutePublicitaire(prochain) && !m_configuration.FichiersEnMouvement() &&
        premiereFois(m_derniereMinuteCopie))
        Preparer(prochain);
}

bool TServiceEcrans::Occupe() const
{
    return m_filCopie.EnCours() || m_filAnnonce.EnCours() || m_filEcriture.EnCours();
}

void TServiceEcrans::Preparer(TDateTime ecran)
{
    m_ecranPrepare = ecran;
    m_spotsPlaces.clear();
    m_filCopie.Lancer(
        [&base = m_station.Base, config = m_configuration.ConfigGeneralePublicites(),
         habillage = m_configuration.Habillage(), ecran](const TContexteFil& fil) {
            return PreparerEcran(config, habillage, LireSpots(base, ecran, fil), *QRandomGenerator::global(), fil);
        },
        [this](TResultat<std::vector<TSpotEcran>> places) {
            if (!places) {
                qWarning() << "A break was not prepared:" << places.Erreur;
                return;
            }
            m_spotsPlaces = std::move(*places);
            OublierSpotsRetires();
        });
}

void TServiceEcrans::Constater(TDateTime ecran)
{
    auto spots = m_ecranPrepare == ecran ? m_spotsPlaces : std::vector<TSpotEcran>{};
    m_filEcriture.Enfiler([&base = m_station.Base, ecran, spots = std::move(spots), auditeurs = Auditeurs()](
                              const TContexteFil&) { MarquerEcranDiffuse(base, ecran, spots, auditeurs); },
                          [this, ecran](const TResultat<void>& ecriture) {
                              if (m_ecranPrepare == ecran) m_ecranPrepare.reset();
                              if (!ecriture) AvertirEchecEnregistrement(ecriture.Erreur);
                              emit EcranDiffuse();
                          });
}

void TServiceEcrans::Annoncer(TDateTime minute)
{
    TDateTime ecran = minute - PorteeAnnonce;
    while (ecran <= minute + PorteeAnnonce && !m_configuration.EstMinutePublicitaire(ecran))
        ecran += 1min;
    if (!m_configuration.Reglages.Actif.Valeur() || ecran > minute + PorteeAnnonce) {
        m_filAnnonce.Annuler();
        emit EcranProche({}, {});
        return;
    }
    m_filAnnonce.Lancer([&base = m_station.Base, config = m_configuration.ConfigGeneralePublicites(), ecran](
                            const TContexteFil& fil) { return SpotsDisponibles(LireSpots(base, ecran, fil), config); },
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
    m_derniereMinuteCopie.reset();
}

void TServiceEcrans::OublierSpotsRetires()
{
    // A lower maximum deletes numbered files, whereas a playlist stays as it was written.
    const TConfigGeneralePublicites config = m_configuration.ConfigGeneralePublicites();
    if (config.EstPlaylist()) return;
    std::erase_if(m_spotsPlaces, [&](const TSpotEcran& spot) { return spot.Numero > config.Maximum; });
}
