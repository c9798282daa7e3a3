/*
 * Manages the files of one installation: it brings them over from the program's folder, and keeps
 * the scrambling key, the language and a pending database replacement in the INI file. LireIni and
 * ModifierIni are the way to that file; both read it afresh and turn a file error into
 * EAdminRights with the path as its message. The key must be put in force by ChargerCleBrouillage
 * before LigneCleDisparue can answer, and ChargerLangue must fill the list of languages before one
 * is applied.
 */
#include "shell/startup/installation.h"

#include "core/crypto/scrambling.h"
#include "core/files/folders.h"
#include "core/files/ini_file.h"
#include "core/language/language_file.h"
#include "core/product.h"
#include "core/text/text.h"
#include "shell/database/snapshots.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView General = u"Général";
constexpr QStringView CleRemplacement = u"Database";
constexpr QStringView LigneCle = u"Clé de brouillage";
// The check of the key drawn in place of a lost key line, until a start settles it with the database.
constexpr QStringView LigneCleTireeApresPerte = u"Clé de brouillage disparue";
// Written by packaging/windows/installer.nsh.
constexpr QStringView SectionOptions = u"Options";
constexpr QStringView LigneDemarrageRetire = u"Lancer avec Windows";

QString FichierProgramme(const QString& dossier, QStringView extension)
{
    return QDir(dossier).filePath(Produit::Nom + extension.toString());
}

void DeplacerVersDossierDonnees(const QString& fichier, const QString& dossier)
{
    const QString cible = QDir(dossier).filePath(QFileInfo(fichier).fileName());
    // Whatever the data folder already holds wins; the older file then stays where it is.
    if (!QFileInfo(fichier).isFile() || QFileInfo::exists(cible)) return;
    try {
        // Copied first and deleted after, so a copy that throws leaves the source in place. The
        // failure is only logged, and the next file gets its turn.
        CopierFichier(fichier, cible, AccesFichier::ProprietaireSeul);
        SupprimerFichier(fichier);
    } catch (const EFichier& erreur) {
        qWarning("%s", erreur.what());
    }
}

} // namespace

QString MessageEcritureImpossible(const QString& fichier)
{
    return Rogner(fichier + u"\n\n"_s + TexteEtAnglais(Msg::EcritureImpossible));
}

QString TInstallation::CheminBase() const
{
    return FichierProgramme(m_dossier, u".db");
}

QString TInstallation::CheminIni() const
{
    return FichierProgramme(m_dossier, u".ini");
}

QString TInstallation::CheminLangue() const
{
    return FichierProgramme(m_dossier, u".lng");
}

void TInstallation::ReprendreFichiers(const QString& dossierProgramme) const
{
    for (const QStringView extension : {u".db", u".ini", u".txt", u".lng"})
        DeplacerVersDossierDonnees(FichierProgramme(dossierProgramme, extension), m_dossier);
    // Numbered copies of the database follow it, from PremierInstantane up to PremierInstantane +
    // MaximumInstantanes - 1.
    for (int rang = 0; rang < MaximumInstantanes; ++rang)
        DeplacerVersDossierDonnees(
            NomBaseNumerotee(FichierProgramme(dossierProgramme, u".db"), PremierInstantane + rang), m_dossier);
    // The result is ignored: QFile::rename does nothing when the source is missing, and refuses to
    // replace an existing target.
    QFile::rename(FichierProgramme(dossierProgramme, u".serveurs"), FichierProgramme(dossierProgramme, u".diff"));
}

TFichierIni TInstallation::LireIni() const
{
    try {
        return TFichierIni::Charger(CheminIni());
    } catch (const EFichier&) {
        throw EAdminRights(CheminIni());
    }
}

void TInstallation::ModifierIni(const std::function<void(TFichierIni&)>& modifier) const
{
    // Read again for each change, so that lines written since by another method are kept.
    TFichierIni ini = LireIni();
    const QString avant = ini.VersTexte();
    modifier(ini);
    try {
        // Left alone when nothing changes, so that a full disk does not keep the station from starting.
        if (ini.VersTexte() != avant) ini.Enregistrer(CheminIni(), EncodageIni::Utf8, AccesFichier::ProprietaireSeul);
    } catch (const EFichier&) {
        throw EAdminRights(CheminIni());
    }
}

