/*
 * Builds the texts of one language from a lookup function and the built-in French tables.
 * ConstruireCatalogue asks for each key, falls back to French for a blank answer, turns most bars
 * into line breaks and leaves the placeholders with fixed values to Preparer. ClesFrancaises lists
 * the same tables as they stand, with bars and placeholders untouched.
 */
#include "core/language/catalog.h"

#include "core/product.h"
#include "core/text/text.h"

#include <span>

using namespace Qt::StringLiterals;

namespace {

struct TTexteIntegre
{
    QStringView Cle;
    Msg Message;
    QStringView Francais;
};

struct TCodeIntegre
{
    QStringView Cle;
    // The same in every language; only the label is translated.
    QStringView Code;
    QStringView Francais;
};

#include "core/language/french_texts.inc"

QString LireTraduction(const TLectureCle& lire, QStringView cle, QStringView francais)
{
    // An answer of nothing but spaces counts as missing.
    const QString texte = lire(cle.toString()).trimmed();
    return texte.isEmpty() ? francais.toString() : texte;
}

QList<TGenre> LireCodes(const TLectureCle& lire, std::span<const TCodeIntegre> table)
{
    QList<TGenre> codes;
    for (const TCodeIntegre& entree : table)
        codes.append({entree.Code.toString(), LireTraduction(lire, entree.Cle, entree.Francais)});
    return codes;
}

/// In these texts "|" separates cells or frames a date.
bool GardeSesBarres(Msg message)
{
    return message == Msg::DureeApproximative || message == Msg::NombreDeDiffusions ||
           message == Msg::ModelePlanningGenere;
}

/// A build without a download page drops the line that would name it.
void InsererAdresseTelechargement(QString& texte)
{
    if (!Produit::AdresseTelechargement.isEmpty()) {
        texte.replace(u'%', Produit::AdresseTelechargement);
        return;
    }
    QStringList lignes = texte.split(u'\n');
    // The whole line goes, so line breaks must already have replaced the bars.
    lignes.removeIf([](const QString& ligne) { return ligne.contains(u'%'); });
    texte = lignes.join(u'\n');
}

/// Fills the placeholders whose value is the same wherever the text is shown.
void Preparer(QHash<Msg, QString>& textes)
{
    InsererAdresseTelechargement(textes[Msg::BasePlusRecente]);
    textes[Msg::FichierImportInvalide].replace(u'%', Produit::Nom);

    // Taken from the catalogue itself, so the messages below quote this text just as it was
    // translated.
    const QString parametres = textes.value(Msg::OngletParametres);
    textes[Msg::InfoAlternanceNom].replace(u'$', parametres);
    textes[Msg::CompleterIdentiteRadio].replace(u'%', parametres);

    const auto formater = [&textes](Msg message, const auto&... arguments) {
        textes.insert(message, FormaterSansErreur(textes.value(message), arguments...));
    };
    formater(Msg::ConseilAuteurCompositeur, textes.value(Msg::ColonneAuteur), textes.value(Msg::ColonneCompositeur));
    formater(Msg::ConseilReferencesDisque, textes.value(Msg::ColonneIsrc), textes.value(Msg::ColonneReference),
             textes.value(Msg::ColonneCodeBarre));
    formater(Msg::ModelePlanningGenere, textes.value(Msg::FormatDateLong), u"hh:mm:ss"_s);
    // Bars become percent signs only after formatting, which therefore never meets them as percent
    // signs. GardeSesBarres has kept them from becoming line breaks before.
    textes[Msg::ModelePlanningGenere].replace(u'|', u'%');
}

} // namespace

TCatalogue ConstruireCatalogue(const TLectureCle& lire)
{
    TCatalogue catalogue{.Genres = LireCodes(lire, TableGenres), .Supports = LireCodes(lire, TableSupports)};
    for (const TTexteIntegre& entree : TraductionFrancaise) {
        QString texte = LireTraduction(lire, entree.Cle, entree.Francais);
        if (!GardeSesBarres(entree.Message)) texte.replace(u'|', u'\n');
        catalogue.MessagesTraduits.insert(entree.Message, texte);
    }
    // Comes last, since some texts quote others, which must all be present by then.
    Preparer(catalogue.MessagesTraduits);
    return catalogue;
}

QList<std::pair<QString, QString>> ClesFrancaises()
{
    QList<std::pair<QString, QString>> cles;
    // Generic because the tables have two entry types, of which only Cle and Francais are needed.
    const auto ajouter = [&cles](const auto& table) {
        for (const auto& entree : table)
            cles.emplaceBack(entree.Cle.toString(), entree.Francais.toString());
    };
    ajouter(TraductionFrancaise);
    ajouter(TableGenres);
    ajouter(TableSupports);
    return cles;
}
