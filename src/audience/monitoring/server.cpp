#include "audience/monitoring/server.h"

#include "core/crypto/scrambling.h"
#include "core/database/configuration.h"
#include "core/language/texts.h"
#include "core/text/text.h"

using namespace Qt::StringLiterals;

QString NomServeur(const TServeur& serveur)
{
    const QString pseudo = Rogner(serveur.Pseudo);
    return pseudo.isEmpty() ? serveur.IPPort : pseudo;
}

QString TexteIncident(EtatServeurSuivi etat)
{
    if (etat == EtatServeurSuivi::Coupe) return Texte(Msg::Coupe);
    return Texte(etat == EtatServeurSuivi::Illisible ? Msg::Illisible : Msg::Inaccessible);
}

TServeurs TMagasinServeursSuivis::Lire()
{
    TServeurs serveurs;
    auto lignes = m_base.Prepare(u"SELECT pseudo, adresse, login, passe, montage, actif, id, type FROM serveurs "
                                 "ORDER BY id"_s);
    while (lignes.Step()) {
        serveurs.push_back({.Pseudo = lignes.Column_Str(0),
                            .IPPort = lignes.Column_Str(1),
                            .Login = lignes.Column_Str(2),
                            .Passe = DebrouillerMotDePasse(lignes.Column_Str(3)),
                            .Montage = lignes.Column_Str(4),
                            .Actif = lignes.Column_Bool(5),
                            .IDBase = lignes.Column_Int(6),
                            .Typ = static_cast<TypeServeurSuivi>(std::clamp(lignes.Column_Int(7), 0, 3))});
    }
    return serveurs;
}

void TMagasinServeursSuivis::Modifier(const TServeur& serveur)
{
    m_base.Execute(u"UPDATE serveurs SET pseudo = ?, adresse = ?, type = ?, login = ?, passe = ?, montage = ?, "
                   "actif = ? WHERE id = ?"_s,
                   serveur.Pseudo, serveur.IPPort, serveur.Typ, serveur.Login, BrouillerMotDePasse(serveur.Passe),
                   serveur.Montage, serveur.Actif, serveur.IDBase);
}

void TMagasinServeursSuivis::Inserer(TServeur& serveur)
{
    // An id is never given twice, or a new server would inherit the statistics of a deleted one.
    serveur.IDBase = AvancerIndexServeurs(m_base);
    m_base.Execute(u"INSERT INTO serveurs (id, pseudo, adresse, type, login, passe, montage) "
                   "VALUES (?, '', '', 0, '', '', '')"_s,
                   serveur.IDBase);
    Modifier(serveur);
}
