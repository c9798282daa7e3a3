#pragma once

#include <QPlainTextEdit>
#include <QTimer>

/// The log of a report, oldest line first. A library in poor shape gives tens of thousands of lines at once, so
/// they are shown a slice at a time and the interface stays alive.
class TJournalRapport : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TJournalRapport(QAnyStringView nom);

    void Ajouter(const QStringList& lignes);
    void Vider();
    /// Those that wait to be shown included.
    const QStringList& Lignes() const { return m_lignes; }

private:
    void AfficherTranche();

    QStringList m_lignes;
    qsizetype m_affichees = 0;
    QTimer m_affichage;
};
