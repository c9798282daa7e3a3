#pragma once

#include "audience/graphs/curves.h"
#include "audience/graphs/publication.h"
#include "core/time/wall_minutes.h"

struct TReglagesArchivesAudience : TGroupeReglages
{
    TReglageChoix<FormatAudience> Format{*this, u"Graphique type", FormatAudience::Gif, FormatAudience::Csv};
    TReglageEntier Largeur{*this, u"Graphique X", 800, {200, 1024}};
    TReglageEntier Hauteur{*this, u"Graphique Y", 600, {200, 1024}};
    TReglageTexte Nom{*this, u"Graphique nom"};
    TReglageTexte Fond{*this, u"Graphique Fond"};
    TReglageBooleen Transparent{*this, u"Graphique Fond Transparent"};

    TReglageDate Debut{*this, u"Graphique début"};
    TReglageDate Fin{*this, u"Graphique fin"};
    TReglageTexte DossierExport{*this, u"Graphique répertoire"};

    TReglageTexte Adresse{*this, u"Graphique URL"};
    TReglageEntier Heures{*this, u"Graphique URL intervalle", 2, {1, 24}};
};

/// Turns days of audience into files: archived in a folder, exported one by one, or uploaded on a schedule.
class TServiceArchivesAudience : public TService
{
    Q_OBJECT

public:
    TServiceArchivesAudience(TContexteStation& station, const TServiceSurveillance& surveillance,
                             const TServiceCourbes& courbes);

    void Charger() override;
    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;

    TOptionsFichierAudience OptionsFichier() const;

    /// Looks for data in the period of the settings.
    void PreparerArchivage();
    void Archiver(const TInfosGraphiquesMini& demande, const QString& dossier);
    void AnnulerArchivage() { m_filArchive.DemanderArret(); }

    /// Saves a graph as it is shown, or its day's rows.
    void ExporterGraphique(RangGraphique rang, const QString& fichier, FormatAudience format);

    /// Uploads today's graph, after yesterday's when the last upload was yesterday.
    void EnvoyerGraphiques(TDateTime maintenant);
    bool EnvoiEnCours() const { return m_filEnvoi.EnCours(); }
    /// Only once the schedule has made its first attempt.
    bool PeutForcerEnvoi() const { return m_dernierEnvoi && EnvoiPossible(); }

    TReglagesArchivesAudience Reglages;

signals:
    void ArchivagePrepare(const TInfosGraphiquesMini& demande, const TResultat<bool>& donnees);
    void ArchivageAvance(int jours);
    void ArchivageTermine(const TResultat<void>& resultat);
    void EnvoiChange();

private:
    bool EnvoiPossible() const;
    std::chrono::hours Intervalle() const { return std::chrono::hours{Reglages.Heures.Valeur()}; }

    const TServiceSurveillance& m_surveillance;
    const TServiceCourbes& m_courbes;
    /// Tells the second pass of the repeated hour from a clock put back by hand.
    TMinutesMurales m_minutes;
    std::optional<TDateTime> m_dernierEnvoi;
    /// A day that has ended, and whose finished graph the script has yet to accept.
    std::optional<TDateTime> m_veilleDue;
    bool m_envoiEchoue = false;
    TFilReseau m_filArchive;
    TFil m_filExport;
    TFilReseau m_filEnvoi;
};
