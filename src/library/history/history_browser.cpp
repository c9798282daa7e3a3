/*
 * Keeps a table of plays in step with the database, with readings and deletions on two worker
 * threads. A recorded play, a changed name or setting, the passing minute and the end of a
 * deletion all lead to Programmer(), whose short timer starts LireHistoriquePlaylist(). The result
 * replaces the table, and Relu() is emitted after that.
 */
#include "library/history/history_browser.h"

#include "library/history/play_history.h"
#include "library/titles/library.h"

using namespace std::chrono_literals;

namespace {

struct TLecture
{
    std::vector<TPassage> Passages;
    bool Vide = false;
};

} // namespace

TServiceConsultation::TServiceConsultation(TContexteStation& station, const TServiceHistorique& historique,
                                           const TServiceBibliotheque& bibliotheque)
    : TService(station)
{
    m_horlogeProgrammation.setSingleShot(true);
    m_horlogeProgrammation.callOnTimeout(this, [this] { LireHistoriquePlaylist(Maintenant()); });
    // A period that runs up to now moves on even when no play is recorded.
    m_horlogeMinute.callOnTimeout(this, [this] {
        if (Reglages.JusquaMaintenant.Valeur()) Programmer();
    });

    connect(&historique, &TServiceHistorique::PassageEnregistre, this, &TServiceConsultation::Programmer);
    connect(&bibliotheque, &TServiceBibliotheque::NomsChanges, this, &TServiceConsultation::Programmer);
    for (const TReglage* reglage :
         std::initializer_list<TReglage*>{&Reglages.Jours, &Reglages.JusquaMaintenant, &Reglages.DernierJour})
        connect(reglage, &TReglage::Change, this, &TServiceConsultation::Programmer);
}

void TServiceConsultation::Charger()
{
    Reglages.Charger(m_station.Base);
}

void TServiceConsultation::Demarrer()
{
    m_horlogeMinute.start(1min);
    Programmer();
}

void TServiceConsultation::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

bool TServiceConsultation::EnCours() const
{
    // A deletion counts as well, since its end schedules a new reading.
    return m_horlogeProgrammation.isActive() || m_filLecture.EnCours() || m_filEcriture.EnCours();
}

void TServiceConsultation::Programmer()
{
    // Starting a running timer sets it back: requests at 0 and 20 ms give one reading, at 50 ms.
    m_horlogeProgrammation.start(30ms);
}

void TServiceConsultation::LireHistoriquePlaylist(TDateTime maintenant)
{
    // With DernierJour on 10 March and Jours at 3, the reading covers 8 March 00:00 to 11 March
    // 00:00 once that midnight has come. Until then, the latest plays up to `maintenant` are read
    // instead.
    const TDateTime lendemain = DebutJour(Reglages.DernierJour.Valeur()) + std::chrono::days{1};
    const bool revolu = !Reglages.JusquaMaintenant.Valeur() && lendemain <= maintenant;
    // The settings are copied into the task, so the thread does not read them while the user
    // changes them.
    m_filLecture.Lancer(
        [=, &base = m_station.Base, jours = Reglages.Jours.Valeur()](const TContexteFil& fil) {
            const std::unique_ptr<TSqliteBase> lecture = base.OuvrirLecture(fil.Arret());
            return TLecture{revolu ? LirePassages(*lecture, lendemain - std::chrono::days{jours}, lendemain)
                                   : LireDerniersPassages(*lecture, jours, maintenant),
                            !HistoriqueContientUnPassage(*lecture)};
        },
        [this](TResultat<TLecture> lecture) {
            // A failed reading leaves the former plays and m_vide in place, and Relu() is not
            // emitted.
            if (!lecture) return qWarning("%s", qUtf8Printable(lecture.Erreur));
            m_vide = lecture->Vide;
            m_table.Remplacer(std::move(lecture->Passages));
            emit Relu();
        });
}

void TServiceConsultation::EffacerHistorique(qint64 borne, qint64 autreBorne)
{
    Ecrire([=](TSqliteBase& base) { EffacerPassages(base, std::min(borne, autreBorne), std::max(borne, autreBorne)); });
}

void TServiceConsultation::ViderHistorique()
{
    Ecrire(EffacerToutLHistorique);
}

void TServiceConsultation::Ecrire(std::function<void(TSqliteBase&)> ecriture)
{
    m_filEcriture.Enfiler(
        [&base = m_station.Base, ecriture = std::move(ecriture)](const TContexteFil&) { ecriture(base); },
        [this](const TResultat<void>& resultat) {
            // Done after a failure too, so that the table shows what the database still holds.
            Programmer();
            if (!resultat) AvertirEchecEnregistrement(resultat.Erreur);
        });
}
