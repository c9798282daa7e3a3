/*
 * Declares the settings behind the reports and the service that owns them together with the
 * threads that run the work. The expected path is to load the settings, prepare a request from
 * them, then hand it to the matching thread.
 */
#pragma once

#include "core/service.h"
#include "library/reports/general/custom_report.h"
#include "library/reports/general/report_thread.h"
#include "library/reports/name_search.h"
#include "library/reports/ordering.h"
#include "library/reports/pdf/report_thread.h"

#include <variant>

// Each setting receives the group through *this and its own name as text.
struct TReglagesRapports : TGroupeReglages
{
    // The first day also goes into the name of the SACEM file.
    TReglageDate Debut{*this, u"Rapport global Début"};
    TReglageDate Fin{*this, u"Rapport global Fin"};

    // Serves both as the code in the request and as a part of the file's name.
    TReglageTexte DeclarantSACEM{*this, u"SACEM Déclarant"};
    TReglageTexte RepertoireSACEM{*this, u"SACEM Répertoire"};
    /// The letter of the file, "a" to "z".
    TReglageEntier Ordonnancement{*this, u"SACEM Ordonnancement", 0, {0, 25}};
    // When true, the letter above is ignored and the first one without an existing file is taken;
    // only its upper bound still counts.
    TReglageBooleen OrdonnancementAutomatique{*this, u"SACEM Ordonnancement automatique", true};

    TReglageTexte DeclarantSCPP{*this, u"SCPP Déclarant"};
    TReglageTexte CommentaireSCPP{*this, u"SCPP Commentaire"};
    TReglageTexte FichierSCPP{*this, u"SCPP Fichier"};

    TReglageTexte FichierSPPF{*this, u"SPPF Fichier"};

    // Must stay declared before Classement, whose initialiser receives it: members are built in
    // the order of their declaration.
    TReglageEntier Regroupement{*this, u"Rapport personnalisé regroupement", 0, {0, 2}};
    TReglageClassement Classement{*this, u"Rapport personnalisé classement", Regroupement, ClassementsRapportPerso()};
    TReglageTexte FichierPerso{*this, u"Rapport personnalisé fichier"};

    // PreparerRapportArtiste does not read this one; it takes the artist as an argument.
    TReglageTexte Artiste{*this, u"Rapport artiste Artiste"};
    // When true, the two dates that follow have no effect on the report.
    TReglageBooleen HistoriqueComplet{*this, u"Rapport artiste Historique Complet", true};
    TReglageDate DebutArtiste{*this, u"Rapport artiste Début"};
    TReglageDate FinArtiste{*this, u"Rapport artiste Fin"};
    TReglageBooleen Global{*this, u"Rapport artiste Global", true};
    TReglageBooleen Detail{*this, u"Rapport artiste Détail", true};
    TReglageBooleen Saut{*this, u"Rapport artiste Saut"};
    TReglageTexte CommentaireArtiste{*this, u"Rapport artiste Commentaire"};
};

/// Why a general report cannot start.
enum class TRefusRapport { NomRadioManquant, CodeManquant, DestinationInvalide, LettresEpuisees };

/// The rights societies' declarations, the custom statistics and the artists' reports.
class TServiceRapports : public TService
{
    Q_OBJECT

public:
    explicit TServiceRapports(TContexteStation& station);

    void Charger() override;
    void Enregistrer() override;

    /// What the settings ask for.
    std::variant<TDemandeRapportGlobal, TRefusRapport> PreparerRapportGlobal(TTypeRapportGlobal type,
                                                                             QDate aujourdhui) const;
    /// The file, the station and the moment are left to fill.
    TDemandeRapportPdf PreparerRapportArtiste(const QString& artiste) const;

    // Declared before the threads, so it is destroyed after them.
    TReglagesRapports Reglages;
    TThreadRapportGlobal FilRapportGlobal;
    TThreadRapportArtisteAnnonceur FilRapportArtiste;
    TThreadRechercheArtisteAnnonceur FilRechercheArtistes;

private:
    /// Empty when every letter is taken.
    QString FichierSACEM() const;
};
