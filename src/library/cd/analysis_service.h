#pragma once

#include "core/audio/source.h"
#include "core/service.h"
#include "core/threads/worker.h"
#include "library/cd/analysis.h"

#include <QTimer>

class TChevauchements;

/// How the CD drives are reached.
struct TAccesCD
{
    std::function<QStringList()> Lister = LecteursCD;
    std::function<std::unique_ptr<TLecteurCD>(const QString&)> Ouvrir = OuvrirLecteurCD;
};

struct TReglagesAnalyse : TGroupeReglages
{
    TReglageEntier Largeur{*this, u"Fiche ISRC - Width", 450};
    TReglageEntier Hauteur{*this, u"Fiche ISRC - Height", 455};
    TReglageTexte Dossier{*this, u"Fiche ISRC - Dossier"};
    /// Each column's width, followed by "|".
    TReglageTexte Largeurs{*this, u"Fiche ISRC - Largeurs"};
};

/// Analyses a CD or a folder in the background, one at a time.
class TAnalyseCD : public TService
{
    Q_OBJECT

public:
    TAnalyseCD(TContexteStation& station, const TChevauchements& chevauchements, TAccesCD acces = {});

    void Charger() override;
    void Enregistrer() override;
    /// When its window closes. A database that another thread is writing gets them at the next periodic save.
    void EnregistrerReglages();

    QStringList Lecteurs() const { return m_acces.Lister(); }
    /// Whose sound outputs the tracks are heard on.
    const TChevauchements& Chevauchements() const { return m_chevauchements; }

    /// Starts on the drive or the folder of the settings, in place of any analysis that runs.
    void Analyser();
    bool EnCours() const { return m_fil.EnCours(); }
    /// `Terminee` follows within a second, even from a drive that hangs.
    void Stopper();

    /// How to open the sound of a row of the last analysis.
    TOuvertureAudio Son(const TPisteAnalysee& piste) const;

    TReglagesAnalyse Reglages;

signals:
    void Commencee(bool surUnCD);
    void Trouve(const TTrouvaille& trouvaille);
    void Terminee();

private:
    void Terminer();

    const TChevauchements& m_chevauchements;
    const TAccesCD m_acces;
    /// Empty when the last analysis was that of a folder.
    QString m_lecteur;
    QTimer m_horlogeStop;
    TFilReseau m_fil;
};
