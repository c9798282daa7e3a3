#pragma once

#include "components/forms/page_frame.h"

class TServiceEchange;
struct TFichierImport;

/// The page "Import / Export".
class TPageImportExport : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageImportExport(TServiceEchange& echange);

private:
    QWidget* CreerChoixTitres();
    QWidget* CreerChoixHistorique();
    QLayout* CreerChoixFichier();

    /// Refuses the station's own database, with a message.
    bool FichierAdmis() const;
    void Exporter();
    void Interaction(const std::optional<TFichierImport>& fichier);

    TServiceEchange& m_echange;
};
