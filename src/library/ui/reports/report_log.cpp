#include "library/ui/reports/report_log.h"

namespace {

constexpr qsizetype LignesParTranche = 500;

} // namespace

TJournalRapport::TJournalRapport(QAnyStringView nom)
{
    setObjectName(nom);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(NoWrap);
    connect(&m_affichage, &QTimer::timeout, this, &TJournalRapport::AfficherTranche);
}

void TJournalRapport::Ajouter(const QStringList& lignes)
{
    m_lignes += lignes;
    if (!m_affichage.isActive()) m_affichage.start();
}

void TJournalRapport::Vider()
{
    m_affichage.stop();
    m_lignes.clear();
    m_affichees = 0;
    clear();
}

void TJournalRapport::AfficherTranche()
{
    const QStringList tranche = m_lignes.mid(m_affichees, LignesParTranche);
    m_affichees += tranche.size();
    if (m_affichees == m_lignes.size()) m_affichage.stop();
    appendPlainText(tranche.join(u'\n'));
}
