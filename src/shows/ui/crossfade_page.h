#pragma once

#include "components/forms/page_frame.h"
#include "core/audio/source.h"

#include <optional>

class QTableView;
class TChevauchements;
class TPanneauEcoute;

/// The tab "Crossfading": a folder's audio files, their overlaps, and a player to find them by ear.
class TPageOverlapping : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageOverlapping(TChevauchements& chevauchements);

protected:
    void showEvent(QShowEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void PreparerGrille();
    void AfficherListe();
    bool TraiterTouche(int touche);

    void ArreterEcouteChevauchement();
    void EcouterSelection();
    void EcouterFichierChevauchement(int ligne, TDureeAudio avantLaFin);
    void FixerDepuisLaPosition();
    void Valider(int ligne, const QString& saisie);
    void ReprendreEcoute(int ligne);

    TChevauchements& m_chevauchements;
    QTableView* m_grille;
    TPanneauEcoute* m_ecoute;
    /// What remained to be heard of the current row when it left the player to be renamed.
    std::optional<TDureeAudio> m_reprise;
};
