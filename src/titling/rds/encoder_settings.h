#pragma once

#include "core/settings/setting.h"
#include "titling/rds/channel.h"

class TFichierIni;

/// Several lines, stored one per key.
struct TReglageLignes : TReglageTexte
{
    using TReglageTexte::TReglageTexte;
};

/// One encoder's settings. They are stored as a section of an INI text, not as keys of their own.
struct TReglagesDiffuseur : TGroupeReglages
{
    TReglageTexte Nom{*this, u"Nom"};
    TReglageBooleen Actif{*this, u"Actif"};
    /// 0 for the program's title, 1 for `Fichier`.
    TReglageChoixStrict<int> Source{*this, u"Source", 0, 1};
    TReglageTexte Fichier{*this, u"Fichier"};
    TReglageTexte Prefixe{*this, u"Prefixe"};
    TReglageBooleen Majuscules{*this, u"Majuscules", true};
    TReglageBooleen SansAccents{*this, u"SansAccents", true};
    TReglageBooleen Nettoyer{*this, u"Nettoyer", true};
    TReglageBooleen Tronquer{*this, u"Tronquer", true};
    TReglageLignes CommandeTitrage{*this, u"CommandeTitrage", QStringLiteral("PS_TEXT")};

    /// 0 for a serial port, 1 for TCP.
    TReglageEntier Liaison{*this, u"Liaison", 0, {0, 1}};
    TReglageTexte Hote{*this, u"Hote"};
    TReglageEntier PortTcp{*this, u"PortTcp", 0, {0, 99999}};
    TReglageTexte Port{*this, u"Port", ListerPortsSerie().value(0, QStringLiteral("COM1"))};
    TReglageEntier Vitesse{*this, u"Vitesse", 9600};
    TReglageEntier Bits{*this, u"Bits", 8, {5, 8}};
    TReglageChoix<PariteSerie> Parite{*this, u"Parite", PariteSerie::Aucune, PariteSerie::Espace};
    TReglageChoix<BitsArretSerie> BitsArret{*this, u"BitsArret", BitsArretSerie::Un, BitsArretSerie::Deux};
    TReglageChoix<FluxSerie> Flux{*this, u"Flux", FluxSerie::Aucun, FluxSerie::Logiciel};
    TReglageEntier Retard{*this, u"Retard", 0, {0, 10000}};
    TReglageEntier Delai{*this, u"Delai", 100, {50, 10000}};
    TReglageBooleen SansReponse{*this, u"SansReponse"};

    TReglageTexte Declencheur{*this, u"Declencheur"};
    TReglageBooleen PasTitrer{*this, u"PasTitrer"};
    TReglageLignes Ouverture{*this, u"Ouverture"};
    TReglageLignes Fermeture{*this, u"Fermeture"};
    TReglageLignes Commande{*this, u"Commande"};

    TReglageTexte AnnonceFichier{*this, u"AnnonceFichier"};
    TReglageTexte AnnonceDepart{*this, u"AnnonceDepart"};
    TReglageTexte AnnonceArret{*this, u"AnnonceArret"};

    void LireSection(const TFichierIni& ini, const QString& section);
    void EcrireSection(TFichierIni& ini, const QString& section) const;
    /// From a settings file of the older, separate plug-in.
    void ReprendreAncien(const TFichierIni& ini);

    TReglagesLiaison ReglagesLiaison() const;
    /// Empty when the program's title is the source.
    QString FichierSource() const;
};
