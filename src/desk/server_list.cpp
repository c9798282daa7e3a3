/*
 * Maps each server to one INI section, named by a prefix plus the address, and keeps the sorted
 * addresses and the preferred one in memory. A change loads the whole file, edits it, writes it
 * back and reloads, so memory follows the disk after each save. Passwords pass through
 * ProtegerSecret and are stored as hexadecimal text.
 */
#include "desk/server_list.h"

#include "core/files/ini_file.h"
#include "core/product.h"
#include "core/text/text.h"
#include "platform/special_folders.h"
#include "platform/user_secrets.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView SectionGenerale = u"Tarvodesk";
constexpr QStringView ClePrefere = u"Prefere";
const QString PrefixeServeur = u"Serveur "_s;

QString ProtegerMotDePasse(const QString& motDePasse)
{
    // An empty password is stored as an empty value, which reads back as empty.
    if (motDePasse.isEmpty()) return {};
    const auto protege = ProtegerSecret(motDePasse.toUtf8());
    // Thrown while Enregistrer is still editing its copy, before Ecrire, so the file keeps its old
    // content.
    if (!protege) throw EErreur(u"Impossible de protéger le mot de passe : rien n'a été enregistré."_s);
    return QString::fromLatin1(protege->toHex().toUpper());
}

/// Empty on any failure, as with a file copied from another account.
QString DeprotegerMotDePasse(const QString& hexadecimal)
{
    const QByteArray protege = QByteArray::fromHex(hexadecimal.toLatin1());
    // fromHex skips characters that are not hexadecimal, so the bytes are encoded again and
    // compared: 4AXX decodes to 4A, comes back as 4a, differs from 4axx and is refused.
    if (protege.isEmpty() || protege.toHex() != hexadecimal.toLatin1().toLower()) return {};
    return QString::fromUtf8(DeprotegerSecret(protege).value_or(QByteArray()));
}

} // namespace

QString TListeServeursAnimateur::CheminIni()
{
    return QDir(ChercherDossierSpecial(GenreDossier::DonneesUtilisateur))
        .filePath(Produit::Editeur + u"/Tarvodesk/Tarvodesk.ini"_s);
}

void TListeServeursAnimateur::ChargerListe()
{
    const TFichierIni ini = TFichierIni::Charger(m_chemin);
    m_adresses.clear();
    for (const QString& section : ini.Sections())
        if (section.startsWith(PrefixeServeur, Qt::CaseInsensitive)) m_adresses << section.mid(PrefixeServeur.size());
    m_adresses.sort(Qt::CaseInsensitive);

    m_adressePreferee = ini.Lire(SectionGenerale, ClePrefere);
    // A preferred address that is missing or no longer listed gives way to the first in sorted
    // order, or to an empty string when the list is empty.
    if (!m_adresses.contains(m_adressePreferee, Qt::CaseInsensitive)) m_adressePreferee = m_adresses.value(0);
}

std::optional<TServeurAnimateur> TListeServeursAnimateur::Lire(const QString& adresse) const
{
    const TFichierIni ini = TFichierIni::Charger(m_chemin);
    const QString section = PrefixeServeur + adresse;
    // An empty address would otherwise look for a section named by the prefix alone.
    if (adresse.isEmpty() || !ini.ContientSection(section)) return {};

    const int genre = ini.LireEntier(section, u"Genre", 0);
    const int delai = ini.LireEntier(section, u"Delai", TServeurAnimateur::DelaiDefaut);
    // Values edited by hand are brought into range: a kind of 7 becomes Steamcast, a delay of 0
    // becomes 2 seconds and one of 600 becomes 60.
    return TServeurAnimateur{
        .Adresse = adresse,
        .Genre = std::clamp(TGenreServeur{genre}, TGenreServeur::Shoutcast1, TGenreServeur::Steamcast),
        .Montage = ini.Lire(section, u"Montage"),
        .Identifiant = ini.Lire(section, u"Identifiant"),
        .MotDePasse = DeprotegerMotDePasse(ini.Lire(section, u"MotDePasse")),
        .Delai = std::chrono::seconds{std::clamp(delai, TServeurAnimateur::DelaiMin, TServeurAnimateur::DelaiMax)}};
}

void TListeServeursAnimateur::Ajouter(const QString& adresse)
{
    TFichierIni ini = TFichierIni::Charger(m_chemin);
    ini.EcrireEntier(PrefixeServeur + adresse, u"Genre", static_cast<int>(TGenreServeur::Shoutcast1));
    ini.EcrireEntier(PrefixeServeur + adresse, u"Delai", TServeurAnimateur::DelaiDefaut);
    // Must run before Ecrire, whose reload puts the new address in m_adresses.
    if (m_adresses.isEmpty()) ini.Ecrire(SectionGenerale, ClePrefere, adresse);
    Ecrire(ini);
}

void TListeServeursAnimateur::Supprimer(const QString& adresse)
{
    TFichierIni ini = TFichierIni::Charger(m_chemin);
    ini.SupprimerSection(PrefixeServeur + adresse);
    // With the key gone, the reload falls back on the first address left.
    if (adresse == m_adressePreferee) ini.SupprimerCle(SectionGenerale, ClePrefere);
    Ecrire(ini);
}

void TListeServeursAnimateur::Enregistrer(const TServeurAnimateur& serveur, bool preferer)
{
    TFichierIni ini = TFichierIni::Charger(m_chemin);
    const QString section = PrefixeServeur + serveur.Adresse;
    ini.EcrireEntier(section, u"Genre", static_cast<int>(serveur.Genre));
    ini.Ecrire(section, u"Montage", Rogner(serveur.Montage));
    ini.Ecrire(section, u"Identifiant", Rogner(serveur.Identifiant));
    ini.Ecrire(section, u"MotDePasse", ProtegerMotDePasse(serveur.MotDePasse));
    ini.EcrireEntier(section, u"Delai", serveur.Delai.count());
    if (preferer) ini.Ecrire(SectionGenerale, ClePrefere, serveur.Adresse);
    Ecrire(ini);
}

void TListeServeursAnimateur::Ecrire(const TFichierIni& ini)
{
    // The folder may not exist before the first save.
    QDir().mkpath(QFileInfo(m_chemin).path());
    EcrireFichier(m_chemin, (QChar(QChar::ByteOrderMark) + ini.VersTexte()).toUtf8(), AccesFichier::ProprietaireSeul);
    ChargerListe();
}
