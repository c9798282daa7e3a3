#pragma once

#include "shows/schedule/shows.h"
#include "titling/engine/send_queue.h"

/// All that one posting tells the station's web site.
struct TAnnonceAntenne
{
    TEnvoiURL Donnees;
    /// The source's title after the filters, by which the library knows it.
    QString TitreFiltre;
    TProchainEvenementEntier NextEmission;
    QString NomRadio;
};

/// The content of "onair.xml". It describes the song only when the title library holds it and can be read.
QByteArray ConstruireDocumentAntenne(TSqliteBase& base, const TAnnonceAntenne& annonce);
