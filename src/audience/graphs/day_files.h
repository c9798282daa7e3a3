#pragma once

#include "audience/graphs/graph.h"
#include "core/threads/worker.h"

/// The values are those stored in the settings.
enum class FormatAudience { Gif, Png, Jpg, Bmp, Wmf, Csv };

/// "GIF" to "CSV", in the order of the enumeration.
QStringList NomsFormatsAudience();
QString NomFormat(FormatAudience format);

/// How a day becomes a file.
struct TOptionsFichierAudience
{
    FormatAudience Format = FormatAudience::Gif;
    /// A pattern for NomFichierDate.
    QString Nom;
    QSize Taille{800, 600};
    /// A picture file; empty for the built-in tile.
    QString Fond;
    /// In GIF and PNG, for the colour of the bottom left pixel.
    bool Transparent = false;
    bool PiedVisible = false;

    QString NomFichier(TDateTime jour) const;
};

/// Makes the contents of day files, on any thread. Throws EErreur.
class TGenerateurFichiersAudience
{
public:
    explicit TGenerateurFichiersAudience(TOptionsFichierAudience options);

    /// The day's graph, or as CSV the rows of all its servers, of which a day may hold many thousands: a stop
    /// request ends their listing with EInterrompu.
    QByteArray Jour(TSqliteBase& base, TDateTime jour, const TOptionsCourbes& courbes,
                    const TContexteFil& fil = TContexteFil{}) const;
    QByteArray Image(TGraphiqueAudience graphique) const;

private:
    TOptionsFichierAudience m_options;
    QImage m_fond;
};
