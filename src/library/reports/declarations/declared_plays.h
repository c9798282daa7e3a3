#pragma once

#include "core/text/text.h"
#include "core/time/clock.h"

#include <QString>

#include <vector>

class TSqliteBase;

/// A title with its artist, as the library holds them; what is missing is empty.
struct TTitreDeclare
{
    qint64 ID = 0;
    QString Titre;
    QString Genre;
    QString Support;
    QString Auteur;
    QString Compositeur;
    QString Marque;
    QString ISRC;
    QString ReferenceCommerciale;
    QString CodeBarre;
    QString Rondelle;
    QString Piste;
    bool InterpretesPresents = false;
    /// False for jingles and whatever else went on air without an artist: they are never declared.
    bool AvecArtiste = false;
    QString Artiste;
    QString Nom;
    QString Prenom;

    bool EstEmission() const { return Genre == u"EMI" || Genre == u"EMS"; }
    QString NomComplet() const { return Rogner(Nom + u' ' + Prenom); }
};

struct TDiffusionDeclaree
{
    TDateTime Date;
    std::chrono::seconds Duree;
    const TTitreDeclare* Titre;
    /// The same as the title says, at hand: a million plays in no order of title would each wait on memory for it.
    bool Emission;
};

/// What a period holds. It is read once, so that what was checked and counted is what gets written.
struct TPeriodeDeclaree
{
    TPeriodeDeclaree() = default;
    TPeriodeDeclaree(TPeriodeDeclaree&&) = default;

    /// The place of a title in Titres.
    size_t Rang(const TTitreDeclare& titre) const { return static_cast<size_t>(&titre - Titres.data()); }

    /// Every title that went on air, in the order of their ids.
    std::vector<TTitreDeclare> Titres;
    /// The plays that count, in date order: ended, three seconds long at least, and with an artist.
    std::vector<TDiffusionDeclaree> Diffusions;
};

/// The history's ids must run without gaps.
TPeriodeDeclaree LirePeriodeDeclaree(TSqliteBase& base, TDateTime debut, TDateTime fin);
