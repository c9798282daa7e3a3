/*
 * Replaces both markers wherever they occur in the script; a text without them comes back
 * unchanged.
 */
#include "core/network/web_script.h"

#include "core/crypto/digests.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;

QString PreparerScriptWeb(QString texte, const QString& cle)
{
    return texte.replace(u"@@CLE@@"_s, HashSHA256Hex(cle)).replace(u"@@FUSEAU@@"_s, FuseauIana());
}
