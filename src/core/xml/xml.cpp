/*
 * Holds the element tree's upkeep and its look-ups. Each node owns its children through
 * unique_ptr, and the pointers handed out are only borrowed. The free functions take null, so a
 * failed look-up can feed the next one and ends in an empty value, zero or null.
 */
#include "core/xml/xml.h"

#include "core/text/text.h"

#include <algorithm>

// A peer decides how deep a document is, so nothing here recurses.

TGmXmlNode::~TGmXmlNode()
{
    // Takes over the grandchildren before each child dies, so a deep tree is released in a flat
    // loop and cannot exhaust the stack.
    while (!m_enfants.empty()) {
        const std::unique_ptr<TGmXmlNode> enfant = std::move(m_enfants.back());
        m_enfants.pop_back();
        std::ranges::move(enfant->m_enfants, std::back_inserter(m_enfants));
        // The move leaves null pointers behind, which the child's own destructor would otherwise
        // follow.
        enfant->m_enfants.clear();
    }
}

void TGmXmlNode::AddAttribute(QStringView nom, QStringView valeur)
{
    if (!VueRognee(nom).isEmpty()) m_attributs.push_back({Rogner(nom), Rogner(valeur).remove(u'"')});
}

TGmXmlNode* TGmXmlNode::AddLeaf(QString nom)
{
    // The pointer stays good when siblings are added, because the list may move its unique_ptr but
    // not the nodes.
    return m_enfants.emplace_back(std::make_unique<TGmXmlNode>(std::move(nom))).get();
}

TGmXmlNode* AjouterFeuille(TGmXmlNode* noeud, const QString& nom, const QString& valeur)
{
    if (!noeud) return nullptr;
    TGmXmlNode* feuille = noeud->AddLeaf(nom);
    feuille->SetValue(valeur);
    return feuille;
}

TGmXmlNode* AjouterFeuille(TGmXmlNode* noeud, const QString& nom, qint64 valeur)
{
    return AjouterFeuille(noeud, nom, QString::number(valeur));
}

QString ValeurNoeud(const TGmXmlNode* noeud)
{
    return noeud ? noeud->Value() : QString();
}

int NombreEnfants(const TGmXmlNode* noeud)
{
    return noeud ? static_cast<int>(noeud->Children().size()) : 0;
}

const TGmXmlNode* EnfantParIndex(const TGmXmlNode* noeud, int index)
{
    // A null node counts zero children, so the range test also guards the access.
    return index >= 0 && index < NombreEnfants(noeud) ? noeud->Children()[index].get() : nullptr;
}

const TGmXmlNode* EnfantParNom(const TGmXmlNode* noeud, QStringView nom)
{
    if (!noeud) return nullptr;
    for (const auto& enfant : noeud->Children())
        if (EgalSansCasse(enfant->Name(), nom)) return enfant.get();
    return nullptr;
}

const TGmXmlNode* ChercherNoeud(const TGmXmlNode* noeud, QStringView nom)
{
    if (!noeud) return nullptr;
    for (std::vector pile{noeud}; !pile.empty();) {
        const TGmXmlNode* candidat = pile.back();
        if (EgalSansCasse(candidat->Name(), nom)) return candidat;
        pile.pop_back();
        // Pushed last to first, so that the first child is taken next and its whole branch comes
        // before its siblings.
        for (int i = NombreEnfants(candidat); i-- > 0;)
            pile.push_back(EnfantParIndex(candidat, i));
    }
    return nullptr;
}
