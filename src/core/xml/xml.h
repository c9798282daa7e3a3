#pragma once

#include <QString>

#include <memory>
#include <vector>

struct TGmXmlNodeAttribute
{
    QString Name;
    QString Value;

    bool operator==(const TGmXmlNodeAttribute&) const = default;
};

class TGmXmlNode;
using TGmXmlNodeList = std::vector<std::unique_ptr<TGmXmlNode>>;

/// An element. Its texts are plain: escaping belongs to reading and writing.
class TGmXmlNode
{
public:
    explicit TGmXmlNode(QString nom) : m_nom(std::move(nom)) {}
    TGmXmlNode(TGmXmlNode&&) = default;
    TGmXmlNode& operator=(TGmXmlNode&&) = default;
    ~TGmXmlNode();

    const QString& Name() const { return m_nom; }
    /// Not written for an element that has children.
    const QString& Value() const { return m_valeur; }
    const std::vector<TGmXmlNodeAttribute>& Attributes() const { return m_attributs; }
    const TGmXmlNodeList& Children() const { return m_enfants; }

    void SetValue(QString valeur) { m_valeur = std::move(valeur); }
    /// Both are trimmed, and the value loses its double quotes. A blank name adds nothing.
    void AddAttribute(QStringView nom, QStringView valeur);
    TGmXmlNode* AddLeaf(QString nom);

private:
    QString m_nom;
    QString m_valeur;
    std::vector<TGmXmlNodeAttribute> m_attributs;
    TGmXmlNodeList m_enfants;
};

/// A document, which owns its elements.
class TGmXML
{
public:
    /// Forgiving, as servers' status pages need: it never fails, checks no end tag's name, and keeps
    /// the elements found before an unfinished tag.
    static TGmXML DepuisTexte(QStringView texte);

    TGmXmlNode* OuvrirRacine(const QString& nom) { return m_document.AddLeaf(nom); }
    const TGmXmlNodeList& Nodes() const { return m_document.Children(); }
    /// The first top-level element, or null.
    const TGmXmlNode* Racine() const { return Nodes().empty() ? nullptr : Nodes().front().get(); }

    /// The declaration and the indented elements, in UTF-8 with CR LF. Characters that XML forbids are dropped.
    QByteArray VersOctets() const;

private:
    TGmXmlNode m_document{QString()};
};

// These accept a null node, so that look-ups can be chained. Names ignore case.

TGmXmlNode* AjouterFeuille(TGmXmlNode* noeud, const QString& nom, const QString& valeur = {});
TGmXmlNode* AjouterFeuille(TGmXmlNode* noeud, const QString& nom, qint64 valeur);

QString ValeurNoeud(const TGmXmlNode* noeud);
int NombreEnfants(const TGmXmlNode* noeud);
const TGmXmlNode* EnfantParIndex(const TGmXmlNode* noeud, int index);
const TGmXmlNode* EnfantParNom(const TGmXmlNode* noeud, QStringView nom);
/// The node itself, or its first descendant of that name in document order.
const TGmXmlNode* ChercherNoeud(const TGmXmlNode* noeud, QStringView nom);
