#pragma once

#include "core/error.h"
#include "core/time/clock.h"

#include <QString>

#include <atomic>
#include <concepts>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct TApiSqlite;
class TSqliteBase;

/// Any failure of the database. Bound values never appear in the message.
class ESqlite : public EErreur
{
public:
    using EErreur::EErreur;
};

/// A prepared statement. It must not outlive its connection. A text of several statements is refused:
/// TSqliteBase::ExecuterScript runs those.
///
/// Bindable values: texts, integers, reals, enumerations, TDateTime, nullptr, std::optional of those,
/// and bool, which is stored as -1 or 0.
class TSqliteRequete
{
public:
    /// How a refusal is worded: a statement that is run at once is an instruction, one that is prepared a request.
    enum class Emploi { Requete, Instruction };

    TSqliteRequete(TSqliteBase& base, const QString& sql, Emploi emploi = Emploi::Requete);
    TSqliteRequete(TSqliteRequete&& autre) noexcept;
    TSqliteRequete& operator=(TSqliteRequete&&) = delete;
    ~TSqliteRequete();

    /// Rewinds the statement and gives its placeholders their values, in order.
    template <class... Valeurs>
    TSqliteRequete& Lier(const Valeurs&... valeurs)
    {
        Rembobiner(sizeof...(valeurs));
        [[maybe_unused]] int rang = 0;
        (LierValeur(++rang, valeurs), ...);
        return *this;
    }

    /// Runs the statement to its end, as often as needed; returns the number of rows it changed.
    template <class... Valeurs>
    int Executer(const Valeurs&... valeurs)
    {
        Lier(valeurs...);
        while (Step()) {
        }
        return m_modifiees;
    }

    /// Runs an INSERT and returns the id of its row.
    template <class... Valeurs>
    qint64 Inserer(const Valeurs&... valeurs)
    {
        Executer(valeurs...);
        return m_dernierId;
    }

    /// Moves to the next row; false once there is none.
    bool Step();

    // Columns count from 0. NULL, and any column while there is no row, reads as 0 or the empty text.
    int Column_Count() const;
    QString Column_Name(int colonne) const;
    bool Column_IsNull(int colonne) const;
    qint64 Column_Int64(int colonne) const;
    int Column_Int(int colonne) const { return static_cast<int>(Column_Int64(colonne)); }
    bool Column_Bool(int colonne) const { return Column_Int64(colonne) != 0; }
    TDateTime Column_Date(int colonne) const { return UnixVersDate(Column_Int64(colonne)); }
    double Column_Double(int colonne) const;
    QString Column_Str(int colonne) const;

private:
    template <class T>
    void LierValeur(int rang, const T& valeur)
    {
        if constexpr (std::same_as<T, std::nullptr_t>)
            LierNul(rang);
        else if constexpr (std::same_as<T, bool>)
            LierEntier(rang, valeur ? -1 : 0);
        else if constexpr (std::integral<T> || std::is_enum_v<T>)
            LierEntier(rang, static_cast<qint64>(valeur));
        else if constexpr (std::floating_point<T>)
            LierReel(rang, valeur);
        else if constexpr (std::convertible_to<T, TDateTime>)
            LierEntier(rang, TDateTime{valeur}.time_since_epoch().count());
        else if constexpr (requires { valeur.has_value(); })
            valeur ? LierValeur(rang, *valeur) : LierNul(rang);
        else
            LierTexte(rang, valeur);
    }

    void Rembobiner(int nombreValeurs);
    void LierNul(int rang);
    void LierEntier(int rang, qint64 valeur);
    void LierReel(int rang, double valeur);
    void LierTexte(int rang, const QString& valeur);
    bool Avancer();
    /// The start of the message of a refusal, naming the statement.
    QString Refus() const;

    TSqliteBase& m_base;
    const TApiSqlite& m_api;
    QString m_sql;
    Emploi m_emploi;
    /// The one that the statement was prepared on: the base may have moved to another file since.
    sqlite3* m_connexion = nullptr;
    sqlite3_stmt* m_instruction = nullptr;
    bool m_ecrit = false;
    bool m_ligne = false;
    int m_modifiees = 0;
    qint64 m_dernierId = 0;
};

/// One connection, usable from any thread. Writing belongs to one thread at a time: a write waits for
/// another thread's batch to end. Reads never wait for a batch, and see what it has written so far.
class TSqliteBase
{
public:
    enum class Ouverture { Existante, Creer, LectureSeule };

    explicit TSqliteBase(const QString& fichier, Ouverture ouverture = Ouverture::Existante);
    ~TSqliteBase();
    Q_DISABLE_COPY_MOVE(TSqliteBase)

