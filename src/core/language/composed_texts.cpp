#include "core/language/texts.h"

#include "core/product.h"

using namespace Qt::StringLiterals;

namespace {

QString QuestionSuppression(Msg consequence)
{
    return Texte(consequence) + u"\n\n"_s + Texte(Msg::QuestionSupprimerSelectionPlaylist);
}

} // namespace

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
    return Texte(Msg::Etat) + u" :"_s;
}

QString TexteServeur()
{
    return Texte(Msg::Serveur) + u" :"_s;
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
