/*
 * Turns typed day ranges into a table of the week that answers what is on air and what comes next.
 * An accepted or refused range goes into its item, restarts a three-second timer and rebuilds the
 * table; the timer then writes the list through the derived class. The items belong to that class,
 * which hands over fresh pointers through Adopter after each load or list change.
 */
#include "shows/schedule/schedule.h"

#include "core/language/punctuation.h"
#include "core/text/text.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TPlanning::TPlanning(TContexteStation& station) : TService(station)
{
    m_horlogeSauvegarde.setSingleShot(true);
    m_horlogeSauvegarde.setInterval(3s);
    connect(&m_horlogeSauvegarde, &QTimer::timeout, this, &TPlanning::SauvegarderEnDiffere);
}

void TPlanning::Enregistrer()
{
    if (!m_aSauvegarder) return;
    // The flag drops only once the store has succeeded: when it throws, the ranges stay marked and
    // the next call tries again.
    m_horlogeSauvegarde.stop();
    SauvegarderPlanning();
    m_aSauvegarder = false;
}

void TPlanning::SauvegarderEnDiffere()
{
    // While the base reports a write under way, the store is put off by another full interval.
    if (m_station.Base.EcritureOccupee()) return m_horlogeSauvegarde.start();
    // This runs from a timer, and an exception must not travel up through Qt's event loop.
    try {
        Enregistrer();
    } catch (const EErreur& erreur) {
        AvertirEchecEnregistrement(MessageDe(erreur));
    }
}

void TPlanning::Adopter(std::vector<TEvenement*> elements)
{
    m_elements = std::move(elements);
    m_horlogeSauvegarde.stop();
    m_aSauvegarder = false;
    CalculerPlanning();
    emit ListeChangee();
}

void TPlanning::CalculerPlanning()
{
    // The table holds indices into the list, so it has to be rebuilt before anyone is told of the
    // change.
    m_table = TTableSemaine(m_elements);
    emit SemaineChangee();
}

std::optional<int> TPlanning::IndexDuTitre(const QString& titre) const
{
    for (int index = 0; index < Nombre(); ++index)
        if (MemeTitre(Element(index).Titre, titre)) return index;
    return std::nullopt;
}

bool TPlanning::TitreDisponible(const QString& titre) const
{
    return !titre.isEmpty() && !titre.startsWith(u'#') && !titre.startsWith(u'-') && !IndexDuTitre(titre);
}

const TEvenement* TPlanning::Chevauchement(int index, int jour, TPlageHoraire plage) const
{
    // A range of a single minute conflicts with nothing.
    if (plage.Debut == plage.Fin) return nullptr;
    for (int autre = 0; autre < Nombre(); ++autre) {
        // Both ends are included, so ranges that merely touch collide: 08:00 - 09:00 (480 to 540)
        // and 09:00 - 10:00 (540 to 600) share minute 540.
        const TProgrammation& prise = Element(autre).Jour[jour];
        if (autre != index && prise.Active && prise.Debut >= 0 && prise.Debut < prise.Fin && prise.Debut <= plage.Fin &&
            prise.Fin >= plage.Debut)
            return &Element(autre);
    }
    return nullptr;
}

TVerdictPlage TPlanning::Programmer(int index, int jour, bool actif, const QString& plage)
{
    const std::optional<TPlageHoraire> lue = LirePlageHoraire(plage);
    const TEvenement* conflit = lue && actif ? Chevauchement(index, jour, *lue) : nullptr;
    const bool acceptee = lue && !conflit;

    // A refused range is kept as -1 to -1, even with the day active; the table then finds an end
    // before minute 0 and fills nothing.
    const TProgrammation voulue{actif, acceptee ? lue->Debut : -1, acceptee ? lue->Fin : -1};
    // Typing the same range again neither restarts the timer nor signals a change.
    if (std::exchange(m_elements.at(index)->Jour[jour], voulue) != voulue) {
        m_aSauvegarder = true;
        m_horlogeSauvegarde.start();
        CalculerPlanning();
    }

    if (conflit) return {false, u"%1\r\"%2\""_s.arg(Texte(Msg::HoraireChevauchement), conflit->Titre)};
    return {acceptee, RemplacerTout(u"%", NomJour(jour), Texte(lue ? Msg::HoraireEnMemoire : Msg::HoraireNonValide))};
}

std::optional<TDateTime> TPlanning::ProchainDebut(TDateTime maintenant) const
{
    const std::optional<int> enCours = IndexEnCours(maintenant);
    // The search starts after today's range of the item on air: at 08:30 in 08:00 - 09:59 it
    // starts at 10:00. A lone item is thus found again a week later.
    const int derniereMinute = enCours ? Element(*enCours).Jour[IndexJour(maintenant)].Fin : MinuteDuJour(maintenant);
    return m_table.PremiereMinuteTenue(DebutJour(maintenant) + std::chrono::minutes{derniereMinute} + 1min);
}

TProchainEvenement TPlanning::Prochain(TDateTime maintenant) const
{
    const std::optional<TDateTime> debut = ProchainDebut(maintenant);
    if (!debut) return {TexteSansElement(), SuiviDeDeuxPoints(TexteProchain())};

    // Dates are compared, not weekdays, so a start seven days away gets the name of its day.
    const QString jour =
        DebutJour(*debut) == DebutJour(maintenant) ? Texte(Msg::Aujourdhui) : DansLaPhrase(NomJour(IndexJour(*debut)));
    return {Element(*IndexEnCours(*debut)).Titre,
            SuiviDeDeuxPoints(u"%1 %2 %3 %4"_s.arg(TexteProchain(), jour, Texte(Msg::AvantHeure),
                                                   FormaterMinute(MinuteDuJour(*debut))))};
}

QString TPlanning::Semaine() const
{
    QStringList jours;
    for (int jour = 0; jour < 7; ++jour) {
        const QString nom = CapitaliserMots(NomJour(jour));
        QStringList lignes{nom, QString(nom.size(), u'-')};
        const std::vector<TTableSemaine::TCreneau> creneaux = m_table.Creneaux(jour);
        for (const auto& [plage, index] : creneaux)
            lignes << SujetEtCause(FormaterPlage(plage.Debut, plage.Fin), Element(index).Titre);
        if (creneaux.empty()) lignes << TexteSansElement();
        jours << lignes.join(u'\n');
    }
    return jours.join(u"\n\n");
}
