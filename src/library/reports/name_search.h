#pragma once

#include "core/threads/worker.h"

#include <QStringList>

class TSqliteBase;

/// Up to `limite` values of a column that begin with `prefixe`, in alphabetical order, an exact match first.
/// "%" and "_" are wildcards, and ASCII letters match in either case.
QStringList NomsCommencantPar(TSqliteBase& base, const QString& table, const QString& colonne, const QString& prefixe,
                              int limite);

/// Finds the names that begin with what the user is typing, off the interface thread.
class TThreadRechercheArtisteAnnonceur : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxCount = 20;

    /// Runs on the worker, with the contract of NomsCommencantPar.
    using TSource = std::function<QStringList(const QString& prefixe, int limite)>;

    /// `sansNom` is no prefix: like a blank one, it is not looked for.
    explicit TThreadRechercheArtisteAnnonceur(TSource source, QString sansNom = {})
        : m_source(std::move(source)), m_sansNom(std::move(sansNom))
    {
    }

    /// Searches for this prefix in place of any earlier one. A blank one finds nothing and signals nothing, so that
    /// the names found last stay on show.
    void Reset(const QString& nomDebut);
    bool EnCours() const { return m_fil.EnCours(); }

signals:
    /// Beyond MaxCount matches, only the names that equal the prefix: a part of the list would mislead.
    void Trouves(const QStringList& noms);

private:
    TSource m_source;
    QString m_sansNom;
    TFil m_fil;
};
