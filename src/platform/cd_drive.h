#pragma once

#include <QStringList>

#include <memory>
#include <optional>

/// An open CD drive. It serves one thread at a time.
class TLecteurCD
{
public:
    virtual ~TLecteurCD() = default;

    /// Sends one command and returns the drive's answer, of at most `taille` bytes.
    /// Nothing when the call fails, the drive refuses the command, or it stays mute for three seconds.
    virtual std::optional<QByteArray> SendScsiCommand(QByteArrayView commande, int taille) = 0;
};

/// The machine's CD drives, by the path that stands for each: "D:/" on Windows, "/dev/sr0" on Linux.
QStringList LecteursCD();

/// Null when the drive cannot be opened.
std::unique_ptr<TLecteurCD> OuvrirLecteurCD(const QString& lecteur);
