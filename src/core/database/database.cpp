#include "core/database/database.h"

#include "core/database/sqlite_api.h"
#include "core/files/folders.h"
#include "core/language/punctuation.h"
#include "core/language/texts.h"
#include "core/text/encoding.h"
#include "core/time/clock_changes.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

constexpr int AttenteVerrouMs = 5000;
constexpr int InstructionsEntreDeuxControles = 20'000;
/// Short enough for the other users of the connection to get their turn in between.
constexpr int PagesParEtape = 1024;

/// duree_reelle(debut, fin): the real time between two readings of the clock, so that what the history stores as
/// readings adds up to true lengths across a change of time; NULL when either is NULL.
void DureeReelleSql(sqlite3_context* contexte, int, sqlite3_value** valeurs)
{
    const TApiSqlite& api = ChargerSqlite();
    if (api.value_type(valeurs[0]) == SQLITE_NULL || api.value_type(valeurs[1]) == SQLITE_NULL)
        return api.result_null(contexte);
    api.result_int64(
        contexte,
        DureeReelle(UnixVersDate(api.value_int64(valeurs[0])), UnixVersDate(api.value_int64(valeurs[1]))).count());
}

/// Keeps other threads out of the connection, so that an error text or a row id is that of our own call.
class TAppelExclusif
{
public:
    TAppelExclusif(const TApiSqlite& api, sqlite3* connexion) : m_api(api), m_mutex(api.db_mutex(connexion))
    {
        m_api.mutex_enter(m_mutex);
    }
    ~TAppelExclusif() { m_api.mutex_leave(m_mutex); }
    Q_DISABLE_COPY_MOVE(TAppelExclusif)

private:
    const TApiSqlite& m_api;
    sqlite3_mutex* m_mutex;
};

int DrapeauxOuverture(TSqliteBase::Ouverture ouverture)
{
    switch (ouverture) {
    case TSqliteBase::Ouverture::Creer: return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    case TSqliteBase::Ouverture::LectureSeule: return SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
    case TSqliteBase::Ouverture::Existante: break;
    }
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
}

/// Whether the rest of a text holds more than blanks, comments and semicolons.
bool InstructionSuit(const TApiSqlite& api, sqlite3* connexion, const char* reste)
{
    while (reste && *reste) {
        sqlite3_stmt* instruction = nullptr;
        const char* apres = nullptr;
        if (api.prepare_v2(connexion, reste, -1, &instruction, &apres) != SQLITE_OK) return true;
        if (instruction) {
            api.finalize(instruction);
            return true;
        }
        if (apres <= reste) return false;
        reste = apres;
    }
    return false;
}

/// A statement or a path stands in the message as it was given, whatever it holds.
QString TexteAvec(Msg message, const QString& valeur)
{
    return Texte(message).replace(u'%', valeur);
}

QString Natif(const QString& chemin)
{
    return QDir::toNativeSeparators(chemin);
}

/// Whatever stands at the path, a link that leads nowhere too.
bool Present(const QString& chemin)
{
    const QFileInfo entree(chemin);
    return entree.exists() || entree.isSymLink();
}

/// Beside the database, a name that says when a file was found at its path, and that no snapshot takes.
QString NomMisDeCote(const QString& fichier)
{
    const QFileInfo base(fichier);
    const QString quand = QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH-mm-ss"_s);
    const QString suffixe = base.suffix().isEmpty() ? QString() : u'.' + base.suffix();
    return base.dir().filePath(base.completeBaseName() + u' ' + quand + suffixe);
}

/// What the user can do about a refusal that comes from the file rather than from the program; empty otherwise.
QString Remede(int code, const QString& fichier)
{
    switch (code) {
    case SQLITE_READONLY_DBMOVED: return TexteAvec(Msg::BaseDisparue, Natif(fichier));
    default: break;
    }
    switch (code & 0xFF) {
    case SQLITE_FULL: return TexteAvec(Msg::BaseDisquePlein, Natif(QFileInfo(fichier).absolutePath()));
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return TexteAvec(Msg::BaseTenueAilleurs, Natif(fichier));
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return TexteAvec(Msg::BaseDroitsInsuffisants, Natif(fichier));
    default: return {};
    }
}

