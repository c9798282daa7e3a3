#pragma once

#include "core/database/opening.h"
#include "core/service.h"

#include <QTemporaryDir>

/// The rows of a query, each with its columns joined by "|".
inline QStringList LignesDe(TSqliteRequete requete)
{
    QStringList lignes;
    while (requete.Step()) {
        QStringList colonnes;
        for (int colonne = 0; colonne < requete.Column_Count(); ++colonne)
            colonnes << requete.Column_Str(colonne);
        lignes << colonnes.join(u'|');
    }
    return lignes;
}

/// A new database in a private folder, with the context that services are built on.
struct TStationEssai
{
    QTemporaryDir Dossier;
    std::unique_ptr<TSqliteBase> Connexion = OuvrirBase(Dossier.filePath(QStringLiteral("Tarvolen.db"))).Base;
    TSqliteBase& Base = *Connexion;
    TContexteStation Contexte{Base};

    template <class... Valeurs>
    QStringList Lignes(const QString& sql, const Valeurs&... valeurs)
    {
        return LignesDe(Base.Prepare(sql, valeurs...));
    }
};
