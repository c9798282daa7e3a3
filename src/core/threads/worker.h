#pragma once

#include "core/error.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <variant>

struct TEtatFil;
struct TTacheFil;

/// What a worker's body returned, or the message of the exception that ended it.
template <class T>
struct TResultat
{
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Valeur;
    QString Erreur;
    /// A stop was requested before the body ended.
    bool Interrompu = false;

    explicit operator bool() const { return Valeur.has_value(); }
    auto& operator*() { return *Valeur; }
    const auto& operator*() const { return *Valeur; }
    auto* operator->() { return &*Valeur; }
    const auto* operator->() const { return &*Valeur; }
};

/// Thrown by TContexteFil to unwind a body that was asked to stop.
class EInterrompu : public EErreur
{
public:
    EInterrompu() : EErreur(QStringLiteral("Opération interrompue")) {}
};

/// A body's link to its owner. A test that calls a body directly passes a default-built one, which is never
/// stopped and runs synchronised calls on the spot.
class TContexteFil
{
public:
    /// While one lives, the worker is waited for, never abandoned.
    using TPhaseBase = std::shared_ptr<void>;

    TContexteFil() = default;
    explicit TContexteFil(std::stop_token arret) : m_arret(std::move(arret)) {}

    std::stop_token Arret() const { return m_arret; }
    bool ArretDemande() const { return m_arret.stop_requested(); }
    /// Throws EInterrompu when a stop was requested.
    void ControlerArret() const;
    /// Sleeps; false when a stop cut the wait short.
    bool Patienter(std::chrono::milliseconds duree) const;

    /// Queues a call, such as a progress report, for the interface thread and returns at once.
    /// Calls arrive in order, before the result, and are dropped whenever the result would be.
    void Synchroniser(std::function<void()> appel) const;

    /// A TFilReseau holds this while it uses the database. Throws EInterrompu once it has been abandoned.
    [[nodiscard]] TPhaseBase EntrerPhaseBase() const;

private:
    friend struct TEtatFil;

    std::stop_token m_arret;
    std::shared_ptr<TEtatFil> m_etat;
    std::shared_ptr<TTacheFil> m_tache;
};

/// The one way to do background work. A service owns a TFil per kind of job and uses it from the interface thread:
///
///     m_fil.Lancer([copie](const TContexteFil& fil) { return Calculer(copie, fil); },
///                  [this](TResultat<TBilan> bilan) { ... });
///
/// The body gets copies and runs on a thread of its own; the second function runs on the interface thread.
/// Jobs of one TFil never overlap. Only Liberer, Terminer and the destructor wait, so declare a TFil after
/// the members that its bodies use.
class TFil
{
public:
    TFil() : TFil(false) {}
    ~TFil();
    Q_DISABLE_COPY_MOVE(TFil)

    /// Starts a job in place of the one launched before, which is stopped and whose result is dropped.
    template <class Corps, class Fin>
    void Lancer(Corps corps, Fin fin)
    {
        Annuler();
        Ajouter(Emballer(std::move(corps), std::move(fin)), true);
    }

    /// Queues a job that must not be lost, such as a write: it runs in its turn, even at shutdown.
    template <class Corps, class Fin>
    void Enfiler(Corps corps, Fin fin)
    {
        Ajouter(Emballer(std::move(corps), std::move(fin)), false);
    }

    /// True until the last result has been handed over; already false inside that hand-over.
    bool EnCours() const;

    /// Asks the launched job to stop; its result still arrives.
    void DemanderArret();
    /// Asks the launched job to stop and drops its result.
    void Annuler();
    /// Waits for all jobs and hands their results over now.
    void Terminer();
    /// Cancels the launched job, waits for the thread and drops all results.
    void Liberer();

protected:
    explicit TFil(bool abandonnable);

private:
    /// Runs on the worker; returns the hand-over to run on the interface thread.
    using TExecution = std::function<std::function<void()>(const TContexteFil&)>;
    friend struct TTacheFil;

    template <class Corps, class Fin>
    static TExecution Emballer(Corps corps, Fin fin)
    {
        using T = std::invoke_result_t<Corps&, const TContexteFil&>;
        return [corps = std::move(corps), fin = std::move(fin)](const TContexteFil& fil) mutable {
            auto resultat = std::make_shared<TResultat<T>>();
            try {
                if constexpr (std::is_void_v<T>) {
                    corps(fil);
                    resultat->Valeur.emplace();
                } else {
                    resultat->Valeur.emplace(corps(fil));
                }
            } catch (const std::exception& erreur) {
                resultat->Erreur = MessageDe(erreur);
            }
            resultat->Interrompu = fil.ArretDemande();
            return std::function<void()>([fin = std::move(fin), resultat]() mutable { fin(std::move(*resultat)); });
        };
    }

    /// Whether a job in its base phase is left to end on its thread, or abandoned too and waited for apart.
    enum class PhaseBase { Attendue, Abandonnee };

    void Ajouter(TExecution execution, bool annulable);
    void Abandonner(PhaseBase phase);

    const bool m_abandonnable;
    QObject m_destinataire;
    std::shared_ptr<TEtatFil> m_etat;
};

/// A worker that may be stuck on the network or on a dead share. Cancelled, it is abandoned and not waited for:
/// the next job starts at once, unless the cancelled one is in a base phase, which the next one then follows.
/// Its body therefore touches nothing but its copies, and the database only inside a TContexteFil::EntrerPhaseBase.
class TFilReseau : public TFil
{
public:
    TFilReseau() : TFil(true) {}
};

/// Shutdown: stops every worker of the process, all at once, and waits for those that cannot be abandoned.
void ArreterActivites();

/// Waits up to `delai` for abandoned workers. False when some still run: the process must then end without
/// running its static destructors.
bool LibererFilsAbandonnes(std::chrono::milliseconds delai);