/// A refusal that the file is the cause of names the file and the fix, in the window's language; the statement and
/// the library's words, which help nobody in front of the station, go to the log. The program's own faults keep them.
QString PourLUtilisateur(const QString& sujet, const QString& cause, int code, const QString& fichier,
                         const QString& sujetGarde = {})
{
    const QString remede = Remede(code, fichier);
    if (remede.isEmpty()) return SujetEtCause(sujet, cause);
    qWarning("%s", qUtf8Printable(SujetEtCause(sujet, cause)));
    return sujetGarde.isEmpty() ? remede : sujetGarde + u'\n' + remede;
}

} // namespace

TSqliteRequete::TSqliteRequete(TSqliteBase& base, const QString& sql, Emploi emploi)
    : m_base(base), m_api(base.m_api), m_sql(sql), m_emploi(emploi)
{
    m_connexion = base.m_connexion;
    const TAppelExclusif appel(m_api, m_connexion);
    const QByteArray texte = sql.toUtf8();
    const char* reste = nullptr;
    const int code = m_api.prepare_v2(m_connexion, texte.constData(), -1, &m_instruction, &reste);
    if (code != SQLITE_OK) base.ControlerCode(code, Refus(), m_connexion);
    // What follows would be dropped without a word, with the values meant for it.
    if (InstructionSuit(m_api, m_connexion, reste)) {
        m_api.finalize(std::exchange(m_instruction, nullptr));
        throw ESqlite(SujetEtCause(Refus(), Texte(Msg::PlusieursInstructions)));
    }
    m_ecrit = !m_api.stmt_readonly(m_instruction);
}

TSqliteRequete::TSqliteRequete(TSqliteRequete&& autre) noexcept
    : m_base(autre.m_base), m_api(autre.m_api), m_sql(std::move(autre.m_sql)), m_emploi(autre.m_emploi),
      m_connexion(autre.m_connexion), m_instruction(std::exchange(autre.m_instruction, nullptr)),
      m_ecrit(autre.m_ecrit), m_ligne(std::exchange(autre.m_ligne, false))
{
}

TSqliteRequete::~TSqliteRequete()
{
    m_api.finalize(m_instruction);
}

void TSqliteRequete::Rembobiner(int nombreValeurs)
{
    m_api.reset(m_instruction);
    m_ligne = false;
    if (nombreValeurs != m_api.bind_parameter_count(m_instruction))
        throw ESqlite(SujetEtCause(Refus(), Texte(Msg::NombreValeursIncorrect)));
}

QString TSqliteRequete::Refus() const
{
    return TexteAvec(m_emploi == Emploi::Instruction ? Msg::InstructionRefusee : Msg::RequeteRefusee, m_sql);
}

void TSqliteRequete::LierNul(int rang)
{
    m_api.bind_null(m_instruction, rang);
}

void TSqliteRequete::LierEntier(int rang, qint64 valeur)
{
    m_api.bind_int64(m_instruction, rang, valeur);
}

void TSqliteRequete::LierReel(int rang, double valeur)
{
    m_api.bind_double(m_instruction, rang, valeur);
}

void TSqliteRequete::LierTexte(int rang, const QString& valeur)
{
    const QByteArray octets = valeur.toUtf8();
    const int code =
        m_api.bind_text(m_instruction, rang, octets.constData(), static_cast<int>(octets.size()), SQLITE_TRANSIENT);
    if (code != SQLITE_OK)
        throw ESqlite(SujetEtCause(Refus(), Texte(Msg::CodeErreurSqlite).replace(u'%', QString::number(code))));
}

bool TSqliteRequete::Step()
{
    if (!m_ecrit) return Avancer();

    const std::scoped_lock droit(m_base.m_ecriture);
    m_base.ControlerLot();
    if (m_connexion != m_base.m_connexion)
        throw ESqlite(SujetEtCause(Refus(), TexteAvec(Msg::BaseDisparue, Natif(m_base.m_fichier))));
    return Avancer();
}

bool TSqliteRequete::Avancer()
{
    const TAppelExclusif appel(m_api, m_connexion);
    const int code = m_api.step(m_instruction);
    m_ligne = code == SQLITE_ROW;
    if (!m_ligne && code != SQLITE_DONE)
        m_base.ControlerCode(code, m_ecrit ? TexteAvec(Msg::InstructionRefusee, m_sql) : Texte(Msg::LectureInterrompue),
                             m_connexion);
    if (m_ecrit) {
        m_modifiees = m_api.changes(m_connexion);
        m_dernierId = m_api.last_insert_rowid(m_connexion);
    }
    return m_ligne;
}

int TSqliteRequete::Column_Count() const
{
    return m_api.column_count(m_instruction);
}

