#pragma once

#include "core/service.h"
#include "core/threads/worker.h"
#include "library/history/history_table.h"

#include <QTimer>

class TServiceBibliotheque;
class TServiceHistorique;

struct TReglagesConsultation : TGroupeReglages
{
    /// Also the days that are published.
    TReglageEntier Jours{*this, u"Historique jours", 1, {1, 7}};
    /// Otherwise the period ends with `DernierJour`.
    TReglageBooleen JusquaMaintenant{*this, u"Historique affichage", true};
    TReglageDate DernierJour{*this, u"Historique affichage jour"};
    /// 0 until the grid has first been shown.
    TReglageEntier Largeurs[TTableHistorique::NombreColonnes]{
        {*this, u"Historique colonne 1", 0}, {*this, u"Historique colonne 2", 0}, {*this, u"Historique colonne 3", 0}};
};

/// Keeps the plays of the chosen days on show, and deletes those that the user rejects.
class TServiceConsultation : public TService
{
    Q_OBJECT

public:
    TServiceConsultation(TContexteStation& station, const TServiceHistorique& historique,
                         const TServiceBibliotheque& bibliotheque);

    void Charger() override;
    void Demarrer() override;
    void Enregistrer() override;

    TTableHistorique& Table() { return m_table; }
    /// The history holds no play at all, on these days or on others.
    bool EstVide() const { return m_vide; }
    /// The table is about to change.
    bool EnCours() const;

    void LireHistoriquePlaylist(TDateTime maintenant);
    /// The two ends, true instants, are included, and may come in either order.
    void EffacerHistorique(qint64 borne, qint64 autreBorne);
    void ViderHistorique();

    TReglagesConsultation Reglages;

signals:
    void Relu();

private:
    void Programmer();
    void Ecrire(std::function<void(TSqliteBase&)> ecriture);

    TTableHistorique m_table;
    bool m_vide = true;
    /// Gathers the requests that come together into one reading.
    QTimer m_horlogeProgrammation;
    QTimer m_horlogeMinute;
    TFil m_filLecture;
    TFil m_filEcriture;
};
