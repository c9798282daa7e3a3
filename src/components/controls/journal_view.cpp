/*
 * Mirrors a journal in a read-only memo: the lines already there are replayed once, then the
 * journal's signals put each new one on top or empty the view. `m_blocs` runs parallel to the
 * text, so that the oldest line can be cut off whole.
 */
#include "components/controls/journal_view.h"

#include "components/forms/layouts.h"

#include <QScrollBar>

TVueJournal::TVueJournal(QAnyStringView nomMemo, QAnyStringView nomVider, TJournal& journal)
    : m_memo(CreerMemo(nomMemo)), m_vider(CreerBouton(nomVider, Msg::Vider, "clear", [&journal] { journal.Vider(); })),
      m_boutons(EnLigne({Ressort, m_vider}))
{
    m_memo->setReadOnly(true);
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo->setUndoRedoEnabled(false);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_vider->setEnabled(false);
    setLayout(EnColonne({m_memo, m_boutons}));

    // Each insertion goes to the top, so the list is walked backwards and its first line ends up
    // first.
    std::for_each(journal.Lignes().rbegin(), journal.Lignes().rend(), [this](const QString& ligne) { Inserer(ligne); });
    connect(&journal, &TJournal::LigneAjoutee, this, &TVueJournal::Inserer);
    connect(&journal, &TJournal::Vide, this, [this] {
        m_memo->clear();
        m_blocs.clear();
        m_vider->setEnabled(false);
    });
}

TVueJournal* TVueJournal::Avec(QWidget* controle)
{
    // Before the spring and the button, so further controls line up in the order of the calls.
    m_boutons->insertWidget(m_boutons->count() - 2, controle);
    return this;
}

void TVueJournal::Inserer(const QString& ligne)
{
    const int position = m_memo->verticalScrollBar()->value();
    QTextCursor curseur(m_memo->document());
    curseur.insertText(ligne);
    const int blocs = curseur.blockNumber() + 1;
    if (!m_blocs.isEmpty()) curseur.insertBlock();
    m_blocs.prepend(blocs);

    // For a last line of two blocks, the selection goes back two blocks, then to the end of the
    // one before, so the separator goes too.
    if (m_blocs.size() > TJournal::Capacite) {
        curseur.movePosition(QTextCursor::End);
        curseur.movePosition(QTextCursor::PreviousBlock, QTextCursor::KeepAnchor, m_blocs.takeLast());
        curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        curseur.removeSelectedText();
    }
    // Someone who has scrolled down keeps reading the same lines.
    m_memo->verticalScrollBar()->setValue(position == 0 ? 0 : position + blocs);
    m_vider->setEnabled(true);
}
