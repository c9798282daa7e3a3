/*
 * Declares an editor that shows one podcast at a time, either as fields to change or as a transfer
 * in progress. The owner gives it a podcast through AfficherInfosPodcast and can ask EstModifie
 * first, because that call discards unsaved edits.
 */
#pragma once

#include "shows/podcasts/podcast_service.h"
#include "shows/ui/transfer_controls.h"

/// The fields of one podcast, or the progress of its transfer.
class TEditeurPodcast : public QWidget
{
    Q_OBJECT

public:
    explicit TEditeurPodcast(TServicePodcasts& service);

    /// What the dialogs that choose a podcast's file ask for.
    static TDemandeFichier Demande();

    /// Drops pending edits; nothing empties the editor.
    void AfficherInfosPodcast(const std::optional<TPodcast>& podcast);
    const std::optional<TPodcast>& Podcast() const { return m_podcast; }
    // The button doubles as the flag, so code that enables or disables it also changes what counts
    // as modified.
    bool EstModifie() const { return m_valider->isEnabled(); }
    // Index 0 is the file tab because CreerOnglets adds it first.
    void MontrerOngletFichier() { m_classeur->setCurrentIndex(0); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void CreerOnglets();
    void RelierChamps();
    void Programmer(TDateTime date);
    void AfficherTaille();
    void AfficherProgression();
    void Valider();
    void Interrompre();

    TServicePodcasts& m_service;
    // Empty when no podcast is shown; otherwise the values last given, without the edits made
    // since.
    std::optional<TPodcast> m_podcast;
    TClasseur* m_classeur = new TClasseur("ClasseurUploadOptions");
    // Demande is static, so it can be called here while the object is still being built.
    TChampFichier* m_fichier = new TChampFichier("Upload_OptionsFichier", Demande());
    QLabel* m_taille = CreerEtiquette("Upload_OptionsTaille");
    QDateEdit* m_jour = CreerDate("Upload_OptionsProgrammationJour");
    QTimeEdit* m_heure = CreerHeure("Upload_OptionsProgrammationHeure");
    QLineEdit* m_repertoire = CreerSaisie("Upload_OptionsRepertoireFTP");
    QLineEdit* m_nom = CreerSaisie("Upload_OptionsNomFTP");
    QLabel* m_legende = CreerEtiquette("Upload_OptionsProgressionFTPLabel1", Msg::Progression);
    QProgressBar* m_progression = CreerBarreTransfert(QStringLiteral("Upload_FichierCourantProgression1"));
    TSocleBouton* m_valider = CreerBouton("Upload_Options1Valider", Msg::Valider, "validate", [this] { Valider(); });
    TSocleBouton* m_interrompre =
        CreerBouton("Upload_Options1Interrompre", Msg::Interrompre, "stop", [this] { Interrompre(); });
    TFilReseau m_mesure;
};
