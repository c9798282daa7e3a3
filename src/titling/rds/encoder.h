#pragma once

#include "core/files/file_notification.h"
#include "titling/rds/encoder_settings.h"
#include "titling/rds/link.h"
#include "titling/rds/rules.h"

/// What the page shows of an encoder. A title that is not known is left out.
struct TEtatDiffuseur
{
    bool Connecte = false;
    bool EvenementActif = false;
    bool Annonce = false;
    /// The start text has gone out, and the stop text has not.
    bool AnnonceImportante = false;
    /// The encoder has been asked for its title.
    bool Lecture = false;
    std::optional<QString> TitreCourant;
    std::optional<QString> Transmis;
    std::optional<QString> Emis;
    std::optional<QString> Erreur;
};

/// One RDS encoder: turns the title, the trigger text and the announcement file into commands for its link.
class TDiffuseurRDS : public QObject
{
    Q_OBJECT

public:
    TReglagesDiffuseur Reglages;

    /// From then on the settings take effect as they change, except those that are typed: once their editing ends,
    /// the page calls Titrer or AppliquerLiaison.
    void Demarrer();

    void NouveauTitre(const QString& titre);
    void Titrer();
    void AppliquerLiaison();
    void DemanderTitreEmis();
    void Essayer(const QString& requete);
    /// Sends the manual commands; a stopped encoder's link opens just for them.
    void EnvoyerCommandes();
    void OublierErreur();

    const TEtatDiffuseur& Etat() const { return m_etat; }

signals:
    void EtatChange();
    void ReponseEssai(const QString& reponse);
    void LigneJournal(const QString& ligne);

private:
    /// A file that is read off the interface thread whenever it changes.
    struct TFichierSuivi
    {
        TATFileNotification Notification;
        TFilReseau Lecture;
    };

    void SuivreReglages();
    void SuivreLiaison();
    void SuivreActif();
    void LireSource();
    void LireFichierAnnonce();

    bool AppliquerReglages();
    void LiaisonEtat(bool connecte, const QString& erreur);
    void ReprendreContact();
    void ToutRenvoyer();
    bool PeutTitrer() const;
    bool DetecterEvenement(const QString& source);
    void AppliquerEvenement();
    void AppliquerAnnonce(bool renvoyer);
    void Diffuser(const QString& texte);
    void TransmettreTitre(const QString& texte);
    void Interroger(QStringView suffixe);
    void EnvoyerLignes(const TReglageTexte& lignes);
    void EnvoyerCommande(const QString& texte, CibleRDS cible = CibleRDS::Aucune);

    TEtatDiffuseur m_etat;
    bool m_demarre = false;
    /// The opening commands have gone out, and the closing ones have not.
    bool m_evenementOuvert = false;
    /// How many times the link came up since m_accalmie started.
    int m_connexions = 0;
    QTimer m_accalmie;
    /// None until the program has a title on air.
    std::optional<QString> m_titreTVL;
    std::optional<QString> m_titreFichier;
    TAnnonceRDS m_annonce;
    TAnnonceRDS m_ancienneAnnonce;
    std::optional<TReglagesLiaison> m_reglagesAppliques;
    TFichierSuivi m_source;
    TFichierSuivi m_fichierAnnonce;
    TFilLiaison m_liaison;
};
