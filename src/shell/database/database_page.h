#pragma once

#include "components/forms/page_frame.h"
#include "shell/database/snapshots.h"

class QComboBox;
class TServiceSauvegardes;

/// The tab "Base de données". What replaces or shrinks the database is done across a restart, which it asks for.
class TPageBaseDeDonnees : public TFondPage
{
    Q_OBJECT

public:
    /// `peutInterrompre` asks the user about the long operations that a restart would cut short.
    TPageBaseDeDonnees(TServiceSauvegardes& sauvegardes, std::function<bool()> peutInterrompre);

    /// Asks for a file and copies the database there; `suite` follows a success.
    void ExporterBase(const std::function<void()>& suite = {});

signals:
    void CompactageDemande();
    /// `source` is a database file, or TInstallation::BaseVide.
    void RemplacementDemande(const QString& source);

private:
    QWidget* CreerMaintenance();
    QWidget* CreerArchivage();
    QWidget* CreerInstantanes();

    /// Asks the safety questions, makes the copy that the user may want, then asks `choisirSource`.
    void Remplacer(const std::function<QString()>& choisirSource);
    QString ChoisirBase();

    void AfficherInstantanes();
    void AjouterInstantane();
    void RestaurerInstantane();
    void SupprimerInstantane();
    void DefinirOccupee(bool occupee);

    TServiceSauvegardes& m_sauvegardes;
    std::function<bool()> m_peutInterrompre;
    QComboBox* m_instantanes = nullptr;
    QWidget* m_restaurer = nullptr;
    QWidget* m_supprimer = nullptr;
};