TOrigineCle TInstallation::ChargerCleBrouillage(bool premierLancement) const
{
    bool tiree = false;
    ModifierIni([&](TFichierIni& ini) {
        if (ini.Lire(General, LigneCle).isEmpty()) {
            tiree = true;
            ini.Ecrire(General, LigneCle, NouvelleCleBrouillage());
            // At a first start there was no key to lose, so nothing is noted. Later, the note ties
            // the loss to the key just drawn.
            if (!premierLancement)
                ini.Ecrire(General, LigneCleTireeApresPerte, ControleBrouillage(ini.Lire(General, LigneCle)));
        }
        // The key has to be in force before the return line, where LigneCleDisparue compares the
        // note with it.
        DefinirCleBrouillage(ini.Lire(General, LigneCle));
    });
    // The key counts as new at the following starts too, until OublierLigneCleDisparue removes the
    // note.
    return tiree || LigneCleDisparue() ? TOrigineCle::Nouvelle : TOrigineCle::Anterieure;
}

bool TInstallation::LigneCleDisparue() const
{
    // A note left from another key does not match: if the user puts the old key line back, the
    // loss no longer counts.
    return LireIni().Lire(General, LigneCleTireeApresPerte) == ControleBrouillage(CleBrouillage());
}

void TInstallation::OublierLigneCleDisparue() const
{
    ModifierIni([](TFichierIni& ini) { ini.SupprimerCle(General, LigneCleTireeApresPerte); });
}

TParametresIni TInstallation::Parametres() const
{
    return LireParametresIni(LireIni());
}

bool TInstallation::RaccourciDemarrageRetire() const
{
    return LireIni().LireBooleen(SectionOptions, LigneDemarrageRetire, false);
}

void TInstallation::OublierRaccourciDemarrageRetire() const
{
    ModifierIni([](TFichierIni& ini) { ini.SupprimerCle(SectionOptions, LigneDemarrageRetire); });
}

bool TInstallation::RenouvelerFichierLangue(bool forcer, const QString& dossierProgramme) const
{
    if (!forcer && QFileInfo::exists(CheminLangue()) && LireIni().Lire(u"Langue", u"Version") == Produit::Version)
        return false;
    try {
        const QString ancien = FichierProgramme(dossierProgramme, u".lng");
        // When the settings are kept beside the program, both paths name the same file; deleting
        // it first would leave no language file at all if the extraction failed.
        if (QFileInfo(ancien) != QFileInfo(CheminLangue())) SupprimerFichier(ancien);
        ExtraireFichierLangue(CheminLangue());
        // The version is written last, so that an extraction that throws is tried again at the
        // next start. EAdminRights is an EErreur and is caught here as well: the start goes on to
        // ChargerLangue, which throws if the file cannot be used.
        ModifierIni([](TFichierIni& ini) { ini.Ecrire(u"Langue", u"Version", Produit::Version); });
    } catch (const EErreur& erreur) {
        qWarning("%s", erreur.what());
    }
    return true;
}

void TInstallation::ChargerLangue()
{
    try {
        m_langues = PreparerFichierLangue(CheminLangue());
    } catch (const EFichier&) {
        throw EAdminRights(CheminLangue());
    }
    AppliquerLangue(LireIni().Lire(General, u"Langue"));
}

void TInstallation::AppliquerLangue(const QString& langue)
{
    const QString choisie = ChoisirLangue(m_langues, langue);
    // Stores the language actually chosen from the list, which may differ from the one asked for.
    // If the write throws, m_langue keeps its earlier value.
    ModifierIni([&](TFichierIni& ini) { ini.Ecrire(General, u"Langue", choisie); });
    m_langue = choisie;
    ::AppliquerLangue(CheminLangue(), choisie);
}

QString TInstallation::Remplacement() const
{
    return LireIni().Lire(General, CleRemplacement);
}

void TInstallation::DefinirRemplacement(const QString& source) const
{
    ModifierIni([&](TFichierIni& ini) {
        // No source is recorded as no key at all, which Remplacement reads back as empty.
        if (source.isEmpty())
            ini.SupprimerCle(General, CleRemplacement);
        else
            ini.Ecrire(General, CleRemplacement, source);
    });
}
