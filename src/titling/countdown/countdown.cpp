/*
 * Keeps, for the title on air and the next one, the details that the countdown shows. A change of
 * a watched file leads to LireTitre, which reads it on a worker, then to LancerInfosTitre, which
 * looks the title up on another and stores the result in that title's TSuivi. Change then tells
 * the window to ask again for Temps, CouleurFond and Ecran, which compute their answers from the
 * stored state and the time given.
 */
#include "titling/countdown/countdown.h"

#include "core/database/database.h"
#include "core/time/clock_changes.h"
#include "library/history/play_store.h"
#include "shows/schedule/shows.h"
#include "titling/filters/filters.h"
#include "titling/sources/source_reading.h"

#include <QDateTime>
#include <QFileInfo>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using enum TTypeInfosTitre;

namespace {

struct TTitreLu
{
    QString Titre;
    TDateTimePrecis Heure;
};

// The file's age is taken off the present time. A date ahead of the clock counts as equally far
// behind it: a file dated 2 s ahead was written 2 s ago. For a missing file Qt gives a difference
// of 0, hence the present time.
TDateTimePrecis DerniereEcriture(const QString& fichier)
{
    const std::chrono::milliseconds age{QFileInfo(fichier).lastModified().msecsTo(QDateTime::currentDateTime())};
    return MaintenantPrecis() - std::chrono::abs(age);
}

} // namespace

// Tenths are cut, not rounded: 12,987 ms gives "12.9". Two digits are a minimum, so 100 s and more
// take three.
QString FormaterCompteur(std::chrono::milliseconds duree)
{
    if (duree < 0ms) return u"??.?"_s;
    return u"%1.%2"_s.arg(duree / 1s, 2, 10, QChar(u'0')).arg(duree % 1s / 100ms);
}

std::chrono::milliseconds ResteIntro(std::chrono::milliseconds intro, TDateTimePrecis debut, TDateTimePrecis maintenant)
{
    // DureeReelle counts between whole seconds, so the fractions are put back afterwards. For an
    // intro of 15 s begun at 10:00:00.8 and read at 10:00:03.2, the time gone is 3 + 0.2 - 0.8 =
    // 2.4 s, which leaves 12.6 s.
    const TDateTime debutSeconde = std::chrono::floor<std::chrono::seconds>(debut);
    const TDateTime maintenantSeconde = std::chrono::floor<std::chrono::seconds>(maintenant);
    const std::chrono::milliseconds ecoule =
        DureeReelle(debutSeconde, maintenantSeconde) + (maintenant - maintenantSeconde) - (debut - debutSeconde);
    // A clock put back by hand has gone backwards: what has gone is what it jumped.
    return std::max(intro - std::chrono::abs(ecoule), 0ms);
}

TServiceCompteur::TServiceCompteur(TContexteStation& station, const TServiceEmissions& emissions,
                                   const TServiceFiltres& filtres)
    : TService(station), m_emissions(emissions), m_filtres(filtres)
{
    // A change seen live dates the title from the moment of the notification, taken before the
    // read is launched, so a slow read does not delay the start of the intro.
    for (const TTypeInfosTitre type : {itOnAir, itNext})
        connect(&Suivi(type).Notification, &TATFileNotification::Change, this,
                [this, type] { LireTitre(type, MaintenantPrecis()); });
}

void TServiceCompteur::Charger()
{
    Reglages.Charger(m_station.Base);
}

void TServiceCompteur::Demarrer()
{
    connect(&Reglages.Publicites, &TReglage::Change, this, &TServiceCompteur::Change);
    connect(&Reglages.ProchainTitre, &TReglage::Change, this, &TServiceCompteur::SuivreFichierProchain);
    connect(&Reglages.FichierProchain, &TReglage::Change, this, &TServiceCompteur::SuivreFichierProchain);
    // Starts the watch with the settings as they stand; the connections above deal with later
    // edits.
    SuivreFichierProchain();
}

void TServiceCompteur::Battre(TDateTime)
{
    // The warnings run out, and shows come and go, with the time alone.
    if (Reglages.Visible.Valeur()) emit Change();
}

void TServiceCompteur::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TServiceCompteur::SuivreFichierEnCours(const QString& fichier)
{
    Suivi(itOnAir).Notification.Surveiller(fichier);
    // The file may have been written well before it is followed, so no time is given and its last
    // write dates the title.
    LireTitre(itOnAir);
}

void TServiceCompteur::SuivreFichierProchain()
{
    Suivi(itNext).Notification.Surveiller(Reglages.ProchainTitre.Valeur() ? Reglages.FichierProchain.Valeur()
                                                                          : QString());
    LireTitre(itNext);
}

