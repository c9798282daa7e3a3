#pragma once

#include <QStringList>

#include <chrono>
#include <memory>

enum class PariteSerie { Aucune, Impaire, Paire, Marque, Espace };
enum class BitsArretSerie { Un, UnEtDemi, Deux };
enum class FluxSerie { Aucun, Materiel, Logiciel };

struct TReglagesSerie
{
    /// A name from PortsSerieDuSysteme, or a device's path where the system has such.
    QString Port;
    int Vitesse = 9600;
    int BitsDonnees = 8;
    PariteSerie Parite = PariteSerie::Aucune;
    BitsArretSerie BitsArret = BitsArretSerie::Un;
    FluxSerie ControleFlux = FluxSerie::Aucun;

    bool operator==(const TReglagesSerie&) const = default;
};

/// An open serial port, for one thread. Calls block; a failure throws std::system_error.
class TPortSerie
{
public:
    explicit TPortSerie(const TReglagesSerie& reglages);
    ~TPortSerie();

    /// Fails when the line has not taken it all within two seconds.
    void Ecrire(QByteArrayView octets);
    /// What has arrived, waiting up to `delai` for a first byte. A failed read gives nothing.
    QByteArray Lire(std::chrono::milliseconds delai);

private:
    struct TSysteme;
    std::unique_ptr<TSysteme> m_systeme;
};

/// The machine's ports, in no particular order.
QStringList PortsSerieDuSysteme();
