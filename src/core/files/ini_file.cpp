/*
 * Parses an INI text into an ordered list of sections, each an ordered list of lines, and writes
 * it back. Reads and changes go through the same case-insensitive search, which stops at the first
 * match. OuvrirSection is the one place that adds a section, so a name occurs once however often
 * its heading appears in the text. Comments and other lines without a key survive a load and a
 * save, while blank lines do not. Changes stay in memory until Enregistrer.
 */
#include "core/files/ini_file.h"

#include "core/text/encoding.h"
#include "core/text/text.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The predicate holds only a view, so the name must outlive it. An empty name matches the elements
// without a name.
auto Nomme(QStringView nom)
{
    return [nom](const auto& element) {
        return element.Nom.size() == nom.size() && nom.compare(element.Nom, Qt::CaseInsensitive) == 0;
    };
}

// The pointer may go stale as soon as the list grows or shrinks.
template <typename TListe>
auto* Chercher(TListe& liste, QStringView nom)
{
    const auto element = std::ranges::find_if(liste, Nomme(nom));
    return element == liste.end() ? nullptr : &*element;
}

template <typename TListe>
QStringList Noms(const TListe& liste)
{
    QStringList noms;
    for (const auto& element : liste)
        if (!element.Nom.isEmpty()) noms += element.Nom;
    return noms;
}

// A line break left in a value would read back as a separate line.
QString ValeurSurUneLigne(QStringView texte)
{
    return Rogner(SurUneLigne(texte));
}

} // namespace

TFichierIni TFichierIni::DepuisTexte(QStringView texte)
{
    TFichierIni ini;
    TSection* section = nullptr;
    // CR LF becomes two breaks; the empty line between them is skipped below.
    const QString lignes = texte.toString().replace(u'\r', u'\n');
    for (const QStringView brute : QStringView(lignes).tokenize(u'\n')) {
        const QStringView ligne = VueRognee(brute);
        if (ligne.isEmpty()) continue;
        // The last bracket closes the heading, so "[a]b] x" opens "a]b" and the rest is dropped.
        if (const qsizetype fin = ligne.lastIndexOf(u']'); ligne.startsWith(u'[') && fin > 0) {
            // Taken anew at each heading, since adding a section may move the others in memory.
            section = &ini.OuvrirSection(VueRognee(ligne.sliced(1, fin - 1)));
            continue;
        }
        if (!section) section = &ini.OuvrirSection({});
        // "a=b=c" gives the key "a" and the value "b=c"; "=x" and ";a=b" stay whole, without a
        // key.
        if (const qsizetype egal = ligne.indexOf(u'='); egal > 0 && !ligne.startsWith(u';'))
            section->Lignes.push_back({Rogner(ligne.first(egal)), Rogner(ligne.sliced(egal + 1))});
        else
            section->Lignes.push_back({{}, ligne.toString()});
    }
    return ini;
}

TFichierIni TFichierIni::Charger(const QString& chemin)
{
    return QFileInfo::exists(chemin) ? DepuisTexte(DecoderOctets(LireFichier(chemin))) : TFichierIni();
}

QString TFichierIni::VersTexte() const
{
    const QString finLigne = u"\r\n"_s;
    QString texte;
    for (const TSection& section : m_sections) {
        if (!texte.isEmpty()) texte += finLigne;
        // A nameless section needs no heading at the top, but further down "[]" keeps its lines
        // out of the section before.
        if (!texte.isEmpty() || !section.Nom.isEmpty()) texte += u'[' + section.Nom + u']' + finLigne;
        for (const TLigne& ligne : section.Lignes)
            texte += (ligne.Nom.isEmpty() ? ligne.Valeur : ligne.Nom + u'=' + ligne.Valeur) + finLigne;
    }
    return texte;
}

void TFichierIni::Enregistrer(const QString& chemin, EncodageIni encodage, AccesFichier acces) const
{
    EcrireFichier(chemin, encodage == EncodageIni::Utf16 ? VersUtf16(VersTexte()) : VersTexte().toUtf8(), acces);
}

QStringList TFichierIni::Sections() const
{
    return Noms(m_sections);
}

QStringList TFichierIni::Cles(QStringView section) const
{
    const TSection* trouvee = Chercher(m_sections, section);
    return trouvee ? Noms(trouvee->Lignes) : QStringList();
}

bool TFichierIni::ContientSection(QStringView section) const
{
    return Chercher(m_sections, section) != nullptr;
}

bool TFichierIni::Contient(QStringView section, QStringView cle) const
{
    return ChercherLigne(section, cle) != nullptr;
}

QString TFichierIni::Lire(QStringView section, QStringView cle, const QString& defaut) const
{
    const TLigne* ligne = ChercherLigne(section, cle);
    return ligne ? ligne->Valeur : defaut;
}

int TFichierIni::LireEntier(QStringView section, QStringView cle, int defaut) const
{
    return ::LireEntier(Lire(section, cle), defaut);
}

bool TFichierIni::LireBooleen(QStringView section, QStringView cle, bool defaut) const
{
    return LireEntier(section, cle, defaut ? 1 : 0) != 0;
}

void TFichierIni::Ecrire(QStringView section, QStringView cle, QStringView valeur)
{
    std::vector<TLigne>& lignes = OuvrirSection(ValeurSurUneLigne(section)).Lignes;
    // Changes the first of several equal keys, the one that Lire returns, and keeps its spelling.
    if (TLigne* ligne = Chercher(lignes, cle))
        ligne->Valeur = ValeurSurUneLigne(valeur);
    else
        lignes.push_back({cle.toString(), ValeurSurUneLigne(valeur)});
}

void TFichierIni::EcrireEntier(QStringView section, QStringView cle, qint64 valeur)
{
    Ecrire(section, cle, QString::number(valeur));
}

void TFichierIni::EcrireBooleen(QStringView section, QStringView cle, bool valeur)
{
    EcrireEntier(section, cle, valeur ? 1 : 0);
}

void TFichierIni::SupprimerCle(QStringView section, QStringView cle)
{
    // Removes every key of that name, so that no later duplicate takes its place.
    if (TSection* trouvee = Chercher(m_sections, section)) std::erase_if(trouvee->Lignes, Nomme(cle));
}

void TFichierIni::SupprimerSection(QStringView section)
{
    std::erase_if(m_sections, Nomme(section));
}

const TFichierIni::TLigne* TFichierIni::ChercherLigne(QStringView section, QStringView cle) const
{
    const TSection* trouvee = Chercher(m_sections, section);
    return trouvee ? Chercher(trouvee->Lignes, cle) : nullptr;
}

TFichierIni::TSection& TFichierIni::OuvrirSection(QStringView nom)
{
    TSection* section = Chercher(m_sections, nom);
    return section ? *section : m_sections.emplace_back(TSection{nom.toString()});
}
