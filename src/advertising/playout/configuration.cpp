/*
 * Holds the break settings and keeps the playout software's files in step with them. Loading turns
 * the stored text into m_minutes, the sorted list that the minute queries read, and each edit of
 * that list is written back to the setting. Once Demarrer has run, which must come after Charger,
 * a changed setting has the new configuration compared with m_appliquee, the last one seen, and
 * the file work handed to m_fil with copies of both.
 */
#include "advertising/playout/configuration.h"

#include "core/text/text.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int MinutesParHeure = 60;

bool TropProches(int a, int b, std::chrono::minutes ecart)
{
    // Both minutes must lie in 0 to 59. For 58 and 3 the distance is 55 one way and 60 - 55 = 5
    // across the hour, so a gap of 5 accepts them and a gap of 6 does not.
    const int distance = std::abs(a - b);
    return std::min(distance, MinutesParHeure - distance) < ecart.count();
}

} // namespace

TConfigurationPublicites::TConfigurationPublicites(TContexteStation& station) : TService(station) {}

void TConfigurationPublicites::Charger()
{
    using enum TTypeInterface;

    Reglages.Charger(m_station.Base);
    const auto type = static_cast<TTypeInterface>(Reglages.Interface.Valeur());
    if (type != Playlist && type != Repertoire) {
        // Installations that predate the playlist only stored a folder.
        const TReglageTexte& dossier = Reglages.RepertoireDestination;
        // The setting's default is a folder as well, so a value that is not empty proves nothing
        // unless it was stored.
        const bool ancienne = dossier.EtaitStocke() && !dossier.Valeur().isEmpty();
        Reglages.Interface.Definir(static_cast<int>(ancienne ? Repertoire : Playlist));
    }
    LireMinutes();
}

void TConfigurationPublicites::Demarrer()
{
    m_appliquee = ConfigGeneralePublicites();
    connect(&Reglages.Actif, &TReglage::Change, this, [this] { AppliquerConfigurationPublicites(true); });
    for (const TReglage* reglage : std::initializer_list<const TReglage*>{
             &Reglages.Interface, &Reglages.Playlist, &Reglages.NomGenerique, &Reglages.RepertoireDestination,
             &Reglages.Maximum, &Reglages.Repartition})
        connect(reglage, &TReglage::Change, this, [this] { AppliquerConfigurationPublicites(false); });
    // Maximum and Repartition are in both lists. Slots run in the order of connection, so the file
    // work is queued before ReglesChangees goes out.
    for (const TReglage* reglage :
         std::initializer_list<const TReglage*>{&Reglages.Minutes, &Reglages.Maximum, &Reglages.Repartition})
        connect(reglage, &TReglage::Change, this, &TConfigurationPublicites::ReglesChangees);
}

void TConfigurationPublicites::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

bool TConfigurationPublicites::EstMinutePublicitaire(TDateTime date) const
{
    return m_minutes.contains(MinuteDuJour(date) % MinutesParHeure);
}

bool TConfigurationPublicites::MinuteCompatible(int minute) const
{
    return std::ranges::none_of(m_minutes,
                                [&](int autre) { return TropProches(minute, autre, m_station.Ini.EcartEcrans); });
}

void TConfigurationPublicites::AjouterMinute(int minute)
{
    if (!MinuteCompatible(minute)) return;
    m_minutes.insert(std::ranges::lower_bound(m_minutes, minute), minute);
    EcrireMinutes();
}

void TConfigurationPublicites::RetirerMinutes(const QList<int>& minutes)
{
    m_minutes.removeIf([&](int minute) { return minutes.contains(minute); });
    EcrireMinutes();
}

void TConfigurationPublicites::LireMinutes()
{
    // The stored texts are taken in the order of texts, without their repeats: of two minutes that are too close,
    // the one whose text comes first goes. What is written back is in two digits, whose order is the same.
    QStringList textes = DecouperTexte(Reglages.Minutes.Valeur(), u',');
    textes.sort();
    textes.removeDuplicates();
    QList<int> lues;
    for (const QString& texte : std::as_const(textes)) {
        const int minute = LireEntier(texte, -1);
        if (minute >= 0 && minute < MinutesParHeure) lues << minute;
    }

    m_minutes = lues;
    // At each turn the front of m_minutes is `minute` itself: it is taken out, compared with those
    // still to come and those already kept, and put back at the end if it fits. With a gap of 5,
    // 00,03,30 loses 00 because of 03, then keeps 03 and 30.
    for (const int minute : std::as_const(lues)) {
        m_minutes.removeFirst();
        if (MinuteCompatible(minute)) m_minutes << minute;
    }
    // Text order puts 10 before 5, whereas the search in AjouterMinute needs ascending numbers.
    std::ranges::sort(m_minutes);
    EcrireMinutes();
}

void TConfigurationPublicites::EcrireMinutes()
{
    QStringList textes;
    for (const int minute : std::as_const(m_minutes))
        textes << QString::number(minute).rightJustified(2, u'0');
    Reglages.Minutes.Definir(textes.join(u','));
}

TConfigGeneralePublicites TConfigurationPublicites::ConfigGeneralePublicites() const
{
    const auto type = static_cast<TTypeInterface>(Reglages.Interface.Valeur());
    const bool playlist = type == TTypeInterface::Playlist;
    return {
        .Typ = type,
        .Maximum = Reglages.Maximum.Valeur(),
        .Repartition = Reglages.Repartition.Valeur(),
        .Destination = (playlist ? Reglages.Playlist : Reglages.RepertoireDestination).Valeur(),
        .Destination_Masque = playlist ? QString{} : Reglages.NomGenerique.ValeurRognee(),
    };
}

THabillageEcran TConfigurationPublicites::Habillage() const
{
    return {Reglages.Decrochages.Valeur(), Reglages.Raccrochages.Valeur(), Reglages.Logos.Valeur()};
}

void TConfigurationPublicites::CreerFichiers(std::function<void()> fin)
{
    // With the same configuration on both sides and nothing to empty, this creates what is missing
    // and deletes surplus numbers, but moves nothing.
    m_fil.Enfiler(
        [config = ConfigGeneralePublicites()](const TContexteFil&) { DeplacerInterface(config, config, false); },
        [fin = std::move(fin)](const TResultat<void>&) { fin(); });
}

void TConfigurationPublicites::AppliquerConfigurationPublicites(bool vider)
{
    const TConfigGeneralePublicites ancienne = std::exchange(m_appliquee, ConfigGeneralePublicites());
    // The signal precedes the file work, so that TServiceEcrans cancels its copy and forgets the
    // prepared break first. Lowering Maximum from 5 to 3 sends no signal, since the files keep
    // their places, but with numbered files the work below still deletes 4 and up.
    if (vider || !ancienne.MemesFichiers(m_appliquee)) emit InterfaceVidee();
    if (!Reglages.Actif.Valeur()) return;
    m_fil.Enfiler([ancienne, nouvelle = m_appliquee,
                   vider](const TContexteFil&) { DeplacerInterface(ancienne, nouvelle, vider); },
                  [](const TResultat<void>&) {});
}
