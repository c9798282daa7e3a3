#pragma once

#include "components/page.h"
#include "shows/recording/show_recorder.h"

class TChampModele;
struct TDefautsPodcast;

/// The page "Configuration" of the recording tab: the capture sources, and how each show is recorded and podcast.
class TPageEnregistrement : public TFondPage
{
    Q_OBJECT

public:
    TPageEnregistrement(const TServiceEmissions& emissions, TCaptureAudio& capture,
                        TEnregistreurEmissions& enregistreur, const TDefautsPodcast& defauts);

private:
    QWidget* CreerGroupeEmissions();
    void SuivreLesSaisies();

    /// Null while there is no show.
    const TEvenementPodcastable* EmissionChoisie() const;
    void ListerEmissions();
    void ChargerEnregistrementEmission();
    void SauvegarderEnregistrementEmission();
    void Afficher(const TCaptationEmission& captation);
    TCaptationEmission CaptationAffichee() const;

    const TServiceEmissions& m_emissions;
    TEnregistreurEmissions& m_enregistreur;
    const TDefautsPodcast& m_defauts;
    bool m_remplissage = false;

    QComboBox* m_emission;
    QLabel* m_temoin;
    QComboBox* m_source;
    TChampDossier* m_repertoire;
    TChampModele* m_nom;
    QLineEdit* m_repertoireFtp;
    TChampModele* m_nomFtp;
    QSpinBox* m_delai;
    TCheckGroupBox* m_enregistrer = nullptr;
    TCheckGroupBox* m_podcaster = nullptr;
};
