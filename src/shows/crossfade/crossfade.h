#pragma once

#include "core/service.h"
#include "core/threads/worker.h"
#include "platform/audio_devices.h"

struct TFichierChevauchement
{
    QString Chemin;
    /// The overlap in seconds, as shown; empty when the name holds none.
    QString Valeur;
    /// A rename is under way; the row takes no other until it has ended.
    bool EnRenommage = false;
};

struct TReglagesChevauchement : TGroupeReglages
{
    TReglagesChevauchement();

    TReglageTexte Repertoire;
    TReglageTexte Peripherique{*this, u"Périphérique lecture"};
};

/// The crossfade tool: the audio files of one folder, and the overlap written in each one's name.
class TChevauchements : public TService
{
    Q_OBJECT

public:
    explicit TChevauchements(TContexteStation& station) : TService(station) {}

    void Charger() override;
    void Enregistrer() override;

    /// The sound outputs found at start.
    const std::vector<TPeripheriqueAudio>& Sorties() const { return m_sorties; }
    const std::vector<TFichierChevauchement>& Fichiers() const { return m_fichiers; }

    /// Empties the list and reads the folder again, in the background.
    void Actualiser();
    bool AnalyseEnCours() const { return m_analyse.EnCours(); }

    /// Writes what the user entered into the file's name, in the background. Anything but a number of at most five
    /// characters removes the overlap.
    void RenommerFichierChevauchement(int ligne, const QString& saisie);

    TReglagesChevauchement Reglages;

signals:
    void ListeChangee();
    void LigneChangee(int ligne);
    void Renomme(int ligne);
    /// The file is gone or locked, or the new name is taken.
    void RenommageRefuse(const QString& chemin);

private:
    void ConclureRenommage(const QString& ancien, const std::optional<TFichierChevauchement>& nouveau);

    std::vector<TPeripheriqueAudio> m_sorties;
    std::vector<TFichierChevauchement> m_fichiers;
    TFilReseau m_analyse;
    TFilReseau m_renommages;
};
