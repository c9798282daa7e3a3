/*
 * Checks both directions of TGmXML: building a tree and writing it as exact bytes, then parsing
 * damaged text into a tree that the search functions can still walk.
 */
#include "core/xml/xml.h"
#include "support/support.h"

using namespace Qt::StringLiterals;

TEST(Xml, WritesAWellFormedDocumentWhateverTheValues)
{
    TGmXML xml;
    TGmXmlNode* titre = AjouterFeuille(xml.OuvrirRacine(u"onair"_s), u"song"_s);
    titre->AddAttribute(u"by", u" R&B <\"live\">\x01 ");
    // The vertical tab, U+FFFF and the lone surrogate must vanish, while the valid pair that forms
    // the note stays whole.
    AjouterFeuille(titre, u"title"_s, u"L'été\x0B\xFFFF <🎵>"_s + QChar(0xD800));
    AjouterFeuille(titre, u"length"_s, 0);
    AjouterFeuille(titre, u"album"_s);

    EXPECT_EQ(xml.VersOctets(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<onair>\r\n"
                                "  <song by=\"R&amp;B &lt;live&gt;\">\r\n"
                                "    <title>L&apos;été &lt;🎵&gt;</title>\r\n"
                                "    <length>0</length>\r\n"
                                "    <album></album>\r\n"
                                "  </song>\r\n"
                                "</onair>\r\n"_ba);
}

TEST(Xml, ReadsWhatItCanOfASloppyPage)
{
    const TGmXML xml = TGmXML::DepuisTexte(u"<?xml version='1.0'?></x><!-- <c> --><r><a x='1 2' y=2 z=/>"
                                           "<b><Mount>It&pos;s &amp;lt; &#65; & co</wrong></b><mount>2</mount><lost");
    ASSERT_EQ(NombreEnfants(xml.Racine()), 3);
    // An unquoted value is accepted, but z, which has no value, is left out.
    EXPECT_THAT(EnfantParIndex(xml.Racine(), 0)->Attributes(),
                testing::ElementsAre(TGmXmlNodeAttribute{u"x"_s, u"1 2"_s}, TGmXmlNodeAttribute{u"y"_s, u"2"_s}));
    // The search goes below direct children and ignores case, so it meets the nested Mount first.
    // Entities are decoded once: &amp;lt; becomes &lt; and goes no further.
    EXPECT_EQ(ValeurNoeud(ChercherNoeud(xml.Racine(), u"mount")), u"It's &lt; &#65; & co"_s);
    EXPECT_EQ(ValeurNoeud(EnfantParNom(xml.Racine(), u"MOUNT")), u"2"_s);
    // The root has three children, so index 3 finds none and both outer calls must cope with that.
    EXPECT_EQ(ValeurNoeud(EnfantParNom(EnfantParIndex(xml.Racine(), 3), u"a")), QString());
}

TEST(Xml, DeepNestingDoesNotOverflowTheStack)
{
    // One call per level, in parsing, searching or freeing the tree, could exhaust the stack here.
    const TGmXML xml = TGmXML::DepuisTexte(u"<a>"_s.repeated(300'000) + u"<b>deep</b>"_s);
    EXPECT_EQ(ValeurNoeud(ChercherNoeud(xml.Racine(), u"b")), u"deep"_s);
}
