/*
 * Writes the element tree as indented UTF-8 lines and escapes text for XML. VersOctets walks the
 * tree with its own stack instead of recursion, so depth costs heap memory and not call stack.
 * Values and attribute values pass through EchapperXml, while names are written as they are.
 */
#include "core/xml/escaping.h"
#include "core/xml/xml.h"

using namespace Qt::StringLiterals;

namespace {

bool EstPermis(QStringView texte, qsizetype i)
{
    const QChar caractere = texte[i];
    // Characters beyond U+FFFF take two units, and each half is kept only beside its partner. A
    // lone half is dropped.
    if (caractere.isHighSurrogate()) return i + 1 < texte.size() && texte[i + 1].isLowSurrogate();
    if (caractere.isLowSurrogate()) return i > 0 && texte[i - 1].isHighSurrogate();
    // Of the control characters below the space, XML 1.0 allows only these three; U+FFFE and
    // U+FFFF are excluded too.
    return caractere < u' ' ? QStringView(u"\t\n\r").contains(caractere) : caractere.unicode() < 0xFFFE;
}

QString BaliseOuvrante(const TGmXmlNode& element)
{
    QString balise = u'<' + element.Name();
    for (const TGmXmlNodeAttribute& attribut : element.Attributes())
        balise += u' ' + attribut.Name + u"=\""_s + EchapperXml(attribut.Value) + u'"';
    return balise + u'>';
}

QString BaliseFermante(const TGmXmlNode& element)
{
    return u"</"_s + element.Name() + u'>';
}

} // namespace

QString EchapperXml(QStringView texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        switch (texte[i].unicode()) {
        case u'&': resultat += "&amp;"_L1; break;
        case u'<': resultat += "&lt;"_L1; break;
        case u'>': resultat += "&gt;"_L1; break;
        case u'\'': resultat += "&apos;"_L1; break;
        case u'"': resultat += "&quot;"_L1; break;
        default:
            if (EstPermis(texte, i)) resultat += texte[i];
        }
    }
    return resultat;
}

QByteArray TGmXML::VersOctets() const
{
    struct TNiveau
    {
        const TGmXmlNode* Element;
        // How many children are already written, which is also the index of the next one.
        int Ecrits = 0;
    };
    std::vector<TNiveau> ouverts{{&m_document}};
    QByteArray octets;
    const auto ecrireLigne = [&](const QString& ligne) {
        // Two spaces per open level; the document itself counts for none, so top-level elements
        // start at the margin.
        octets.append(2 * (std::ssize(ouverts) - 1), ' ').append(ligne.toUtf8()).append("\r\n");
    };

    ecrireLigne(uR"(<?xml version="1.0" encoding="UTF-8"?>)"_s);
    while (!ouverts.empty()) {
        const TGmXmlNode* parent = ouverts.back().Element;
        // The count moves on before anything is pushed, since push_back may relocate the levels.
        const TGmXmlNode* element = EnfantParIndex(parent, ouverts.back().Ecrits++);
        if (!element) {
            // Popped before writing, so that the end tag lines up with its start tag. When the
            // document itself is popped, there is no tag to write and the loop ends.
            ouverts.pop_back();
            if (!ouverts.empty()) ecrireLigne(BaliseFermante(*parent));
        } else if (element->Children().empty()) {
            // A leaf takes one line, with no added space around its value: a leaf a holding 1
            // gives "<a>1</a>".
            ecrireLigne(BaliseOuvrante(*element) + EchapperXml(element->Value()) + BaliseFermante(*element));
        } else {
            ecrireLigne(BaliseOuvrante(*element));
            ouverts.push_back({element});
        }
    }
    return octets;
}
