#pragma once

#include "library/reports/pdf/report_thread.h"

class QWidget;

/// What the user sees of a PDF report being made: the warning about the station's details, the choice of the file,
/// the busy pointer, the outcome and the offer to open the document. It belongs to its page.
class TCommandeRapportPdf : public QObject
{
    Q_OBJECT

public:
    TCommandeRapportPdf(QWidget* page, TThreadRapportArtisteAnnonceur& fil, const TIdentiteRadio& radio);

    /// Fills in the file, the station and the moment, and starts the report unless the user cancels.
    void Generer(TDemandeRapportPdf demande);

signals:
    /// The report started or ended.
    void Change();
    /// The user would rather complete the station's details first.
    void ParametresDemandes();

private:
    void Conclure(bool reussite, const QString& fichier);

    QWidget* m_page;
    TThreadRapportArtisteAnnonceur& m_fil;
    const TIdentiteRadio& m_radio;
    QString m_dossier;
};
