#include "library/ui/reports/ordering_list.h"

#include "components/forms/bindings.h"
#include "library/reports/ordering.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

TListeClassement::TListeClassement(const QString& nom, TReglageClassement& code, TLibelleCle libelle)
    : m_code(code), m_libelle(std::move(libelle)), m_liste(new QListWidget),
      m_haut(CreerBoutonIcone(QString{nom + u"Haut"_s}, "up", Msg::Monter,
                              [this] { Deplacer(m_liste->currentRow() - 1); })),
      m_bas(CreerBoutonIcone(QString{nom + u"Bas"_s}, "down", Msg::Descendre,
                             [this] { Deplacer(m_liste->currentRow() + 1); }))
{
    m_liste->setObjectName(nom + u"Liste"_s);
    m_liste->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_liste->installEventFilter(this);
    m_liste->viewport()->installEventFilter(this);
    setLayout(EnLigne({m_liste, EnColonne({m_haut, m_bas})}));

    connect(m_liste, &QListWidget::currentRowChanged, this, &TListeClassement::ActualiserBoutons);
    SuivreReglages(this, {&code}, [this] { RemplirClassement(); });
}

void TListeClassement::RemplirClassement()
{
    // The rows stay and their captions move, so that a drag in progress keeps its row.
    const QString& code = m_code.Valeur();
    while (m_liste->count() > code.size())
        delete m_liste->takeItem(m_liste->count() - 1);
    while (m_liste->count() < code.size())
        (new QListWidgetItem(m_liste))->setTextAlignment(Qt::AlignCenter);
    for (int rang = 0; rang < code.size(); ++rang)
        m_liste->item(rang)->setText(m_libelle(code[rang].digitValue()));
    m_liste->setCurrentRow(m_selection);
    ActualiserBoutons();
}

void TListeClassement::ActualiserBoutons()
{
    m_haut->setEnabled(m_liste->currentRow() > 0);
    m_bas->setEnabled(m_liste->currentRow() < m_liste->count() - 1);
}

void TListeClassement::Deplacer(int rang)
{
    const int depart = m_liste->currentRow();
    if (depart < 0 || rang < 0 || rang >= m_liste->count()) return;

    QString code = m_code.Valeur();
    const QChar cle = code.at(depart);
    const QScopedValueRollback selection{m_selection, rang};
    m_code.Definir(code.remove(depart, 1).insert(rang, cle));
}

bool TListeClassement::TraiterTouche(const QKeyEvent& touche)
{
    const Qt::KeyboardModifiers modificateurs = touche.modifiers() & ~Qt::KeypadModifier;
    if (modificateurs != Qt::ShiftModifier && modificateurs != Qt::ControlModifier) return false;
    if (touche.key() != Qt::Key_Up && touche.key() != Qt::Key_Down) return false;
    Deplacer(m_liste->currentRow() + (touche.key() == Qt::Key_Up ? -1 : 1));
    return true;
}

bool TListeClassement::TraiterSouris(const QMouseEvent& souris)
{
    const int rang = m_liste->indexAt(souris.position().toPoint()).row();
    if (souris.type() == QEvent::MouseButtonPress) {
        m_glisse = rang >= 0;
        return false;
    }
    if (!souris.buttons().testFlag(Qt::LeftButton)) return false;
    if (m_glisse) Deplacer(rang);
    return true;
}

bool TListeClassement::eventFilter(QObject* objet, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::KeyPress: return TraiterTouche(*static_cast<QKeyEvent*>(evenement));
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: return objet != m_liste && TraiterSouris(*static_cast<QMouseEvent*>(evenement));
    default: return false;
    }
}
