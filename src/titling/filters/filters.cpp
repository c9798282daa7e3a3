/*
 * Keeps the station's filters as an ordered list in memory, backed by the table
 * titrage_modifications. Additions, edits and removals go through the store's Changer together
 * with the list, and IDBase ties an entry to its row.
 */
#include "titling/filters/filters.h"

using namespace Qt::StringLiterals;

namespace {

class TMagasinFiltres : public TMagasinListe<TTitre>
{
public:
    explicit TMagasinFiltres(TSqliteBase& base) : TMagasinListe(base, u"titrage_modifications"_s) {}

private:
    std::vector<TTitre> Lire() override
    {
        std::vector<TTitre> filtres;
        // The order of the ids is the order in which the filters are applied, so it affects the
        // resulting titles.
        auto ligne =
            m_base.Prepare(u"SELECT id, type, avant, apres, occurrence FROM titrage_modifications ORDER BY id"_s);
        while (ligne.Step())
            filtres.push_back({ligne.Column_Int(0), ligne.Column_Bool(1) ? TypeFiltre::Ignorer : TypeFiltre::Remplacer,
                               ligne.Column_Str(2), ligne.Column_Str(3), ligne.Column_Bool(4)});
        return filtres;
    }

    void Modifier(const TTitre& filtre) override
    {
        // Values are bound by position, so the arguments must follow the order of the question
        // marks, with the id last.
        m_base.Execute(
            u"UPDATE titrage_modifications SET avant = ?, apres = ?, type = ?, occurrence = ? WHERE id = ?"_s,
            filtre.Avant, filtre.Apres, filtre.Typ, filtre.Occurrence, filtre.IDBase);
    }

    void Inserer(TTitre& filtre) override
    {
        // The new row's id goes back into the entry, because a later UPDATE finds the row by it.
        filtre.IDBase = static_cast<int>(
            m_base.Inserer(u"INSERT INTO titrage_modifications (avant, apres, type, occurrence) VALUES (?, ?, ?, ?)"_s,
                           filtre.Avant, filtre.Apres, filtre.Typ, filtre.Occurrence));
    }
};

} // namespace

TServiceFiltres::TServiceFiltres(TContexteStation& station)
    : TService(station), m_magasin(std::make_unique<TMagasinFiltres>(station.Base))
{
}

void TServiceFiltres::Charger()
{
    m_liste = m_magasin->Charger();
}

void TServiceFiltres::Ajouter()
{
    // Until it is edited, this filter has an empty Apres and no Occurrence, so a title containing
    // www comes out empty.
    m_magasin->Changer(m_liste, [](auto& liste) { liste.push_back({.Avant = u"www"_s}); });
}

void TServiceFiltres::Modifier(int index, TTitre filtre)
{
    // The id comes from the list, whatever the caller passed, and at() throws on a bad index
    // before anything changes.
    filtre.IDBase = m_liste.at(index).IDBase;
    filtre.Occurrence = filtre.Occurrence && filtre.Typ == TypeFiltre::Remplacer;
    m_magasin->Changer(m_liste, [&](auto& liste) { liste[index] = filtre; });
}

void TServiceFiltres::Supprimer(int index)
{
    m_magasin->Changer(m_liste, [&](auto& liste) { liste.erase(liste.begin() + index); });
}
