/*
 * Builds file names from free text and date patterns, dropping the characters that a file name
 * cannot hold.
 */
#include "core/files/file_names.h"

#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/date_pattern.h"

QString RetirerCaracteresInterdits(QString texte, CaracteresRetires retires)
{
    const QStringView interdits = retires == CaracteresRetires::Tous ? QStringView(uR"(\/:*?"><|)") : u"\\";
    texte.removeIf([interdits](QChar caractere) { return interdits.contains(caractere); });
    return texte;
}

QString NettoyerNomFichier(const QString& texte)
{
    QString nom = RetirerCaracteresInterdits(texte);
    nom.removeIf([](QChar caractere) { return caractere < u' '; });
    return Rogner(nom);
}

QString NomFichierDate(const QString& modele, TDateTime date, const QString& extension, CaracteresRetires retires)
{
    QStringList morceaux = modele.split(u'\\');
    // Splitting at backslashes leaves the patterns at odd positions. The bound skips an unclosed
    // one: "a\YYYY" gives two pieces, and "YYYY" stays as text.
    for (qsizetype i = 1; i + 1 < morceaux.size(); i += 2)
        morceaux[i] = FormaterSelonModele(date, morceaux[i]);

    QString nom = morceaux.join(QStringView());
    if (!extension.isEmpty() && !extension.startsWith(u'.')) nom += u'.';
    return Rogner(RetirerCaracteresInterdits(nom + Minuscules(extension), retires));
}

QString ModeleNomParDefaut(const QString& nom)
{
    // A slash would be removed later as forbidden, running day, month and year together.
    return nom + u' ' + u'\\' + Texte(Msg::FormatDateCourt).replace(u'/', u'-') + u'\\';
}
