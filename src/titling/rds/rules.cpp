/*
 * Cleans titles, splits typed commands and reads announcement files, all without keeping any
 * state. LigneDeTitrage adds the "=" itself, so it takes commands as CommandesTitrage leaves them,
 * without one at the end.
 */
#include "titling/rds/rules.h"

#include "core/files/files.h"
#include "core/text/text.h"

using namespace Qt::StringLiterals;

namespace {

// Matched with SansAccent by index, so both must change together.
constexpr QStringView Accentuees = u"ÀÁÂÃÄÅàáâãäåÒÓÔÕÖØòóôõöøÈÉÊËèéêëÇçÌÍÎÏìíîïÙÚÛÜùúûüÿÑñ€";
constexpr QStringView SansAccent = u"aaaaaaaaaaaaooooooooooooeeeeeeeecciiiiiiiiuuuuuuuuynnE";
static_assert(Accentuees.size() == SansAccent.size());

constexpr qsizetype LongueurMax = 64;

} // namespace

QString NettoyerTitre(QString texte, const TNettoyageRDS& options)
{
    // Accents go before the filter below, which would turn them into "_": "Été" becomes "ete",
    // then "ETE".
    if (options.SansAccents)
        for (QChar& caractere : texte)
            if (const qsizetype rang = Accentuees.indexOf(caractere); rang >= 0) caractere = SansAccent[rang];
    // Two letters replace one here, which the table cannot do.
    texte.replace(u'œ', u"oe"_s);
    if (options.Majuscules) texte = Majuscules(texte);
    if (options.Nettoyer)
        std::ranges::replace_if(
            texte, [](QChar c) { return c < u' ' || c > u'z'; }, QChar(u'_'));
    // Repeated because one pass only halves a run: "____" becomes "__", then "_".
    while (texte.contains(u"__"))
        texte.replace(u"__"_s, u"_"_s);
    texte = Rogner(texte);
    // Trimmed again, as the cut may fall just after a blank.
    return options.Tronquer ? Rogner(texte.left(LongueurMax)) : texte;
}

QStringList LignesDeCommande(const QString& texte)
{
    QStringList lignes;
    for (const QString& ligne : texte.split(u'\n'))
        if (!VueRognee(ligne).isEmpty()) lignes << Rogner(ligne);
    return lignes;
}

QStringList CommandesTitrage(const QString& texte)
{
    QStringList commandes = LignesDeCommande(texte);
    for (QString& commande : commandes)
        if (commande.endsWith(u'=')) commande = Rogner(commande.chopped(1));
    // A line that held only "=" is empty by now.
    commandes.removeAll(QString());
    return commandes;
}

QString LigneDeTitrage(const QString& commande, const QString& texte)
{
    return commande + u'=' + SansCaracteresDeControle(texte);
}

TAnnonceRDS LireAnnonce(const QString& contenu)
{
    TAnnonceRDS annonce;
    // CR becomes LF, so either line end works; the empty lines this makes hold no "=" and are
    // skipped.
    for (const QString& ligne : QString(contenu).replace(u'\r', u'\n').split(u'\n')) {
        if (!ligne.contains(u'=')) continue;
        const QString cle = Minuscules(Rogner(ligne.section(u'=', 0, 0)));
        // Takes everything after the first "=": "information=A=B" gives "A=B".
        const QString valeur = Rogner(ligne.section(u'=', 1));
        if (cle == u"information") annonce.Texte = valeur;
        if (cle == u"prioritaire")
            annonce.Importante = valeur == u"1" || valeur == u"-1" || EgalSansCasse(valeur, u"true");
    }
    return annonce;
}

void CreerFichierAnnonce(const QString& fichier)
{
    EcrireFichier(fichier, "[diffusion]\r\ninformation=\r\nprioritaire=0\r\n");
}
