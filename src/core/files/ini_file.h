#pragma once

#include "core/files/files.h"

#include <QStringList>

#include <vector>

enum class EncodageIni { Utf8, Utf16 };

/// An INI text in memory. Sections, keys and comments keep their order; names ignore case; values are trimmed
/// and otherwise taken as they stand. Of two keys of one name the first counts.
class TFichierIni
{
public:
    static TFichierIni DepuisTexte(QStringView texte);
    /// A missing file is empty. An unreadable one throws EFichier, so that it is never saved over.
    static TFichierIni Charger(const QString& chemin);

    /// Lines end with CR LF; an empty line separates the sections.
    QString VersTexte() const;
    /// Replaces the file whole; UTF-16 is little-endian with a byte-order mark. Throws EFichier.
    void Enregistrer(const QString& chemin, EncodageIni encodage = EncodageIni::Utf8,
                     AccesFichier acces = AccesFichier::Ordinaire) const;

    QStringList Sections() const;
    QStringList Cles(QStringView section) const;
    bool ContientSection(QStringView section) const;
    bool Contient(QStringView section, QStringView cle) const;

    QString Lire(QStringView section, QStringView cle, const QString& defaut = {}) const;
    int LireEntier(QStringView section, QStringView cle, int defaut) const;
    /// Any integer but 0 is true.
    bool LireBooleen(QStringView section, QStringView cle, bool defaut) const;

    /// Line breaks in the value become spaces.
    void Ecrire(QStringView section, QStringView cle, QStringView valeur);
    void EcrireEntier(QStringView section, QStringView cle, qint64 valeur);
    /// As 1 or 0.
    void EcrireBooleen(QStringView section, QStringView cle, bool valeur);

    void SupprimerCle(QStringView section, QStringView cle);
    void SupprimerSection(QStringView section);

private:
    /// A line that is no "key=value" has no key, and is kept whole in its value.
    struct TLigne
    {
        QString Nom;
        QString Valeur;
    };
    /// What precedes the first heading is a section without a name.
    struct TSection
    {
        QString Nom;
        std::vector<TLigne> Lignes;
    };

    const TLigne* ChercherLigne(QStringView section, QStringView cle) const;
    TSection& OuvrirSection(QStringView nom);

    std::vector<TSection> m_sections;
};
