#include "components/dialogs/message_box.h"

#include "core/error.h"
#include "core/language/texts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTextDocument>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

std::pair<QString, QMessageBox::Icon> TitreEtIcone(TGenreDialogue genre)
{
    switch (genre) {
    case TGenreDialogue::Avertissement: return {Texte(Msg::TitreAvertissement), QMessageBox::Warning};
    case TGenreDialogue::Erreur: return {Texte(Msg::TitreErreur), QMessageBox::Critical};
    case TGenreDialogue::Confirmation: return {Texte(Msg::TitreConfirmation), QMessageBox::Question};
    case TGenreDialogue::Information: break;
    }
    return {Texte(Msg::TitreInformation), QMessageBox::Information};
}

constexpr int LargeurTexteMin = 120;
constexpr int LargeurTexteMax = 340;
/// The room that a title bar keeps beside its title, for the window's icon and close button.
constexpr int MargeTitre = 100;

/// Sizes itself as it is shown: lines of text up to LargeurTexteMax wide, wrapped beyond, and never narrower
/// than its title. A label wraps between words only, so the box draws its label's text itself, breaking a word
/// wider than the line, such as a long file name, where it reaches the edge; the text stays as it was given, for
/// text() and for copying the box.
class TBoiteMessage : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* evenement) override
    {
        QMessageBox::showEvent(evenement);
        Dimensionner();
    }

    // A box sizes itself again at each layout request, which a desktop sends once it is shown, and takes back the
    // wrapping of any text narrower than half the screen: the size given as it was shown is kept instead.
    bool event(QEvent* evenement) override
    {
        return evenement->type() == QEvent::LayoutRequest ? QDialog::event(evenement) : QMessageBox::event(evenement);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet != m_libelle || evenement->type() != QEvent::Paint) return QMessageBox::eventFilter(objet, evenement);
        QStyleOption style;
        style.initFrom(m_libelle);
        QAbstractTextDocumentLayout::PaintContext contexte;
        contexte.palette = style.palette;
        contexte.palette.setColor(QPalette::Text, style.palette.color(m_libelle->foregroundRole()));
        QPainter peintre(m_libelle);
        peintre.translate(m_libelle->contentsRect().topLeft());
        m_lignes.documentLayout()->draw(&peintre, contexte);
        return true;
    }

private:
    void Dimensionner()
    {
        m_libelle = findChild<QLabel*>(u"qt_msgbox_label"_s);
        if (!m_libelle) return;
        int plusLongue = 0;
        for (const QString& ligne : m_libelle->text().split(QRegularExpression(u"\\r\\n|\\r|\\n"_s)))
            plusLongue = std::max(plusLongue, m_libelle->fontMetrics().horizontalAdvance(ligne));
        const int largeurTexte = std::clamp(plusLongue + 4, LargeurTexteMin, LargeurTexteMax);
        const QMargins marges = m_libelle->contentsMargins();

        QTextOption retour(Qt::AlignLeft);
        retour.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_lignes.setDocumentMargin(0);
        m_lignes.setDefaultFont(m_libelle->font());
        m_lignes.setDefaultTextOption(retour);
        m_lignes.setPlainText(m_libelle->text());
        m_lignes.setTextWidth(largeurTexte - marges.left() - marges.right());
        m_libelle->setWordWrap(true);
        m_libelle->setFixedSize(largeurTexte, qCeil(m_lignes.size().height()) + marges.top() + marges.bottom());
        m_libelle->installEventFilter(this);

        layout()->activate();
        const QFontMetrics barreDeTitre(QApplication::font("QMdiSubWindowTitleBar"));
        const int largeur =
            std::max(layout()->totalMinimumSize().width(), barreDeTitre.horizontalAdvance(windowTitle()) + MargeTitre);
        setFixedSize(largeur, layout()->totalHeightForWidth(largeur));
    }

    QLabel* m_libelle = nullptr;
    /// The label's text as it is drawn.
    QTextDocument m_lignes;
};

struct TChoix
{
    QMessageBox::StandardButton Bouton;
    QString Libelle;
    TReponseDialogue Reponse;
};

/// The first is the default; the last is what Escape and closing the box answer.
QList<TChoix> ChoixOfferts(TBoutonsDialogue boutons)
{
    const TChoix oui{QMessageBox::Yes, Texte(Msg::BoutonOui), TReponseDialogue::Oui};
    const TChoix non{QMessageBox::No, Texte(Msg::BoutonNon), TReponseDialogue::Non};
    const TChoix ok{QMessageBox::Ok, u"OK"_s, TReponseDialogue::OK};
    const TChoix annuler{QMessageBox::Cancel, Texte(Msg::BoutonAnnuler), TReponseDialogue::Annuler};
    switch (boutons) {
    case TBoutonsDialogue::OKAnnuler: return {ok, annuler};
    case TBoutonsDialogue::OuiNon: return {oui, non};
    case TBoutonsDialogue::OuiNonAnnuler: return {oui, non, annuler};
    case TBoutonsDialogue::OK: break;
    }
    return {ok};
}

} // namespace

TReponseDialogue AfficherDialogue(const QString& texte, TGenreDialogue genre, TBoutonsDialogue boutons,
                                  std::optional<TReponseDialogue> parDefaut)
{
    const auto [titre, icone] = TitreEtIcone(genre);
    const QList<TChoix> offerts = ChoixOfferts(boutons);

    // The active window owns the box, and may be destroyed while it is open.
    const QPointer boite = new TBoiteMessage(icone, titre, texte, QMessageBox::NoButton, QApplication::activeWindow());
    boite->setTextFormat(Qt::PlainText);
    boite->setAttribute(Qt::WA_QuitOnClose, false);
    for (const TChoix& choix : offerts)
        boite->addButton(choix.Bouton)->setText(choix.Libelle);
    const auto defaut = parDefaut ? std::ranges::find(offerts, *parDefaut, &TChoix::Reponse) : offerts.end();
    boite->setDefaultButton(defaut != offerts.end() ? defaut->Bouton : offerts.first().Bouton);
    boite->setEscapeButton(offerts.last().Bouton);
    const int bouton = boite->exec();
    delete boite;

    const auto choisi = std::ranges::find(offerts, bouton, &TChoix::Bouton);
    return choisi != offerts.end() ? choisi->Reponse : offerts.last().Reponse;
}

bool Confirmer(const QString& question)
{
    return AfficherDialogue(question, TGenreDialogue::Confirmation, TBoutonsDialogue::OuiNon) == TReponseDialogue::Oui;
}

void SignalerEchecEnregistrement(const std::exception& erreur)
{
    AfficherDialogue(Texte(Msg::ErreurEnregistrement) + u"\n\n"_s + MessageDe(erreur), TGenreDialogue::Erreur);
}