QString TSqliteRequete::Column_Name(int colonne) const
{
    return QString::fromUtf8(m_api.column_name(m_instruction, colonne));
}

bool TSqliteRequete::Column_IsNull(int colonne) const
{
    return !m_ligne || m_api.column_type(m_instruction, colonne) == SQLITE_NULL;
}

qint64 TSqliteRequete::Column_Int64(int colonne) const
{
    return m_ligne ? m_api.column_int64(m_instruction, colonne) : 0;
}

double TSqliteRequete::Column_Double(int colonne) const
{
    return m_ligne ? m_api.column_double(m_instruction, colonne) : 0.0;
}

QString TSqliteRequete::Column_Str(int colonne) const
{
    const unsigned char* debut = m_ligne ? m_api.column_text(m_instruction, colonne) : nullptr;
    if (!debut || !*debut) return {};

    // Older files hold texts in the ANSI code page.
    const QByteArrayView octets(debut, m_api.column_bytes(m_instruction, colonne));
    return EstUtf8(octets) ? QString::fromUtf8(octets) : DepuisAnsi(octets);
}

void TSqliteBase::TDroitEcriture::lock()
{
    std::unique_lock verrou(m_verrou);
    if (m_titulaire != std::this_thread::get_id()) {
        const quint64 ticket = m_prochainTicket++;
        m_libere.wait(verrou, [&] { return m_ticketServi == ticket; });
        m_titulaire = std::this_thread::get_id();
    }
    ++m_profondeur;
}

void TSqliteBase::TDroitEcriture::unlock()
{
    const std::scoped_lock verrou(m_verrou);
    if (--m_profondeur > 0) return;
    m_titulaire = {};
    ++m_ticketServi;
    m_libere.notify_all();
}

bool TSqliteBase::TDroitEcriture::TenuAilleurs() const
{
    const std::scoped_lock verrou(m_verrou);
    return m_ticketServi != m_prochainTicket && m_titulaire != std::this_thread::get_id();
}

TSqliteBase::TSqliteBase(const QString& fichier, Ouverture ouverture) : m_api(ChargerSqlite()), m_fichier(fichier)
{
    if (ouverture != Ouverture::Creer && !QFileInfo(fichier).isFile())
        throw ESqlite(TexteAvec(Msg::BaseFichierIntrouvable, fichier));

    sqlite3* connexion = nullptr;
    if (const int code = m_api.open_v2(fichier.toUtf8().constData(), &connexion, DrapeauxOuverture(ouverture), nullptr);
        code != SQLITE_OK) {
        QString echec = TexteAvec(Msg::BaseOuvertureImpossible, fichier);
        if (connexion)
            echec = PourLUtilisateur(echec, QString::fromUtf8(m_api.errmsg(connexion)), code, fichier, echec);
        m_api.close_v2(connexion);
        throw ESqlite(echec);
    }
    Configurer(connexion);
    m_connexion = connexion;
}

TSqliteBase::~TSqliteBase()
{
    m_api.close_v2(m_connexion);
    for (sqlite3* ancienne : m_anciennes)
        m_api.close_v2(ancienne);
}

void TSqliteBase::Configurer(sqlite3* connexion) const
{
    m_api.extended_result_codes(connexion, 1);
    m_api.busy_timeout(connexion, AttenteVerrouMs);
    m_api.create_function_v2(connexion, "duree_reelle", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, DureeReelleSql,
                             nullptr, nullptr, nullptr);
}

void TSqliteBase::ControlerCode(int code, const QString& contexte, sqlite3* connexion) const
{
    if (code != SQLITE_OK)
        throw ESqlite(PourLUtilisateur(contexte, QString::fromUtf8(m_api.errmsg(connexion)), code, m_fichier));
}

// SQLite rolls a transaction back by itself after some errors, such as a full disk. Writes that follow
// would each be committed alone, and the batch would end up half done.
void TSqliteBase::ControlerLot() const
{
    if (m_lotsOuverts > 0 && !InTransaction()) throw ESqlite(Texte(Msg::TransactionAnnulee));
}

void TSqliteBase::ExecuterScript(const QString& sql)
{
    const std::scoped_lock droit(m_ecriture);
    ControlerLot();
    const TAppelExclusif appel(m_api, m_connexion);
    const int code = m_api.exec(m_connexion, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) ControlerCode(code, TexteAvec(Msg::InstructionRefusee, sql));
}

