#pragma once

#include "core/database/list_store.h"
#include "core/service.h"
#include "titling/filters/filter_chain.h"

/// The station's title filters. Each change is stored at once; it throws ESqlite and changes nothing when it cannot be.
class TServiceFiltres : public TService
{
    Q_OBJECT

public:
    explicit TServiceFiltres(TContexteStation& station);

    void Charger() override;

    const std::vector<TTitre>& Liste() const { return m_liste; }
    QString Appliquer(const QString& titre) const { return AppliquerModificationsTitre(titre, m_liste); }

    void Ajouter();
    void Modifier(int index, TTitre filtre);
    void Supprimer(int index);

private:
    std::unique_ptr<TMagasinListe<TTitre>> m_magasin;
    std::vector<TTitre> m_liste;
};
