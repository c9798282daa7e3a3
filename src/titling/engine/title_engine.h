#pragma once

#include "core/service.h"
#include "titling/engine/send_queue.h"
#include "titling/engine/title_choice.h"
#include "titling/sources/source_reader.h"

class TServiceEmissions;
class TServiceFiltres;
class TServiceHistorique;
class TServiceSources;
struct TEvenementPodcastable;

/// Every second: reads the sources, records a new title, chooses what is displayed and hands that on.
class TMoteurTitrage : public TService
{
    Q_OBJECT

public:
    TMoteurTitrage(TContexteStation& station, const TServiceEmissions& emissions, TServiceHistorique& historique,
                   const TServiceSources& sources, const TServiceFiltres& filtres);

    void Charger() override;
    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;

    /// The title on air, as last displayed. It stays when there is nothing new to display.
    const QString& TitreEnCours() const { return m_titreEnCours; }
    /// The local file that the title on air is read from; empty when it comes from elsewhere.
    const QString& FichierEnCours() const { return m_fichierEnCours; }
    /// A read of a source, or a write of the title file, has not ended.
    bool TravailEnCours() const;

    /// Queues what is on air for the web site.
    void Annoncer(TDateTime maintenant);

    TReglagesTitrage Reglages;
    TFileEnvoiURL FileEnvoiURL;
    /// Where outside programs find the title on air.
    QString FichierTitre;

signals:
    /// A show began, ended or gave way to another.
    void EmissionChangee(bool emissionEnCours);
    void FichierEnCoursChange(const QString& fichier);
    /// Every second that has a title to display, changed or not.
    void TitreDiffuse(const QString& titre);

private:
    void SuivreEmission(const TEvenementPodcastable* emission);
    void LireSources(const TEvenementPodcastable* emission, TDateTime maintenant);
    /// The source that supplies the title.
    const TLecteurSource& SourceAntenne() const;
    void AccepterTitre(TDateTime maintenant);
    QString ChoisirTitre(const TEvenementPodcastable* emission, TDateTime maintenant);
    void Diffuser(const QString& titre, TDateTime maintenant);
    void EcrireFichierTitre();

    const TServiceEmissions& m_emissions;
    TServiceHistorique& m_historique;
    const TServiceSources& m_sources;
    const TServiceFiltres& m_filtres;

    std::optional<int> m_derniereEmissionVue;
    TLecteurSource m_sourceDefaut;
    TLecteurSource m_sourceEmission;
    QString m_fichierEnCours;
    /// The source's last accepted title, unfiltered.
    QString m_titreLu;
    TDateTime m_derniereMiseAJour;
    TChoixTitre m_choix{Reglages};
    QString m_titreEnCours;
    bool m_fichierAEcrire = false;
    TFil m_filFichier;
};
