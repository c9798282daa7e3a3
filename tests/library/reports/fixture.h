#pragma once

#include "library/reports/general/report_thread.h"
#include "support/support.h"
#include "support/test_station.h"

#include <QVariantMap>

/// A station whose library and history a test writes by hand.
class TEssaiRapports : public testing::Test, protected TStationEssai
{
protected:
    /// `colonnes` are those of the title, but for "nom" and "prenom", which go to its artist.
    qint64 Titre(const QString& artiste, const QString& titre, const QVariantMap& colonnes = {});

    /// Puts a title on air for that long, right after the one before; -1 is a separator.
    void Diffuser(qint64 titre, int secondes, int auditeurs = 0);

    /// Runs a general report over February 2014, and keeps its warnings and hints in `Remarques`.
    TBilanRapport Generer(TTypeRapportGlobal type, const QString& code = {});

    TDateTime Horloge = Le("2014-02-03 10:00:00");
    TDemandeRapportGlobal Demande{
        .PremierJour = {2014, 2, 1},
        .DernierJour = {2014, 2, 28},
        .Fichier = Dossier.filePath(QStringLiteral("rapport.zip")),
        .NomRadio = QStringLiteral("Radio Été"),
        .Aujourdhui = {2014, 3, 5},
    };
    QStringList Remarques;
    std::vector<int> Progression;
};

/// The text of each page, after `qpdf` has found the file sound; runs of spaces count as one.
QStringList PagesPdf(const QString& fichier);
