#pragma once

#include "core/threads/worker.h"

#include <QSet>
#include <QStringList>

#include <functional>

enum class TGenreSignalement { Avertissement, Erreur, Conseil };

/// What a report has to say once it is over.
struct TBilanRapport
{
    enum class TIssue { Ecrit, RienADeclarer, Interrompu, DonneesManquantes, EchecEcriture };

    TIssue Issue = TIssue::EchecEcriture;
    /// Why writing failed.
    QString Cause;
    /// What the library lacks.
    QStringList Erreurs;
    int NbAvertissements = 0;
    int NbConseils = 0;
};

/// One run of a general report, as its writer sees it: where its remarks and its progress go.
class TSuiviRapport
{
public:
    static constexpr int ProgressionMaximum = 500;

    /// Warnings and hints are passed on at once; errors are kept for the end.
    using TAffichage = std::function<void(TGenreSignalement, const QString&)>;
    /// 0 to ProgressionMaximum, which is reached with the last row only.
    using TProgression = std::function<void(int)>;

    TSuiviRapport(TContexteFil fil, TAffichage affichage, TProgression progression);

    const TContexteFil& Fil() const { return m_fil; }
    const TBilanRapport& Bilan() const { return m_bilan; }

    /// Names the title that the next warnings are about.
    void CommencerTitre(qint64 id) { m_titreCourant = id; }

    /// Unless `toujours`, a title gets one warning per run, and only the first thousand titles get one.
    void Signaler(TGenreSignalement genre, const QString& texte, bool toujours = false);
    /// False when a warning would be dropped, so that it need not be worded.
    bool AccepteAvertissement() const;

    void Compter(qint64 nbOperations);
    /// Counts one row. False once the run has been stopped: the loop ends, and what closes the file still runs.
    [[nodiscard]] bool Avancer();

private:
    TContexteFil m_fil;
    TAffichage m_affichage;
    TProgression m_progression;
    TBilanRapport m_bilan;
    QSet<qint64> m_titresAvertis;
    qint64 m_titreCourant = 0;
    qint64 m_nbOperations = 0;
    qint64 m_noOperation = 0;
};
