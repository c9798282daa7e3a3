#pragma once

#include "components/forms/controls.h"
#include "core/audio/player.h"
#include "core/threads/worker.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QTimer>

/// The small player under a list of sounds: output, title, position and transport buttons.
class TPanneauEcoute : public QGroupBox
{
    Q_OBJECT

public:
    /// The controls' names begin with `prefixe`.
    TPanneauEcoute(const QString& prefixe, const std::vector<TPeripheriqueAudio>& sorties);

    /// Adds a button after the transport buttons, enabled while a sound is loaded.
    void AjouterBouton(const QString& nom, QAnyStringView icone, Msg bulle, TActionControle action);
    /// The first output stands in for a name that none bears.
    void ChoisirSortie(const QString& nom);
    void AutoriserNavigation(bool autorisee);

    /// Opens the sound in the background and makes it ready to play, from its start or that long before its end.
    /// A sound that does not open leaves the player idle.
    void Preparer(const TOuvertureAudio& ouvrir, const QString& titre, std::optional<TDureeAudio> avantLaFin = {});
    /// Lets go of the sound.
    void Arreter();
    /// Plays or pauses; false when no sound is loaded.
    bool Basculer();
    /// What remains to be heard; nothing when no sound is loaded.
    std::optional<TDureeAudio> Restant() const;

signals:
    /// Previous (-1) or next (1) was clicked.
    void PasDemande(int pas);
    void SortieChoisie(const QString& nom);

private:
    void Lire();
    void Suspendre();
    void Suivre();
    void AfficherPosition();
    void AfficherTemps();
    void AfficherEtat();

    const std::vector<TPeripheriqueAudio> m_sorties;
    std::optional<TLecteurAudio> m_lecteur;
    QTimer m_horloge;
    TFilReseau m_ouverture;

    QComboBox* m_sortie;
    QLabel* m_titre;
    QSlider* m_barre;
    QLabel* m_temps;
    TSocleBouton* m_precedent;
    TSocleBouton* m_lecture;
    TSocleBouton* m_pause;
    TSocleBouton* m_suivant;
    QList<QWidget*> m_actifsAvecUnSon;
    QBoxLayout* m_boutons;
};
