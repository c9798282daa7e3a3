#pragma once

#include "components/page.h"

class TServiceFiltres;

/// The list of title filters.
class TPageFiltres : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageFiltres(TServiceFiltres& filtres);

private:
    void Afficher(int index);
    bool Valider(int index);
    void ActiverChamps();

    TServiceFiltres& m_filtres;
    QRadioButton* m_remplacer;
    QRadioButton* m_ignorer;
    QLineEdit* m_avant;
    QLineEdit* m_apres;
    QRadioButton* m_occurrence;
    QRadioButton* m_titreEntier;
};
