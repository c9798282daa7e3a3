#include "library/reports/csv.h"

#include "core/language/texts.h"
#include "core/text/encoding.h"

using namespace Qt::StringLiterals;

QByteArray LigneCsv(const QStringList& champs)
{
    QString ligne;
    for (QString champ : champs) {
        if (!ligne.isEmpty()) ligne += u';';
        ligne.append(u'"').append(champ.replace(u'"', "\"\""_L1)).append(u'"');
    }
    return VersAnsi(ligne);
}

QString SansFormule(const QString& texte)
{
    return !texte.isEmpty() && QStringView{u"=+-@"}.contains(texte.front()) ? u'\'' + texte : texte;
}

QString TitreNombreDiffusions()
{
    return Texte(Msg::NombreDeDiffusions).replace(u'|', u' ');
}
