#pragma once

#include "core/database/database.h"

#include <QSet>

#include <functional>
#include <vector>

/// Keeps a table in step with a list that is edited in memory. `T` has an integer member `IDBase`.
///
/// Saving deletes the rows that the list no longer holds, so a list that did not load is never saved.
template <class T>
class TMagasinListe
{
public:
    virtual ~TMagasinListe() = default;

    std::vector<T> Charger()
    {
        std::vector<T> liste = Lire();
        m_chargee = true;
        return liste;
    }

    /// All or nothing: on ESqlite neither the table nor the list has changed. New elements get their id.
    void Enregistrer(std::vector<T>& liste)
    {
        if (!m_chargee) throw ESqlite(QStringLiteral("Liste non chargée : ") + m_table);

        TLot lot{m_base};
        QSet<qint64> stockes;
        for (auto requete = m_base.Prepare(QStringLiteral("SELECT id FROM ") + m_table); requete.Step();)
            stockes.insert(requete.Column_Int64(0));

        std::vector<T> enregistree = liste;
        std::vector<T*> nouveaux;
        for (T& element : enregistree) {
            if (stockes.remove(element.IDBase))
                Modifier(element);
            else
                nouveaux.push_back(&element);
        }
        for (const qint64 id : std::as_const(stockes)) {
            AvantSuppression(id);
            m_base.Execute(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(m_table), id);
        }
        for (T* element : nouveaux)
            Inserer(*element);
        lot.Valider();

        std::ranges::move(enregistree, liste.begin());
    }

    /// Stores a changed copy of the list, and only then takes it.
    void Changer(std::vector<T>& liste, const std::function<void(std::vector<T>&)>& changement)
    {
        std::vector<T> changee = liste;
        changement(changee);
        Enregistrer(changee);
        liste = std::move(changee);
    }

protected:
    TMagasinListe(TSqliteBase& base, QString table) : m_base(base), m_table(std::move(table)) {}

    virtual std::vector<T> Lire() = 0;
    virtual void Modifier(const T& element) = 0;
    /// Sets `element.IDBase`.
    virtual void Inserer(T& element) = 0;
    virtual void AvantSuppression(qint64 /*id*/) {}

    TSqliteBase& m_base;

private:
    QString m_table;
    bool m_chargee = false;
};
