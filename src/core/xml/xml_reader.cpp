/*
 * Builds the element tree from text in one forward pass. DepuisTexte cuts the input into texts and
 * tags, and LireBalise opens or closes elements on a stack whose top receives whatever comes next.
 * The stack only borrows its pointers; the tree owns the elements. Entities are decoded once the
 * markup has been cut, so a decoded "<" is never taken for a tag.
 */
#include "core/xml/xml.h"

#include "core/text/text.h"

namespace {

/// "&pos;" is a misspelling that peers send. Other entities and numeric references stay as they are.
QString Desechapper(QStringView texte)
{
    // "&amp;" must come last: "&amp;lt;" then gives the text "&lt;", whereas decoding it first
    // would go on to give "<".
    constexpr std::pair<QStringView, QStringView> entites[] = {{u"&pos;", u"'"}, {u"&quot;", u"\""}, {u"&apos;", u"'"},
                                                               {u"&gt;", u">"},  {u"&lt;", u"<"},    {u"&amp;", u"&"}};
    QString resultat = texte.toString();
    if (!texte.contains(u'&')) return resultat;
    for (const auto& [entite, caractere] : entites)
        resultat = RemplacerTout(entite, caractere, resultat);
    return resultat;
}

/// Takes the text up to the mark, or all of it, and drops the mark.
QStringView PrendreJusquA(QStringView& texte, QChar marque)
{
    const qsizetype position = texte.indexOf(marque);
    if (position < 0) return std::exchange(texte, {});
    return std::exchange(texte, texte.sliced(position + 1)).first(position);
}

void LireAttributs(QStringView texte, TGmXmlNode& element)
{
    // Each turn uses up at least one "=", so the loop ends. One inside a quoted value goes with
    // that value and starts no new attribute.
    while (texte.contains(u'=')) {
        const QStringView nom = PrendreJusquA(texte, u'=');
        texte = VueRognee(texte);
        if (texte.isEmpty()) return;

        const bool citee = texte.front() == u'"' || texte.front() == u'\'';
        // A quoted value ends at the same kind of quote, so "it's" keeps its apostrophe; a bare
        // one ends at a space. Without an end mark, the rest of the tag is the value.
        const QChar fin = citee ? texte.front() : QChar(u' ');
        if (citee) texte = texte.sliced(1);
        element.AddAttribute(nom, Desechapper(PrendreJusquA(texte, fin)));
    }
}

TGmXmlNode* OuvrirElement(QStringView balise, TGmXmlNode& parent)
{
    balise = VueRognee(balise);
    // Without "=" there are no attributes, and the whole trimmed tag is the name.
    if (!balise.contains(u'=')) return parent.AddLeaf(balise.toString());
    TGmXmlNode* element = parent.AddLeaf(PrendreJusquA(balise, u' ').toString());
    LireAttributs(balise, *element);
    return element;
}

/// `balise` is what stands between the angle brackets; the first of `ouverts` is the document itself.
void LireBalise(QStringView balise, std::vector<TGmXmlNode*>& ouverts)
{
    if (balise.isEmpty() || balise.front() == u'?' || balise.front() == u'!') return;
    if (balise.front() == u'/') {
        // The document stays at the bottom, so a stray end tag cannot empty the stack and back()
        // is valid for the next tag.
        if (ouverts.size() > 1) ouverts.pop_back();
    } else if (balise.back() == u'/') {
        // Not pushed, as an element that closes itself can hold nothing.
        OuvrirElement(balise.chopped(1), *ouverts.back());
    } else {
        ouverts.push_back(OuvrirElement(balise, *ouverts.back()));
    }
}

} // namespace

TGmXML TGmXML::DepuisTexte(QStringView texte)
{
    TGmXML xml;
    std::vector ouverts{&xml.m_document};
    while (texte.size() > 1) {
        if (texte.front() != u'<') {
            const qsizetype chevron = texte.indexOf(u'<');
            const qsizetype longueur = chevron < 0 ? texte.size() - 1 : chevron;
            // Each text replaces the one before: in "<a>x<b/>y</a>", the value of a ends as "y".
            ouverts.back()->SetValue(Desechapper(texte.first(longueur)));
            texte = texte.sliced(longueur);
            continue;
        }
        // A comment runs to "-->", so tags and ">" signs inside it are passed over.
        const bool commentaire = texte.startsWith(u"<!--");
        const qsizetype fin = commentaire ? texte.indexOf(u"-->") : texte.indexOf(u'>');
        if (fin < 0) break;
        // For "<a>", `fin` is 2 and the slice is "a"; the next round starts after the bracket.
        if (!commentaire) LireBalise(texte.sliced(1, fin - 1), ouverts);
        texte = texte.sliced(fin + (commentaire ? 3 : 1));
    }
    return xml;
}
