#pragma once

#include "core/error.h"
#include "core/time/clock.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>
#include <system_error>

/// A file could not be read or written. The message gives its path and the system's reason.
class EFichier : public EErreur
{
public:
    EFichier(const QString& chemin, const QString& raison);
    /// The reason of the file's last failure, as `RaisonFichier` gives it.
    explicit EFichier(const QFileDevice& fichier);
    EFichier(const QString& chemin, std::error_code erreur);
};

/// Why a file could not be opened, read or written: in the window's language for what a station meets (a full disk,
/// a folder where the file should be), the system's words, which then go to the log, being of no help there; the
/// system's words for anything else.
QString RaisonFichier(const QFileDevice& fichier);
QString RaisonFichier(const QString& chemin, std::error_code erreur);

enum class AccesFichier { Ordinaire, ProprietaireSeul };

/// Throws EFichier.
QByteArray LireFichier(const QString& chemin);

/// The old file stays until the new one is complete. Throws EFichier.
void EcrireFichier(const QString& chemin, QByteArrayView octets, AccesFichier acces = AccesFichier::Ordinaire);

/// Replaces the destination whole, in constant memory. The source may be a resource (":/..."). Throws EFichier.
void CopierFichier(const QString& source, const QString& destination, AccesFichier acces = AccesFichier::Ordinaire);

/// Deletes even a read-only file. True when nothing is left under that name.
bool SupprimerFichier(const QString& chemin);

/// Deletes the folder and all it holds, without following links. False when it was not there or something stays.
bool SupprimerDossier(const QString& dossier);

/// Whether two paths lead to one existing file, through links too.
bool MemeFichier(const QString& a, const QString& b);

/// 0 for a missing file.
qint64 TailleFichier(const QString& chemin);

/// The last write, on the local clock.
std::optional<TDateTime> DateFichier(const QString& chemin);
