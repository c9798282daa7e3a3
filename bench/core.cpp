/*
 * Checks that the text and XML functions take time in proportion to their input, even when it is
 * repetitive or malformed. Each case names a pattern, which is repeated up to a size and handed to
 * one function. The time for the full size is then held against the time for an eighth of it.
 */
#include "frame/bench.h"

#include "core/text/encoding.h"
#include "core/text/html.h"
#include "core/text/text.h"
#include "core/text/url.h"
#include "core/xml/xml.h"

using namespace Qt::StringLiterals;

namespace {

struct TCas
{
    QString Nom;
    /// Repeated up to the size, between the two that follow.
    QString Motif;
    // Whatever the function returns is dropped; only its time counts.
    std::function<void(const QString&)> Traiter;
    QString Avant;
    QString Apres;
};

void LireXml(const QString& texte)
{
    // None of the patterns contains this name, so the search cannot end early on a match.
    ChercherNoeud(TGmXML::DepuisTexte(texte).Racine(), u"absent");
}

void MesurerTextes(TBanc& banc)
{
    const TCas cas[] = {
        {u"RemplacerTout, every character"_s, u"a"_s, [](const QString& t) { RemplacerTout(u"a", u"bb", t); }},
        {u"CapitaliserMots"_s, u"a "_s, CapitaliserMots},
        {u"DecouperTexte"_s, u"a;"_s, [](const QString& t) { DecouperTexte(t, u';'); }},
        {u"RetirerBalises, unclosed tags"_s, u"<"_s, RetirerBalises, {}, u">"_s},
        {u"RetirerBalises, spaces"_s, u" "_s, RetirerBalises},
        {u"ExtraireTextesEntreBalises"_s, u"<b>a"_s, ExtraireTextesEntreBalises},
        {u"DecoderEntitesHTML"_s, u"&eacute;&#65;&amp;&#&"_s, DecoderEntitesHTML},
        {u"DecoderOctets, ANSI"_s, u"é€"_s, [](const QString& t) { DecoderOctets(VersAnsi(t)); }},
        {u"EncoderURL"_s, u"é "_s, [](const QString& t) { EncoderURL(t); }},
        {u"URLValide"_s, u"a@:"_s, [](const QString& t) { URLValide(t); }, u"http://"_s},
        {u"FormaterSansErreur"_s, u"%0:s et "_s, [](const QString& t) { FormaterSansErreur(t, u"a"_s); }},
        {u"XML, a status page"_s, u"<source id=\"1\"><song>A &amp; B</song></source>"_s, LireXml, u"<stats>"_s},
        {u"XML, endless nesting"_s, u"<a>"_s, LireXml},
        {u"XML, endless attributes"_s, u" a=1"_s, LireXml, u"<a"_s, u">"_s},
        {u"XML, entities"_s, u"&amp;&pos;"_s, LireXml, u"<a>"_s, u"</a>"_s},
        {u"XML, unclosed comments"_s, u"<!--"_s, LireXml},
    };
    const int octets = Selon(1 << 20, 1 << 14);
    for (const TCas& essai : cas) {
        banc.Lineaire(u"%1, %2"_s.arg(essai.Nom, Selon(u"1 MB"_s, u"16 KB"_s)), octets, [&](int taille) {
            // The size counts UTF-16 units, not bytes, and leaves out `Avant` and `Apres`: for the
            // two characters of `a;`, 16,384 gives 8,192 repeats. The text is built before the
            // clock starts.
            const QString texte = essai.Avant + essai.Motif.repeated(taille / essai.Motif.size()) + essai.Apres;
            return Chronometrer([&] { essai.Traiter(texte); }, 9);
        });
    }
}

const TSujetBanc Sujet("core", MesurerTextes);

} // namespace
