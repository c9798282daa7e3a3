#pragma once

#include "core/service.h"
#include "core/time/wall_minutes.h"
#include "shows/schedule/shows.h"

#include <list>
#include <map>

class TCaptureAudio;
class TServicePodcasts;

/// Records the show on air when it is set to be, then tags the file and hands it to the podcasts. A capture that fails
/// is tried again at each pass while the show is on air, into a file of its own.
class TEnregistreurEmissions : public TService
{
    Q_OBJECT

public:
    TEnregistreurEmissions(TContexteStation& station, TServiceEmissions& emissions, const TCaptureAudio& capture,
                           TServicePodcasts& podcasts);
    ~TEnregistreurEmissions() override;

    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;
    /// A show that is cut short keeps its file, finished and tagged, but is not published.
    void Arreter() override;
    /// Only while sound goes into a file.
    TOperationsLongues OperationsLongues() const override;

    /// The id of the show being recorded, or waiting for its capture to come back.
    std::optional<int> EmissionEnregistree() const;

    /// A show's recording settings, with the edits that are not stored yet.
    TCaptationEmission Captation(const TEvenementPodcastable& emission) const;
    /// The edit is stored, and takes effect, two seconds after the last one.
    void ModifierCaptation(int id, const TCaptationEmission& captation);

signals:
    /// `EmissionEnregistree` has changed.
    void EnregistrementChange();
    /// The recording marks are lit one second out of two while a show is recorded.
    void Clignote(bool allume);

private:
    struct TPrise;

    /// The show whose recording this beat holds, if any.
    const TEvenementPodcastable* EmissionDuBattement(TDateTime maintenant) const;
    /// Whether sound goes into a file now.
    bool Capte() const;
    void LancerEnregistrementEmission(const TEvenementPodcastable& emission);
    void Annoncer(TPrise& prise, const QString& fichier);
    void TerminerEnregistrementEmission();
    /// Told once per failure. `reprendre`: the capture is tried again while the show is on air.
    void Echouer(TPrise& prise, const QString& raison, bool reprendre);
    void Publier(const TPrise& prise, qint64 taille);

    void Suivre(TPrise* prise, std::optional<int> reprise);
    void Allumer(bool allume);
    /// The detail, even empty, follows in brackets.
    void Noter(Msg message, const TPrise& prise, const std::optional<QString>& detail = std::nullopt);
    void SauvegarderEnDiffere();

    TServiceEmissions& m_emissions;
    const TCaptureAudio& m_capture;
    TServicePodcasts& m_podcasts;

    /// A recording stays here until its file is finished, which may be after the next one has begun.
    std::list<TPrise> m_prises;
    TPrise* m_enCours = nullptr;
    /// The show on air, when its recording has failed. It is not tried again before its next occurrence or edit.
    std::optional<int> m_annulee;
    /// The show on air, while its capture is down and tried again at each pass.
    std::optional<int> m_reprise;
    TDateTime m_maintenant{};
    TMinutesMurales m_minutes;
    bool m_allume = false;

    std::map<int, TCaptationEmission> m_modifications;
    QTimer m_horlogeSauvegarde;
};

/// The name that a pattern gives to the recording of that date.
QString NomEnregistrement(const QString& modele, TDateTime date);
