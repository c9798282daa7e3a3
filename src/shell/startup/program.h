#pragma once

#include "platform/session.h"
#include "platform/single_instance.h"
#include "shell/startup/finalization.h"
#include "shell/startup/installation.h"

#include <memory>
#include <optional>

class TFicheSplash;
class TSqliteBase;
struct TPertesMiseAJour;
struct TServicesProgramme;

/// One run of the program, from the single-instance test to the last act.
class TProgramme : public QObject
{
    Q_OBJECT

public:
    explicit TProgramme(QStringList arguments);
    ~TProgramme() override;

    /// Returns the process's exit code.
    int Executer();

private:
    /// The first argument is the switch.
    bool Avec(QStringView option) const;
    /// This start's exit code when another instance runs, or when there is nothing to do without one. A "/Q" ends with
    /// EXIT_FAILURE while the running instance goes on, having refused or seen the request withdrawn.
    std::optional<int> PasserLaMain();

    void PreparerInstallation();
    void ChangerDeBase();
    /// Null when the station chose to end rather than give up the passwords that it cannot read.
    std::unique_ptr<TSqliteBase> OuvrirLaBase();
    /// Names the tables whose rows an upgrade dropped, and the copy of the file made before it.
    void SignalerPertes(const TPertesMiseAJour& pertes);
    /// What the upgrade of the file must do first about its passwords and keys: nothing when they read right with the
    /// key in force, erase them when the user gives them up; none when the user chose to end. Writes nothing.
    std::optional<TPreparationBase> ReglerCleBrouillage(const QString& chemin);
    /// True when the passwords and keys of the file read right with the key in force. Writes nothing.
    bool CleReconnue(const QString& chemin) const;
    /// Asks whether to erase the passwords and keys stored under another installation's key; false to end instead.
    bool AbandonnerSecretsIlisibles();
    /// Throws unless the user accepts a database that a later version wrote.
    void ConfirmerBasePlusRecente();
    void Reconstruire();
    void Vivre();
    void Animer(TServicesProgramme& services);
    /// What the quit could not write into the database, to be told at the end: plays kept for the next start, or lost.
    void NoterPassagesNonEcrits(TServicesProgramme& services);
    /// Writes the database back into its path if its file was deleted while it was open, before closing drops the log.
    void RemettreBaseEnPlace(TSqliteBase& base);
    void Terminer(const TFinalization& finalisation);
    int Finaliser();

    /// What the last quit could tell nobody, for the next start to show.
    QString FichierMessageFin() const;
    void GarderPourLeDemarrageSuivant(const QString& message) const;
    void MontrerMessageFin();
    void Avancer();
    /// Shows warnings one after the other, without holding the caller up.
    void Avertir(const QString& message);
    void AfficherAvertissements();

    const QStringList m_arguments;
    TInstallation m_installation;
    TInstanceUnique m_instance;
    TSessionSysteme m_session;
    std::unique_ptr<TFicheSplash> m_splash;
    std::optional<TFinalization> m_finalisation;
    QStringList m_avertissements;
    /// Told after the quit; with a loss the run ends in failure.
    QStringList m_bilanFin;
    bool m_perteFin = false;
    bool m_premierLancement = false;
    TOrigineCle m_origineCle = TOrigineCle::Nouvelle;
    bool m_pret = false;
    /// A later start's "/Q" has ended the event loop; it holds only while that start still waits.
    bool m_quitterAccepte = false;
    /// The end was asked from outside (a later start's /Q, the session, a signal): nobody need be at the screen.
    bool m_sansTemoin = false;
};
