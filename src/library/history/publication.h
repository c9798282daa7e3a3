#pragma once

#include "core/service.h"
#include "core/threads/worker.h"

#include <QTimer>

struct TReglagesPublication : TGroupeReglages
{
    TReglageEntier Minutes{*this, u"Historique minutes", 5, {1, 600}};
    TReglageBooleen SurDisque{*this, u"Historique option fichier"};
    TReglageBooleen ParURL{*this, u"Historique option URL"};
    /// An XML document when its extension says so, else a web page.
    TReglageTexte Fichier{*this, u"Historique fichier"};
    TReglageTexte URL{*this, u"Historique URL"};
};

/// Publishes the plays of the last days at regular intervals: in a file, to the station's playlist script, or both.
/// A run that fails is not reported; the next one tries again.
class TServicePublication : public TService
{
    Q_OBJECT

public:
    TServicePublication(TContexteStation& station, const TReglageEntier& jours);

    void Charger() override;
    void Demarrer() override;
    void Enregistrer() override;

    /// There is somewhere to publish, and no run is under way.
    bool PeutPublier() const;
    void Publier(TDateTime maintenant);

    TReglagesPublication Reglages;

signals:
    void EtatChange();

private:
    // Empty when that way is off or not usable.
    QString Fichier() const;
    QString URL() const;
    void Rearmer();

    const TReglageEntier& m_jours;
    bool m_scriptPerime = false;
    /// Stopped during a run: the interval counts from its end.
    QTimer m_horlogePlaylist;
    TFilReseau m_fil;
};
