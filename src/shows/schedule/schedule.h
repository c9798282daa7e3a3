#pragma once

#include "core/database/list_store.h"
#include "core/language/texts.h"
#include "core/service.h"
#include "shows/schedule/week_table.h"

#include <QTimer>

/// The next item, as the pages announce it.
struct TProchainEvenement
{
    QString Valeur;
    QString Heure;
};

/// What became of a range typed for one day.
struct TVerdictPlage
{
    bool Acceptee = false;
    QString Message;
};

/// A weekly schedule: what the shows and the presenter messages have in common. Items are in order of creation.
///
/// Adding, renaming and deleting store the list at once; they throw ESqlite and change nothing when they cannot.
/// Ranges take effect at once and are stored a few seconds after the last change.
class TPlanning : public TService
{
    Q_OBJECT

public:
    void Battre(TDateTime maintenant) override { emit Battement(maintenant); }
    void Enregistrer() override;

    int Nombre() const { return static_cast<int>(m_elements.size()); }
    const TEvenement& Element(int index) const { return *m_elements.at(index); }
    std::optional<int> IndexDuTitre(const QString& titre) const;
    std::optional<int> IndexEnCours(TDateTime maintenant) const { return m_table.Index(maintenant); }

    /// A new item or a renamed one may take this name.
    bool TitreDisponible(const QString& titre) const;
    virtual void Ajouter(const QString& titre) = 0;
    virtual void Renommer(int index, const QString& titre) = 0;
    virtual void Supprimer(int index) = 0;

    /// Sets one day (0 for Monday). A range that does not read, or that overlaps another item's, leaves it without one.
    TVerdictPlage Programmer(int index, int jour, bool actif, const QString& plage);

    TProchainEvenement Prochain(TDateTime maintenant) const;
    /// The week, day by day, in the current language.
    QString Semaine() const;

signals:
    /// An item was added, renamed or deleted, or the list was loaded.
    void ListeChangee();
    /// That, or a change of ranges.
    void SemaineChangee();
    /// Every second, for whoever displays the current or the next item.
    void Battement(TDateTime maintenant);

protected:
    explicit TPlanning(TContexteStation& station);

    /// When the first item after the one on air starts.
    std::optional<TDateTime> ProchainDebut(TDateTime maintenant) const;
    /// To be called whenever the list has been replaced by one that is in the database.
    void Adopter(std::vector<TEvenement*> elements);

private:
    virtual void SauvegarderPlanning() = 0;
    virtual bool MemeTitre(const QString& a, const QString& b) const = 0;
    virtual QString TexteProchain() const = 0;
    virtual QString TexteSansElement() const = 0;

    const TEvenement* Chevauchement(int index, int jour, TPlageHoraire plage) const;
    void CalculerPlanning();
    void SauvegarderEnDiffere();

    std::vector<TEvenement*> m_elements;
    TTableSemaine m_table;
    QTimer m_horlogeSauvegarde;
    bool m_aSauvegarder = false;
};

/// A schedule of `T`, which derives from TEvenement, kept in a table.
template <class T>
class TPlanningDe : public TPlanning
{
public:
    void Charger() override
    {
        m_liste = m_magasin->Charger();
        Installer();
    }

    const std::vector<T>& Liste() const { return m_liste; }

    void Ajouter(const QString& titre) override
    {
        Modifier([&](std::vector<T>& liste) { liste.emplace_back().Titre = titre; });
    }

    void Renommer(int index, const QString& titre) override
    {
        Modifier([&](std::vector<T>& liste) { liste.at(index).Titre = titre; });
    }

    void Supprimer(int index) override
    {
        Modifier([&](std::vector<T>& liste) { liste.erase(liste.begin() + index); });
    }

protected:
    TPlanningDe(TContexteStation& station, std::unique_ptr<TMagasinListe<T>> magasin)
        : TPlanning(station), m_magasin(std::move(magasin))
    {
    }

    /// Pending ranges are stored with the change.
    void Modifier(const std::function<void(std::vector<T>&)>& changement)
    {
        m_magasin->Changer(m_liste, changement);
        Installer();
    }

    /// The list is now as the table holds it.
    virtual void ApresEnregistrement() {}

    std::vector<T> m_liste;

private:
    void SauvegarderPlanning() override
    {
        m_magasin->Enregistrer(m_liste);
        ApresEnregistrement();
    }

    void Installer()
    {
        std::vector<TEvenement*> elements;
        for (T& element : m_liste)
            elements.push_back(&element);
        Adopter(std::move(elements));
        ApresEnregistrement();
    }

    std::unique_ptr<TMagasinListe<T>> m_magasin;
};
