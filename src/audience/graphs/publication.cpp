/*
 * Makes one audience file per day of a request, and either saves the files in a folder or posts
 * them to a web script. Both loops get their bytes from FabriquerJour, where the database is read,
 * and write or send them only after it has returned. A day is finished before the next one starts,
 * so a failure leaves the earlier days written or posted.
 */
#include "audience/graphs/publication.h"

#include "audience/statistics/selection.h"
#include "core/database/database.h"
#include "core/files/files.h"
#include "core/language/texts.h"
#include "core/network/http.h"
#include "core/text/text.h"
#include "core/time/dates.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The one step that uses the database: on a share or a site that hangs, the worker can be left behind.
QByteArray FabriquerJour(const TSqliteBase& base, const TGenerateurFichiersAudience& generateur, TDateTime jour,
                         const TOptionsCourbes& courbes, const TContexteFil& fil)
{
    fil.ControlerArret();
    // phase lives until the return, so the reading and the making of the file both happen inside
    // it.
    const auto phase = fil.EntrerPhaseBase();
    return generateur.Jour(*base.OuvrirLecture(fil.Arret()), jour, courbes, fil);
}

} // namespace

bool ContientDesReleves(TSqliteBase& base, const TInfosGraphiquesMini& demande)
{
    // One matching row is enough, hence LIMIT 1. Fin is a midnight: without FinJour, a request for
    // a single day would start and end at the same instant.
    return base
        .Entier(u"SELECT 1 FROM statistiques WHERE %1 LIMIT 1"_s.arg(ConditionSelection), demande.Debut,
                FinJour(demande.Fin), demande.Courbes.IDServeur)
        .has_value();
}

QString QuestionArchivage(const TInfosGraphiquesMini& demande)
{
    const TFormatDate format{.Heure = u"(hh:mm)"_s};
    const QString question = FormaterSansErreur(Texte(Msg::QuestionArchiverAudience), NomFormat(demande.Fichier.Format))
                                 .replace(u'$', FormaterDate(FinJour(demande.Fin), format))
                                 .replace(u'§', FormaterDate(demande.Debut, format));
    if (!demande.Courbes.IDServeur) return question;
    // The name goes in after $ and § have been replaced, so a name that holds these signs stays as
    // it is.
    return question + u"\n\n"_s + Texte(Msg::PorteeUnServeur).replace(u'%', demande.Courbes.NomServeur);
}

void ArchiverAudience(const TSqliteBase& base, const TInfosGraphiquesMini& demande, const QString& dossier,
                      const TContexteFil& fil, const std::function<void(int)>& avancer)
{
    const TGenerateurFichiersAudience generateur(demande.Fichier);
    for (int rang = 0; rang < demande.NombreDeJours(); ++rang) {
        const TDateTime jour = demande.Jour(rang);
        EcrireFichier(QDir(dossier).filePath(demande.Fichier.NomFichier(jour)),
                      FabriquerJour(base, generateur, jour, demande.Courbes, fil));
        avancer(rang + 1);
    }
}

bool PublierAudience(const TSqliteBase& base, const TInfosGraphiquesMini& demande, const QString& adresse,
                     const QString& cle, const TContexteFil& fil)
{
    const TGenerateurFichiersAudience generateur(demande.Fichier);
    const TIDHttp http({.DelaiLecture = 5s, .DureeMax = 30s, .RedirectionsMax = 1}, fil.Arret());
    for (int rang = 0; rang < demande.NombreDeJours(); ++rang) {
        const TDateTime jour = demande.Jour(rang);
        TFormulaire formulaire;
        formulaire.AjouterChamp(u"key"_s, cle);
        formulaire.AjouterFichier(u"archive"_s, demande.Fichier.NomFichier(jour),
                                  FabriquerJour(base, generateur, jour, demande.Courbes, fil),
                                  u"application/octet-stream"_s);
        // The whole reply has to be ok, in upper or lower case: "OK" passes, a page that merely
        // contains the word does not.
        if (!EgalSansCasse(Rogner(http.PosterTexte(adresse, formulaire)), u"ok")) return false;
    }
    return true;
}
