/*
 * Lays out the alert choices in two rows, each control tied to its setting: the window above, the
 * script with its address below.
 */
#include "components/controls/alert_options.h"

using namespace Qt::StringLiterals;

// The prefix "Serveurs_Alertes" gives "Serveurs_Alertes1" and "Serveurs_AlertesURL", so two
// callers need different prefixes.
QLayout* CreerOptionsAlertes(const QString& prefixe, TReglageBooleen& parFenetre, TReglageBooleen& parScript,
                             TReglageTexte& adresse, const QString& script, TSourceCle cle)
{
    return EnColonne({Lier(CreerCase(prefixe + u'1', Msg::FenetreSurgissante), parFenetre),
                      EnLigne({Lier(CreerCase(prefixe + u'2', Msg::AppelUrl), parScript),
                               Lier(CreerSaisie(prefixe + u"URL"_s), adresse),
                               CreerBoutonScript(prefixe + u"PHP"_s, script, std::move(cle))})});
}
