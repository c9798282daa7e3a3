#pragma once

#include "core/time/clock.h"

#include <QObject>
#include <QStringList>

/// The time-stamped lines that a service shows on its page, newest first.
class TJournal : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype Capacite = 1000;

    /// Adds "(21/12 - 13:45:10) message", unless that is already the first line. An empty message leaves a gap.
    void Ajouter(const QString& message, TDateTime date = Maintenant());
    /// Adds a line as it stands.
    void AjouterLigne(const QString& ligne);
    void Vider();

    const QStringList& Lignes() const { return m_lignes; }

signals:
    /// The line went on top; the oldest one left if the journal was full.
    void LigneAjoutee(const QString& ligne);
    void Vide();

private:
    QStringList m_lignes;
};
