#pragma once

#include "advertising/playout/preparation.h"
#include "core/files/folders.h"
#include "core/service.h"

struct TReglagesPublicites : TGroupeReglages
{
    TReglageBooleen Actif{*this, u"Publicités actif"};
    TReglageEntier Maximum{*this, u"Publicités Maximum", 5, {0, MaximumSpots}};
    /// Advertisements per self-promotion.
    TReglageEntier Repartition{*this, u"Publicités Répartition Autopromotions", 3, {1, 20}};
    TReglageTexte Minutes{*this, u"Publicités Minutes"};
    /// The plan reaches the end of the day that lies this many days after today.
    TReglageEntier Jours{*this, u"Publicités Jours", 7, {3, 31}};
    TReglageBooleen MontrerLogos{*this, u"Publicités montrer logos", true};

    /// A TTypeInterface, once loaded.
    TReglageEntier Interface{*this, u"Publicités Interface Playlist", 0};
    TReglageTexte Playlist{*this, u"Publicités Interface Playlist Fichier"};
    TReglageTexte RepertoireDestination{*this, u"Publicités Répertoire Destination", DossierProgramme()};
    TReglageTexte NomGenerique{*this, u"Publicités Nom Générique", {}, TReglageTexte::Rogne};
    TReglageTexte Decrochages{*this, u"Publicités Répertoire Décrochages", DossierProgramme()};
    TReglageTexte Raccrochages{*this, u"Publicités Répertoire Raccrochages", DossierProgramme()};
    TReglageTexte Logos{*this, u"Publicités Répertoire Logos", DossierProgramme()};
};

/// When breaks come, what they hold, and where the playout software finds them. Its files follow the settings.
class TConfigurationPublicites : public TService
{
    Q_OBJECT

public:
    explicit TConfigurationPublicites(TContexteStation& station);

    void Charger() override;
    void Demarrer() override;
    void Enregistrer() override;

    /// The minutes of every hour at which a break starts, in ascending order.
    const QList<int>& Minutes() const { return m_minutes; }
    bool EstMinutePublicitaire(TDateTime date) const;
    /// Far enough from every listed minute, across the hour's end too.
    bool MinuteCompatible(int minute) const;
    /// Does nothing for a minute that is not compatible.
    void AjouterMinute(int minute);
    void RetirerMinutes(const QList<int>& minutes);

    TConfigGeneralePublicites ConfigGeneralePublicites() const;
    THabillageEcran Habillage() const;

    /// Creates the missing files although the tool is off. `fin` runs once the disk is up to date.
    void CreerFichiers(std::function<void()> fin);
    bool FichiersEnMouvement() const { return m_fil.EnCours(); }

    TReglagesPublicites Reglages;

signals:
    /// What the plan was calculated from has changed.
    void ReglesChangees();
    /// The files that were prepared for the playout software no longer count.
    void InterfaceVidee();

private:
    void LireMinutes();
    void EcrireMinutes();
    void AppliquerConfigurationPublicites(bool vider);

    QList<int> m_minutes;
    TConfigGeneralePublicites m_appliquee;
    TFilReseau m_fil;
};
