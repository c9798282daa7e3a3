#pragma once

#include "platform/serial_port.h"

#include <stop_token>

struct TReglagesLiaison
{
    bool Reseau = false;
    QString Hote;
    int PortTcp = 0;
    TReglagesSerie Serie;

    /// The link's name in error texts.
    QString Description() const;
    bool operator==(const TReglagesLiaison&) const = default;
};

/// An open connection to an encoder, over TCP or a serial port. Calls block, and throw when the connection is lost.
class TCanalRDS
{
public:
    static std::unique_ptr<TCanalRDS> Ouvrir(const TReglagesLiaison& reglages, const std::stop_token& arret);
    virtual ~TCanalRDS() = default;

    /// The peer hung up while nothing was being said. A write would not tell, and would be lost.
    virtual bool Raccroche() { return false; }
    virtual void Ecrire(const QByteArray& octets) = 0;
    /// What has arrived, waiting up to `delai` for it.
    virtual QByteArray Lire(std::chrono::milliseconds delai) = 0;
};

/// The machine's serial ports by their numbers: COM2 comes before COM10.
QStringList ListerPortsSerie(QStringList ports = PortsSerieDuSysteme());
