#pragma once

#include "core/database/list_store.h"
#include "core/service.h"
#include "core/threads/worker.h"
#include "titling/sources/source.h"

class TServiceEmissions;

/// The station's title sources, of which one is the default. Each change is stored at once; it throws ESqlite and
/// changes nothing when it cannot be.
class TServiceSources : public TService
{
    Q_OBJECT

public:
    TServiceSources(TContexteStation& station, TServiceEmissions& emissions);

    void Charger() override;

    const std::vector<TTitreSource>& Liste() const { return m_liste; }
    // Null when there is none.
    const TTitreSource* Source(int id) const;
    const TTitreSource* SourceParDefaut() const;

    void Ajouter();
    /// Resets the fields that the type does not use. The default mark can be moved to a source, never taken off.
    void Modifier(int index, TTitreSource source);
    void Supprimer(int index);

    /// Looks for the mount in an Icecast status page; OffsetTeste brings the answer.
    void LancerTestOffset(int idSource, const QString& url, const QString& montage);
    bool TestOffsetEnCours() const { return m_filTest.EnCours(); }

signals:
    void ListeChangee();
    void OffsetTeste(int idSource, int offset);

private:
    void ConvertirAnciensReglages();

    TServiceEmissions& m_emissions;
    std::unique_ptr<TMagasinListe<TTitreSource>> m_magasin;
    std::vector<TTitreSource> m_liste;
    TFilReseau m_filTest;
};
