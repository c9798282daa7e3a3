#include "core/text/csv.h"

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
