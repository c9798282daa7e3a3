#include "core/language/texts.h"

#include "core/language/punctuation.h"
#include "core/product.h"
#include "core/text/text.h"

using namespace Qt::StringLiterals;

namespace {

QString QuestionSuppression(Msg consequence)
{
    return Texte(consequence) + u"\n\n"_s + Texte(Msg::QuestionSupprimerSelectionPlaylist);
}

} // namespace

QString SuiviDeDeuxPoints(const QString& texte)
{
    return texte.trimmed() + (Texte(Msg::Langue).endsWith(u" :") ? u" :"_s : u":"_s);
}

QString SujetEtCause(const QString& sujet, const QString& cause)
{
    return FormaterSansErreur(Texte(Msg::SujetEtCause), sujet, cause);
}

QString TexteAucun()
{
    return u"(%1)"_s.arg(Texte(Msg::Aucun));
}

QString TexteErreurEncadre()
{
    return u"-- %1 --"_s.arg(Texte(Msg::Erreur));
}

QString TexteEtat()
{
    return SuiviDeDeuxPoints(Texte(Msg::Etat));
}

QString TexteServeur()
{
    return SuiviDeDeuxPoints(Texte(Msg::Serveur));
}

QString ModeleAudienceDu()
{
    return Texte(Msg::AudienceDu) + u" %"_s + Texte(Msg::FormatDateLong) + u'%';
}

QString TexteGenerePar()
{
    return Texte(Msg::GenerePar) + u' ' + Produit::Nom;
}

QString QuestionSuppressionParTitre()
{
    return QuestionSuppression(Msg::InfoSuppressionParTitre);
}

QString QuestionSuppressionParArtiste()
{
    return QuestionSuppression(Msg::InfoSuppressionParArtiste);
}

QString TexteAutopromotion()
{
    return u"* %1 *"_s.arg(Texte(Msg::Autopromotion));
}
