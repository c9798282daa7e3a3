/*
 * Prepares report cells: outside text loses its formula meaning, and a heading its line break.
 */
#include "library/reports/csv.h"

#include "core/language/texts.h"

QString SansFormule(const QString& texte)
{
    return !texte.isEmpty() && QStringView{u"=+-@"}.contains(texte.front()) ? u'\'' + texte : texte;
}

QString TitreNombreDiffusions()
{
    return Texte(Msg::NombreDeDiffusions).replace(u'|', u' ');
}
