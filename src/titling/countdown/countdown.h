#pragma once

#include "core/files/file_notification.h"
#include "core/service.h"
#include "core/threads/worker.h"
#include "titling/countdown/title_lookup.h"

#include <QDateTime>

#include <array>
#include <functional>

class TServiceEmissions;
class TServiceFiltres;

struct TReglagesCompteur : TGroupeReglages
{
    TReglageBooleen Visible{*this, u"Intro_timing Visible"};
    TReglageBooleen Transparente{*this, u"Intro_timing Transparente"};
    TReglageEntier Transparence{*this, u"Intro_timing Transparence", 100, {50, 220}};
    TReglageBooleen Publicites{*this, u"Intro_timing Publicités"};
    TReglageCouleur CouleurTexte{*this, u"Intro_timing Couleur Texte", 0xFF0000};
    TReglageCouleur CouleurFond{*this, u"Intro_timing Couleur Fond", 0x000000};

    TReglageBooleen AvecEmissions{*this, u"Intro_timing Emission"};
    TReglageCouleur FondEmission{*this, u"Intro_timing Emission Couleur Fond", 0x800000};

    TReglageBooleen ProchainTitre{*this, u"Intro_timing Prochain titre"};
    TReglageTexte FichierProchain{*this, u"Intro_timing Prochain titre Fichier"};
    TReglageCouleur TexteProchain{*this, u"Intro_timing Prochain titre Couleur Texte", 0x00FF00};

    TReglageBooleen PrevenirTitre{*this, u"Intro_timing Titre"};
    TReglageCouleur FondTitre{*this, u"Intro_timing Titre Couleur Fond", 0x000080};
    TReglageEntier HeuresTitre{*this, u"Intro_timing Titre Heures", 3, {1, 24}};

    TReglageBooleen PrevenirArtiste{*this, u"Intro_timing Artiste"};
    TReglageCouleur FondArtiste{*this, u"Intro_timing Artiste Couleur Fond", 0x800080};
    TReglageEntier HeuresArtiste{*this, u"Intro_timing Artiste Heures", 3, {1, 24}};

    TReglageEntier Gauche{*this, u"Fiche compteur Left", 0};
    TReglageEntier Haut{*this, u"Fiche compteur Top", 0};
};

/// The coming advertising break, as the presenter reads it.
struct TMessagePublicitaire
{
    QString Titre;
    QString Contenu;
};

/// "09.3"; "??.?" for a negative time.
QString FormaterCompteur(std::chrono::milliseconds duree);

/// What is left at `maintenant` of an intro that began at `debut`, both read on the clock: the time gone is real time,
/// across a change of time too.
std::chrono::milliseconds ResteIntro(std::chrono::milliseconds intro, TDateTimePrecis debut,
                                     TDateTimePrecis maintenant);

/// What the countdown window shows: the intro of the title on air and of the next one, read from the playout
/// software's files the moment they change, and the warnings that colour them.
class TServiceCompteur : public TService
{
    Q_OBJECT

public:
    TServiceCompteur(TContexteStation& station, const TServiceEmissions& emissions, const TServiceFiltres& filtres);

    TReglagesCompteur Reglages;
    /// The system clock's true time (Unix time), which tells the passes of the hour repeated in autumn apart.
    std::function<qint64()> HorlogeSysteme = &InstantSysteme;

    void Charger() override;
    void Demarrer() override;
    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;

    /// The local file that supplies the title on air; empty when none does.
    void SuivreFichierEnCours(const QString& fichier);
    void SuivreEmission(bool emissionEnCours);
    void ModifierIntro(int idTitre, double secondes);
    /// An empty title announces no break.
    void AnnoncerEcran(const QString& titre, const QString& contenu);
    void MontrerEnregistrement(bool allume);

    /// What is left of the intro on air, or the whole intro of the next title.
    std::chrono::milliseconds Temps(TTypeInfosTitre type, TDateTimePrecis maintenant) const;
    quint32 CouleurFond(TTypeInfosTitre type, TDateTime maintenant) const;
    /// Null when there is no break to show.
    const TMessagePublicitaire* Ecran() const;
    bool EnregistrementAllume() const { return m_enregistrement; }

signals:
    void Change();

private:
    struct TSuivi
    {
        TInfosTitre Infos;
        TATFileNotification Notification;
        TFilReseau Lecture;
        TFil Recherche;
    };

    TSuivi& Suivi(TTypeInfosTitre type) { return m_suivis[static_cast<int>(type)]; }
    const TInfosTitre& Infos(TTypeInfosTitre type) const { return m_suivis[static_cast<int>(type)].Infos; }
    void SuivreFichierProchain();
    /// Without `heure`, the title began when its file was last written.
    void LireTitre(TTypeInfosTitre type, std::optional<TDateTimePrecis> heure = std::nullopt);
    void LancerInfosTitre(TTypeInfosTitre type, TDateTimePrecis heure, const QString& titre);

    const TServiceEmissions& m_emissions;
    const TServiceFiltres& m_filtres;
    TMessagePublicitaire m_ecran;
    bool m_enregistrement = false;
    std::array<TSuivi, 2> m_suivis;
};