std::unique_ptr<TSqliteBase> TSqliteBase::OuvrirLecture(std::stop_token arret) const
{
    auto lecture = std::make_unique<TSqliteBase>(m_fichier, Ouverture::LectureSeule);
    lecture->m_arret = std::move(arret);
    const auto interrompre = [](void* base) -> int {
        return static_cast<TSqliteBase*>(base)->m_arret.stop_requested();
    };
    m_api.progress_handler(lecture->m_connexion, InstructionsEntreDeuxControles, interrompre, lecture.get());
    return lecture;
}

void TSqliteBase::CopierVers(const QString& fichier, std::stop_token arret) const
{
    QTemporaryFile copie(fichier + u".XXXXXX"_s);
    if (!copie.open()) throw ESqlite(SujetEtCause(fichier, copie.errorString()));
    const QString provisoire = copie.fileName();
    copie.close();

    OuvrirLecture(std::move(arret))->Execute(u"VACUUM INTO ?"_s, provisoire);
    copie.setAutoRemove(false);
    copie.setFileName({});

    std::error_code erreur;
    std::filesystem::rename(provisoire.toStdU16String(), fichier.toStdU16String(), erreur);
    if (erreur) {
        QFile::remove(provisoire);
        throw ESqlite(SujetEtCause(fichier, QString::fromLocal8Bit(erreur.message())));
    }
}

bool TSqliteBase::FichierDeplace() const
{
    int deplace = 0;
    return m_api.file_control(m_connexion, "main", SQLITE_FCNTL_HAS_MOVED, &deplace) == SQLITE_OK && deplace != 0;
}

