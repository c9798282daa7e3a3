#include "core/database/sqlite_api.h"

#include "core/database/database.h"
#include "platform/sqlite_library.h"

#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {

struct TChargement
{
    TApiSqlite Api;
    QString Echec;
};

TChargement Charger()
{
    const QString chemin = FichierBibliothequeSqlite();
    const QFileInfo fichier(chemin);
    if (fichier.isAbsolute() && !fichier.isFile())
        return {{}, u"Le fichier %1 est introuvable. Réinstallez Tarvolen."_s.arg(chemin)};

    QLibrary bibliotheque(chemin);
    if (!bibliotheque.load())
        return {{}, u"Chargement de %1 impossible : %2"_s.arg(chemin, bibliotheque.errorString())};

    TChargement chargement;
    const auto resoudre = [&]<class Fonction>(Fonction& fonction, const char* nom) {
        fonction = reinterpret_cast<Fonction>(bibliotheque.resolve(nom));
        if (!fonction && chargement.Echec.isEmpty())
            chargement.Echec = u"%1 ne fournit pas la fonction %2 : fichier incomplet ou trop ancien."_s.arg(
                fichier.fileName(), QLatin1StringView(nom));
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
    if (!chargement.Echec.isEmpty()) throw ESqlite(chargement.Echec);
    return chargement.Api;
}