void TServiceCompteur::LireTitre(TTypeInfosTitre type, std::optional<TDateTimePrecis> heure)
{
    // The path is copied for the worker, which must not touch the state of the service. A failed
    // read goes on with an empty title, so that the former title does not linger.
    Suivi(type).Lecture.Lancer(
        [fichier = Suivi(type).Notification.Fichier(), heure](const TContexteFil&) {
            return TTitreLu{LireSource({.Lien = fichier}), heure ? *heure : DerniereEcriture(fichier)};
        },
        [this, type](const TResultat<TTitreLu>& resultat) {
            const TTitreLu lu = resultat.Valeur.value_or(TTitreLu{});
            LancerInfosTitre(type, lu.Heure, m_filtres.Appliquer(lu.Titre));
        });
}

void TServiceCompteur::LancerInfosTitre(TTypeInfosTitre type, TDateTimePrecis heure, const QString& titre)
{
    // The library knows a song by what the history recorded of it.
    const auto chercher = [&base = m_station.Base, type, decoupe = TitreDuPassage(titre)](const TContexteFil& fil) {
        // An empty title needs no database: its empty result still replaces the former details.
        return decoupe.Titre.isEmpty() ? TInfosTitre{}
                                       : ChercherInfosTitre(*base.OuvrirLecture(fil.Arret()), type, decoupe);
    };
    Suivi(type).Recherche.Lancer(chercher, [this, type, heure](const TResultat<TInfosTitre>& infos) {
        Suivi(type).Infos = infos.Valeur.value_or(TInfosTitre{});
        // The lookup knows nothing of the start time, and the assignment above has just
        // overwritten it.
        Suivi(type).Infos.Heure = heure;
        emit Change();
    });
}

void TServiceCompteur::SuivreEmission(bool emissionEnCours)
{
    if (Reglages.AvecEmissions.Valeur()) Reglages.Visible.Definir(emissionEnCours);
}

void TServiceCompteur::ModifierIntro(int idTitre, double secondes)
{
    // The same song can be both on air and next, so both are checked. A title absent from the
    // library has no id and never matches.
    for (TSuivi& suivi : m_suivis)
        if (suivi.Infos.Titre_ID == idTitre) suivi.Infos.Intro_Timing = DureeIntro(secondes);
    emit Change();
}

void TServiceCompteur::AnnoncerEcran(const QString& titre, const QString& contenu)
{
    // Kept even while breaks are hidden: Ecran applies the setting when read, so turning it on
    // shows the current break.
    m_ecran = {titre, contenu};
    emit Change();
}

void TServiceCompteur::MontrerEnregistrement(bool allume)
{
    m_enregistrement = allume;
    emit Change();
}

std::chrono::milliseconds TServiceCompteur::Temps(TTypeInfosTitre type, TDateTimePrecis maintenant) const
{
    const TInfosTitre& infos = Infos(type);
    if (type == itNext) return infos.Intro_Timing;
    return ResteIntro(infos.Intro_Timing, infos.Heure, maintenant);
}

quint32 TServiceCompteur::CouleurFond(TTypeInfosTitre type, TDateTime maintenant) const
{
    // Brings the clock reading to Unix time, the scale in which the last plays are stored.
    const qint64 present = InstantLu(maintenant, HorlogeSysteme());
    // With 3 hours, a play 10,800 s old still warns and one of 10,801 s does not. No known play
    // means no warning.
    const auto recent = [&](const TReglageBooleen& prevenir, std::optional<qint64> passage,
                            const TReglageEntier& heures) {
        return prevenir.Valeur() && passage &&
               *passage >= present - std::chrono::seconds{std::chrono::hours{heures.Valeur()}}.count();
    };
    const TInfosTitre& infos = Infos(type);
    // The order sets the priority: a repeated title hides a repeated artist, and either hides the
    // colour of a show.
    if (recent(Reglages.PrevenirTitre, infos.DernierPassage_Titre, Reglages.HeuresTitre))
        return Reglages.FondTitre.Valeur();
    if (recent(Reglages.PrevenirArtiste, infos.DernierPassage_Artiste, Reglages.HeuresArtiste))
        return Reglages.FondArtiste.Valeur();
    return m_emissions.EmissionEnCours(maintenant) ? Reglages.FondEmission.Valeur() : Reglages.CouleurFond.Valeur();
}

const TMessagePublicitaire* TServiceCompteur::Ecran() const
{
    return Reglages.Publicites.Valeur() && !m_ecran.Titre.isEmpty() ? &m_ecran : nullptr;
}
