#pragma once

#include "core/language/texts.h"
#include "library/titles/title_row.h"

/// How a column with a fixed shape is typed and shown.
struct TMaskInfos
{
    /// One of Qt's input masks.
    QString Mask;
    /// The blank pattern: it clears the value, and shows one that does not fit.
    QString DefaultValue;
};

/// Nothing but for the ISRC and the bar code.
std::optional<TMaskInfos> MasqueColonne(TTypeColumn colonne);

/// Turns stored values into the grid's texts and back, in the language in force when it was made.
class TFormatColonnes
{
public:
    /// Empty for a check box.
    QString FormaterValeurColonne(const TLigneTitre& ligne, TTypeColumn colonne) const;
    /// What an editor's text is stored as; nothing when it is refused.
    std::optional<TValeurColonne> DeformaterValeurColonne(const QString& texte, TTypeColumn colonne) const;

    /// The genres or the supports.
    const QList<TGenre>& Choix(TTypeColumn colonne) const;

private:
    QList<TGenre> m_genres = ListeGenres();
    QList<TGenre> m_supports = ListeSupports();
};

/// The entry of that code, in any case; null when there is none.
const TGenre* TrouverCode(const QList<TGenre>& liste, const QString& code);
