#include "library/ui/reports/report_fields.h"

#include <QTextCursor>

using namespace Qt::StringLiterals;

TChampFichierRapport::TChampFichierRapport(const QString& nom, const QString& extension) : TChampSaisie(nom)
{
    Saisie()->setReadOnly(true);
    TSocleBouton* choisir = CreerBouton(QString{nom + u"Choisir"_s}, u"..."_s, {}, [this, extension] {
        Definir(ChoisirFichierAEnregistrer(this, DemandeFichierRapport(extension), Valeur()));
    });
    AjouterBouton(choisir)->setFixedWidth(32);
}

TDemandeFichier DemandeFichierRapport(const QString& extension, const TLibelle& titre)
{
    return {.Titre = titre, .Filtres = {{extension.toUpper(), u"*."_s + extension}}, .TousLesFichiers = false};
}

QPlainTextEdit* CreerCommentaire(QAnyStringView nom, int longueurMax)
{
    QPlainTextEdit* memo = CreerMemo(nom, 4);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, longueurMax] {
        const int surplus = static_cast<int>(memo->toPlainText().size()) - longueurMax;
        if (surplus <= 0) return;
        // What does not fit is the end of what was just typed or pasted, which lies before the caret.
        QTextCursor curseur = memo->textCursor();
        if (curseur.position() < surplus) curseur.movePosition(QTextCursor::End);
        curseur.setPosition(curseur.position() - surplus, QTextCursor::KeepAnchor);
        curseur.joinPreviousEditBlock();
        curseur.removeSelectedText();
        curseur.endEditBlock();
    });
    return memo;
}

void AttendreFinDesDates(QWidget* page, QAbstractButton* generer)
{
    for (QDateTimeEdit* saisie : page->findChildren<QDateTimeEdit*>()) {
        saisie->setKeyboardTracking(false);
        QObject::connect(generer, &QAbstractButton::pressed, saisie, &QAbstractSpinBox::interpretText);
    }
}
