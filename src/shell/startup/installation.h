#pragma once

#include "core/database/opening.h"
#include "core/error.h"
#include "core/settings/station_settings.h"

#include <QStringList>

#include <functional>

class TFichierIni;

/// A file of the settings folder cannot be written. The message is its path.
class EAdminRights : public EErreur
{
public:
    using EErreur::EErreur;
};

/// In French and English, since the language file may be the one at fault.
QString MessageEcritureImpossible(const QString& fichier);

/// The files of one installation in its settings folder: database, INI file and language file.
/// Whatever writes the last two throws EAdminRights.
class TInstallation
{
public:
    explicit TInstallation(QString dossier) : m_dossier(std::move(dossier)) {}

    const QString& Dossier() const { return m_dossier; }
    QString CheminBase() const;
    QString CheminIni() const;
    QString CheminLangue() const;

    /// Older versions kept their files beside the program. A file that is already here is never replaced.
    void ReprendreFichiers(const QString& dossierProgramme) const;

    /// Puts the scrambling key in force, drawing it at the first start, or when the INI file has lost its key line.
    TOrigineCle ChargerCleBrouillage(bool premierLancement) const;
    /// True while the key in force was drawn because the INI file had lost its key line, and no start has settled the
    /// database with it since.
    bool LigneCleDisparue() const;
    /// Once the database's passwords are known to read right with the key in force, or have been given up.
    void OublierLigneCleDisparue() const;
    TParametresIni Parametres() const;

    /// The start-up shortcut goes with the program, and is the option's only record: an uninstaller notes here that
    /// it removed one, for the next copy installed in the same place, whose installer and first start write it again.
    bool RaccourciDemarrageRetire() const;
    void OublierRaccourciDemarrageRetire() const;

    /// Extracts the language file when it is missing or from another version, or with `forcer`; true when it did.
    /// The one that older versions kept beside the program then goes.
    bool RenouvelerFichierLangue(bool forcer, const QString& dossierProgramme) const;
    /// Applies the language last chosen.
    void ChargerLangue();
    void AppliquerLangue(const QString& langue);
    const QStringList& Langues() const { return m_langues; }
    const QString& Langue() const { return m_langue; }

    /// What is to take the database's place at the next start: a file, `BaseVide`, or nothing.
    QString Remplacement() const;
    void DefinirRemplacement(const QString& source) const;
    static inline const QString BaseVide = QStringLiteral("*");

private:
    TFichierIni LireIni() const;
    void ModifierIni(const std::function<void(TFichierIni&)>& modifier) const;

    QString m_dossier;
    QStringList m_langues;
    QString m_langue;
};
