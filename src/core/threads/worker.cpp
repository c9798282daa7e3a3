#include "core/threads/worker.h"

#include "core/threads/interruption.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>

struct TTacheFil
{
    TFil::TExecution Execution;
    bool Annulable = false;
    std::stop_source Arret;
    bool Oubliee = false; // interface thread only
};

/// What a TFil shares with its thread, which outlives it when abandoned.
struct TEtatFil : std::enable_shared_from_this<TEtatFil>
{
    explicit TEtatFil(QObject* destinataire) : Destinataire(destinataire) {}

    void Vider()
    {
        while (const std::shared_ptr<TTacheFil> tache = Suivante()) {
            TContexteFil contexte(tache->Arret.get_token());
            contexte.m_etat = shared_from_this();
            contexte.m_tache = tache;
            std::function<void()> remise = std::exchange(tache->Execution, nullptr)(contexte);
            Poster(tache, [etat = shared_from_this(), tache, remise = std::move(remise)] {
                std::erase(etat->Attendues, tache);
                remise();
            });
        }
    }

    std::shared_ptr<TTacheFil> Suivante()
    {
        const std::scoped_lock verrou(Verrou);
        Actif = !File.empty();
        if (!Actif) return nullptr;
        std::shared_ptr<TTacheFil> tache = std::move(File.front());
        File.pop_front();
        return tache;
    }

    void Poster(const std::shared_ptr<TTacheFil>& tache, std::function<void()> appel)
    {
        const auto remettre = [tache, appel = std::move(appel)] {
            if (!tache->Oubliee) appel();
        };
        const std::scoped_lock verrou(Verrou);
        if (Destinataire) QMetaObject::invokeMethod(Destinataire, remettre, Qt::QueuedConnection);
    }

    std::mutex Verrou;
    std::condition_variable FinDePhase;
    QObject* Destinataire; // null once abandoned
    std::deque<std::shared_ptr<TTacheFil>> File;
    bool Actif = false;
    int PhasesBase = 0;

    // Interface thread only.
    std::unique_ptr<QThread> Thread;
    std::vector<std::shared_ptr<TTacheFil>> Attendues;
};

namespace {

// Both lists belong to the interface thread. They are never destroyed, since a thread may outlive main().
std::vector<TFil*>& FilsVivants()
{
    static auto* fils = new std::vector<TFil*>;
    return *fils;
}

std::vector<std::shared_ptr<TEtatFil>>& FilsAbandonnes()
{
    static auto* fils = new std::vector<std::shared_ptr<TEtatFil>>;
    return *fils;
}

void Joindre(TEtatFil& etat)
{
    if (etat.Thread) etat.Thread->wait();
    etat.Thread.reset();
}

void AttendrePhasesBase(TEtatFil& etat)
{
    std::unique_lock verrou(etat.Verrou);
    etat.FinDePhase.wait(verrou, [&] { return etat.PhasesBase == 0; });
}

} // namespace

void TContexteFil::ControlerArret() const
{
    if (ArretDemande()) throw EInterrompu();
}

bool TContexteFil::Patienter(std::chrono::milliseconds duree) const
{
    std::mutex mutex;
    std::unique_lock verrou(mutex);
    std::condition_variable_any().wait_for(verrou, m_arret, duree, [] { return false; });
    return !ArretDemande();
}

void TContexteFil::Synchroniser(std::function<void()> appel) const
{
    if (m_etat)
        m_etat->Poster(m_tache, std::move(appel));
    else
        appel();
}

TContexteFil::TPhaseBase TContexteFil::EntrerPhaseBase() const
{
    if (!m_etat) return nullptr;
    {
        const std::scoped_lock verrou(m_etat->Verrou);
        if (!m_etat->Destinataire) throw EInterrompu();
        ++m_etat->PhasesBase;
    }
    return TPhaseBase(nullptr, [etat = m_etat](void*) {
        const std::scoped_lock verrou(etat->Verrou);
        --etat->PhasesBase;
        etat->FinDePhase.notify_all();
    });
}

TFil::TFil(bool abandonnable) : m_abandonnable(abandonnable), m_etat(std::make_shared<TEtatFil>(&m_destinataire))
{
    FilsVivants().push_back(this);
}

TFil::~TFil()
{
    Liberer();
    std::erase(FilsVivants(), this);
}

void TFil::Ajouter(TExecution execution, bool annulable)
{
    LibererFilsAbandonnes({});

    const auto tache = std::make_shared<TTacheFil>(TTacheFil{std::move(execution), annulable});
    m_etat->Attendues.push_back(tache);
    {
        const std::scoped_lock verrou(m_etat->Verrou);
        m_etat->File.push_back(tache);
        if (std::exchange(m_etat->Actif, true)) return;
    }
    Joindre(*m_etat);
    m_etat->Thread.reset(QThread::create([etat = m_etat.get()] { etat->Vider(); }));
    m_etat->Thread->start();
}

bool TFil::EnCours() const
{
    return !m_etat->Attendues.empty();
}

void TFil::DemanderArret()
{
    for (const auto& tache : m_etat->Attendues)
        if (tache->Annulable) tache->Arret.request_stop();
}

void TFil::Annuler()
{
    DemanderArret();
    const auto annulees = std::erase_if(m_etat->Attendues, [](const auto& tache) {
        tache->Oubliee = tache->Annulable;
        return tache->Oubliee;
    });
    if (annulees == 0) return;
    {
        const std::scoped_lock verrou(m_etat->Verrou);
        std::erase_if(m_etat->File, [](const auto& tache) { return tache->Annulable; });
    }
    if (m_abandonnable && !EnCours()) Abandonner(PhaseBase::Attendue);
}

void TFil::Abandonner(PhaseBase phase)
{
    {
        const std::scoped_lock verrou(m_etat->Verrou);
        if (!m_etat->Actif) return;
        // The next job then queues behind this one, so that their writes land in order; nobody waits meanwhile.
        if (phase == PhaseBase::Attendue && m_etat->PhasesBase > 0) return;
        m_etat->Destinataire = nullptr;
    }
    FilsAbandonnes().push_back(std::exchange(m_etat, std::make_shared<TEtatFil>(&m_destinataire)));
}

void TFil::Terminer()
{
    while (EnCours()) {
        Joindre(*m_etat);
        QCoreApplication::sendPostedEvents(&m_destinataire, QEvent::MetaCall);
    }
}

void TFil::Liberer()
{
    Annuler();
    for (const auto& tache : std::exchange(m_etat->Attendues, {}))
        tache->Oubliee = true;

    if (m_abandonnable) {
        Abandonner(PhaseBase::Abandonnee);
        for (const auto& abandonne : FilsAbandonnes())
            AttendrePhasesBase(*abandonne);
    }
    Joindre(*m_etat);
}

void InterrompreActivites()
{
    for (TFil* fil : FilsVivants())
        fil->DemanderArret();
}

void ArreterActivites()
{
    for (TFil* fil : FilsVivants())
        fil->Annuler();
    for (TFil* fil : std::vector(FilsVivants()))
        fil->Liberer();
}

bool LibererFilsAbandonnes(std::chrono::milliseconds delai)
{
    const QDeadlineTimer echeance(delai);
    std::erase_if(FilsAbandonnes(), [&](const auto& etat) {
        if (!etat->Thread->wait(echeance)) return false;
        etat->Thread.reset();
        return true;
    });
    return FilsAbandonnes().empty();
}
