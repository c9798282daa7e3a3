#pragma once

#include "components/forms/caption.h"

#include <QStringList>

class QWidget;

/// A kind of file: {Msg::..., u"*.html *.htm"_s}.
struct TFiltreFichier
{
    TLibelle Description;
    QString Motifs;
};

/// What a file dialog asks for.
struct TDemandeFichier
{
    TLibelle Titre; ///< the common "open" or "save" title when left out
    QList<TFiltreFichier> Filtres;
    bool TousLesFichiers = true; ///< offered after the filters
};

/// Every picture format that the program reads.
TFiltreFichier FiltreImages();

// `depart` is a file or a folder. All but the last give an empty result when the user cancels.

QString ChoisirFichier(QWidget* parent, const TDemandeFichier& demande, const QString& depart = {});
QStringList ChoisirFichiers(QWidget* parent, const TDemandeFichier& demande, const QString& depart = {});
/// Also accepts the name of a file that does not exist yet.
QString ChoisirFichierEventuel(QWidget* parent, const TDemandeFichier& demande, const QString& depart = {});
/// Asks before overwriting. A name typed without an extension gets that of the chosen filter, whose rank goes to
/// `rangFiltre`.
QString ChoisirFichierAEnregistrer(QWidget* parent, const TDemandeFichier& demande, const QString& depart = {},
                                   int* rangFiltre = nullptr);
/// For a file that may be read or written afterwards: it need not exist, and nothing is asked when it does.
QString ChoisirNomDeFichier(QWidget* parent, const TDemandeFichier& demande, const QString& depart = {});

/// The chosen folder, or `depart` when the user cancels.
QString SelectDirectory(QWidget* parent, const QString& depart);
