/*
 * Loads the SQLite library once per process and hands out its table of function pointers. Charger
 * returns either a filled table or a message to be worded later; ChargerSqlite keeps that result
 * and turns a failure into ESqlite at each call.
 */
#include "core/database/sqlite_api.h"

#include "core/database/database.h"
#include "core/language/punctuation.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "platform/sqlite_library.h"

#include <QFileInfo>
#include <QLibrary>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct TChargement
{
    TApiSqlite Api;
    /// Worded when it is raised, in the language of the moment: the first attempt may come before any is loaded.
    std::function<QString()> Echec;
};

TChargement Charger()
{
    const QString chemin = FichierBibliothequeSqlite();
    const QFileInfo fichier(chemin);
    // A bare name is left to the system's library search; only an absolute path is checked
    // beforehand.
    if (fichier.isAbsolute() && !fichier.isFile())
        return {{}, [chemin] { return Texte(Msg::SqliteIntrouvable).replace(u'%', chemin); }};

    // Leaving the scope does not unload the library, since QLibrary does so only on unload(); the
    // resolved pointers stay valid.
    QLibrary bibliotheque(chemin);
    if (!bibliotheque.load())
        return {{}, [chemin, cause = bibliotheque.errorString()] {
                    return SujetEtCause(Texte(Msg::SqliteNonCharge).replace(u'%', chemin), cause);
                }};

    TChargement chargement;
    const auto resoudre = [&]<class Fonction>(Fonction& fonction, const char* nom) {
        fonction = reinterpret_cast<Fonction>(bibliotheque.resolve(nom));
        // The first missing function is the one named in the message.
        if (!fonction && !chargement.Echec)
            chargement.Echec = [livree = fichier.fileName(), manquante = QString::fromLatin1(nom)] {
                return FormaterSansErreur(Texte(Msg::SqliteIncomplet), livree, manquante);
            };
    };
#define TARVOLEN_RESOUDRE(nom) resoudre(chargement.Api.nom, "sqlite3_" #nom);
    TARVOLEN_FONCTIONS_SQLITE(TARVOLEN_RESOUDRE)
#undef TARVOLEN_RESOUDRE
    return chargement;
}

} // namespace

const TApiSqlite& ChargerSqlite()
{
    static const TChargement chargement = Charger();
    if (chargement.Echec) throw ESqlite(chargement.Echec());
    return chargement.Api;
}
