#pragma once

#include "components/forms/controls.h"
#include "core/journal.h"

class QBoxLayout;

/// Shows a journal, newest line first, above its "Vider" button.
class TVueJournal : public QWidget
{
    Q_OBJECT

public:
    TVueJournal(QAnyStringView nomMemo, QAnyStringView nomVider, TJournal& journal);

    /// Puts a control of the page on the button's line, at the left.
    TVueJournal* Avec(QWidget* controle);
    QPlainTextEdit* Memo() const { return m_memo; }

private:
    void Inserer(const QString& ligne);

    QPlainTextEdit* m_memo;
    TSocleBouton* m_vider;
    QBoxLayout* m_boutons;
    /// The blocks of each line of the journal, newest first: a line may hold line breaks.
    QList<int> m_blocs;
};