    const QString& DatabaseName() const { return m_fichier; }

    /// Runs one statement; returns the number of rows it changed.
    template <class... Valeurs>
    int Execute(const QString& sql, const Valeurs&... valeurs)
    {
        return TSqliteRequete(*this, sql, TSqliteRequete::Emploi::Instruction).Executer(valeurs...);
    }

    /// Runs one INSERT; returns the id of its row.
    template <class... Valeurs>
    qint64 Inserer(const QString& sql, const Valeurs&... valeurs)
    {
        return TSqliteRequete(*this, sql, TSqliteRequete::Emploi::Instruction).Inserer(valeurs...);
    }

    /// Without values, the statement is left for Lier, Executer or Inserer to fill.
    template <class... Valeurs>
    [[nodiscard]] TSqliteRequete Prepare(const QString& sql, const Valeurs&... valeurs)
    {
        TSqliteRequete requete(*this, sql);
        if constexpr (sizeof...(valeurs) > 0) requete.Lier(valeurs...);
        return requete;
    }

    /// The first column of the first row; nothing when there is no row or it is NULL.
    template <class... Valeurs>
    std::optional<qint64> Entier(const QString& sql, const Valeurs&... valeurs)
    {
        TSqliteRequete requete = Prepare(sql, valeurs...);
        if (!requete.Step() || requete.Column_IsNull(0)) return std::nullopt;
        return requete.Column_Int64(0);
    }

    /// Runs every statement of a text that holds no outside value.
    void ExecuterScript(const QString& sql);

    /// A private read-only connection to the same file, for a worker's long queries: it holds nobody up and
    /// sees only committed rows. A stop request makes its running statement throw.
    [[nodiscard]] std::unique_ptr<TSqliteBase> OuvrirLecture(std::stop_token arret = {}) const;

    /// Writes a consistent copy of the committed data; `fichier` is replaced only by a complete copy.
    void CopierVers(const QString& fichier, std::stop_token arret = {}) const;

    /// True when the file that this connection writes is no longer at its path: it was deleted or moved away.
    bool FichierDeplace() const;

    /// Writes all that this connection has committed to a file at its path, in place of whatever stands there, so that
    /// a file deleted, moved away or replaced under it is had again, and goes on in that file: FichierDeplace then
    /// watches it as it watched the first. Writes wait meanwhile; a statement prepared before that would write into the
    /// file that is gone is refused. Must not be called inside a write batch.
    /// A file that someone put at the path is kept, whole, under a new name beside it, which is returned; the path
    /// holds it again should the copy fail. Empty when the path was free.
    QString RemettreEnPlace();

    /// True while a write from this thread would have to wait.
    bool EcritureOccupee() const;

    bool InTransaction() const;
    void IntegrityCheck();
    void Vacuum();

private:
    friend class TSqliteRequete;
    friend class TLot;

    /// Re-entrant, and served in order of arrival so that a worker that writes slice after slice starves nobody.
    class TDroitEcriture
    {
    public:
        void lock();
        void unlock();
        bool TenuAilleurs() const;

    private:
        mutable std::mutex m_verrou;
        std::condition_variable m_libere;
        std::thread::id m_titulaire;
        int m_profondeur = 0;
        quint64 m_prochainTicket = 0;
        quint64 m_ticketServi = 0;
    };

    void ControlerCode(int code, const QString& contexte) const { ControlerCode(code, contexte, m_connexion); }
    void ControlerCode(int code, const QString& contexte, sqlite3* connexion) const;
    /// What every connection of this base gets as it opens.
    void Configurer(sqlite3* connexion) const;
    void ControlerLot() const;

    const TApiSqlite& m_api;
    QString m_fichier;
    /// Replaced only while the write right is held. Another thread may still read the one before for a moment.
    std::atomic<sqlite3*> m_connexion = nullptr;
    /// Those left for a file that was put back, closed with the base: a statement may still read them.
    std::vector<sqlite3*> m_anciennes;
    std::stop_token m_arret;
    TDroitEcriture m_ecriture;
    int m_lotsOuverts = 0;
};

/// A write batch: all of its writes or none. It waits for other threads' batches, and rolls back unless
/// validated. Batches nest; an inner one that fails undoes only its own writes.
class TLot
{
public:
    explicit TLot(TSqliteBase& base);
    ~TLot();
    Q_DISABLE_COPY_MOVE(TLot)

    void Valider();

private:
    TSqliteBase& m_base;
    std::unique_lock<TSqliteBase::TDroitEcriture> m_droit;
    bool m_imbrique;
};