QString TSqliteBase::RemettreEnPlace()
{
    if (m_lotsOuverts > 0) throw ESqlite(Texte(Msg::TransactionAnnulee));
    // Should the copy not reach the path, the connection goes on with the file that is gone, and its log, which is
    // then all that holds the latest writes, must never be folded into that file or deleted as it closes.
    ExecuterScript(u"PRAGMA wal_autocheckpoint = 0"_s);
    {
        const TAppelExclusif appel(m_api, m_connexion);
        m_api.db_config(m_connexion, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    }

    QTemporaryFile copie(m_fichier + u".XXXXXX"_s);
    if (!copie.open()) throw ESqlite(SujetEtCause(Natif(m_fichier), copie.errorString()));
    const QString provisoire = copie.fileName();
    copie.close();

    // Taken for the last batch of pages and kept until the connection works in the copy: nothing committed meanwhile
    // can miss it.
    std::unique_lock droit(m_ecriture, std::defer_lock);
    sqlite3* cible = nullptr;
    int code =
        m_api.open_v2(provisoire.toUtf8().constData(), &cible, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (sqlite3_backup* copieur = code == SQLITE_OK ? m_api.backup_init(cible, "main", m_connexion, "main") : nullptr) {
        for (;;) {
            droit.lock();
            code = m_api.backup_step(copieur, PagesParEtape);
            if (code == SQLITE_DONE) break;
            droit.unlock();
            if ((code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            else if (code != SQLITE_OK)
                break;
        }
        m_api.backup_finish(copieur);
    } else if (code == SQLITE_OK) {
        code = SQLITE_ERROR;
    }
    const QString cause = cible ? QString::fromUtf8(m_api.errmsg(cible)) : QString();
    m_api.close_v2(cible);
    const auto abandonner = [&](const QString& raison, int codeSqlite) {
        QFile::remove(provisoire);
        throw ESqlite(PourLUtilisateur(Natif(m_fichier), raison, codeSqlite, m_fichier));
    };
    if (code != SQLITE_DONE) abandonner(cause, code);

    copie.setAutoRemove(false);
    copie.setFileName({});

    // A file that stands at the path now was put there by someone: another station's database, a backup put back by
    // hand. It is kept whole under a name of its own, with the rollback journal that may hold its last transaction,
    // which would otherwise be played back into the copy; this connection, in WAL mode, never leaves one.
    const QString journal = m_fichier + u"-journal"_s;
    QString misDeCote;
    bool journalMisDeCote = false;
    const auto rendre = [&] {
        if (misDeCote.isEmpty()) return;
        std::error_code ignoree;
        std::filesystem::rename(misDeCote.toStdU16String(), m_fichier.toStdU16String(), ignoree);
        if (journalMisDeCote)
            std::filesystem::rename((misDeCote + u"-journal"_s).toStdU16String(), journal.toStdU16String(), ignoree);
    };
    if (Present(m_fichier) && FichierDeplace()) {
        misDeCote = PremierNomLibre(NomMisDeCote(m_fichier), [](const QString& essai) {
            return Present(essai) || Present(essai + u"-journal"_s) || Present(essai + u"-wal"_s);
        });
        if (QFile trouve(m_fichier); !trouve.rename(misDeCote)) {
            misDeCote.clear();
            abandonner(trouve.errorString(), SQLITE_OK);
        }
        if (QFile sonJournal(journal); Present(journal)) {
            journalMisDeCote = sonJournal.rename(misDeCote + u"-journal"_s);
            if (!journalMisDeCote) {
                rendre();
                abandonner(sonJournal.errorString(), SQLITE_OK);
            }
        }
    }
    // The log and the index beside the path are those of the file that is gone: the copy must not be read with them.
    // The connection keeps them open, and goes on with them should the copy not take its place.
    for (const QStringView suffixe : {u"-wal", u"-shm"})
        QFile::remove(m_fichier + suffixe.toString());
    std::error_code erreur;
    std::filesystem::rename(provisoire.toStdU16String(), m_fichier.toStdU16String(), erreur);
    if (erreur) {
        rendre();
        abandonner(QString::fromLocal8Bit(erreur.message()), SQLITE_OK);
    }

    sqlite3* nouvelle = nullptr;
    code = m_api.open_v2(m_fichier.toUtf8().constData(), &nouvelle, DrapeauxOuverture(Ouverture::Existante), nullptr);
    if (code != SQLITE_OK) {
        const QString echec = nouvelle ? QString::fromUtf8(m_api.errmsg(nouvelle)) : QString();
        m_api.close_v2(nouvelle);
        // The connection goes on with the file that is gone, which holds it all: the path gets back what was found.
        rendre();
        const QString sujet = TexteAvec(Msg::BaseOuvertureImpossible, m_fichier);
        throw ESqlite(PourLUtilisateur(sujet, echec, code, m_fichier, sujet));
    }
    Configurer(nouvelle);
    // The settings of the connection's own, which the file does not keep.
    QStringList reglages;
    for (const QStringView pragma : {u"synchronous", u"journal_size_limit", u"cache_size"})
        if (const std::optional<qint64> valeur = Entier(u"PRAGMA "_s + pragma.toString()))
            reglages << u"PRAGMA %1 = %2"_s.arg(pragma).arg(*valeur);
    m_anciennes.push_back(m_connexion.exchange(nouvelle));
    try {
        ExecuterScript(u"PRAGMA journal_mode = WAL; "_s + reglages.join(u"; "));
    } catch (const ESqlite& echec) {
        // The copy is in place and holds it all; the connection works in it with SQLite's own settings.
        qWarning("%s", echec.what());
    }
    return misDeCote;
}

bool TSqliteBase::EcritureOccupee() const
{
    return m_ecriture.TenuAilleurs();
}

bool TSqliteBase::InTransaction() const
{
    const TAppelExclusif appel(m_api, m_connexion);
    return m_api.get_autocommit(m_connexion) == 0;
}

void TSqliteBase::IntegrityCheck()
{
    TSqliteRequete requete = Prepare(u"PRAGMA integrity_check"_s);
    requete.Step();
    const QString rapport = requete.Column_Str(0);
    if (rapport.compare(u"ok", Qt::CaseInsensitive) != 0)
        throw ESqlite(SujetEtCause(TexteAvec(Msg::BaseEndommagee, m_fichier), rapport));
}

void TSqliteBase::Vacuum()
{
    ExecuterScript(u"VACUUM"_s);
}

TLot::TLot(TSqliteBase& base) : m_base(base), m_droit(base.m_ecriture), m_imbrique(base.m_lotsOuverts > 0)
{
    base.ExecuterScript(m_imbrique ? u"SAVEPOINT lot"_s : u"BEGIN"_s);
    ++base.m_lotsOuverts;
}

TLot::~TLot()
{
    if (!m_droit) return;
    try {
        if (m_base.InTransaction())
            m_base.ExecuterScript(m_imbrique ? u"ROLLBACK TO lot; RELEASE lot"_s : u"ROLLBACK"_s);
    } catch (const ESqlite& erreur) {
        qWarning("%s", erreur.what());
    }
    --m_base.m_lotsOuverts;
}

void TLot::Valider()
{
    if (!m_droit) return;
    m_base.ExecuterScript(m_imbrique ? u"RELEASE lot"_s : u"COMMIT"_s);
    --m_base.m_lotsOuverts;
    m_droit.unlock();
}
