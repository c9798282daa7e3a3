#include "components/controls/link_label.h"

#include "components/dialogs/opening.h"
#include "components/forms/controls.h"
#include "components/look/look.h"

using namespace Qt::StringLiterals;

QLabel* CreerLien(QAnyStringView nom, const TLibelle& libelle, const QString& adresse)
{
    QLabel* lien = CreerEtiquette(nom, adresse.isEmpty() ? libelle : TLibelle());
    MettreEnValeur(lien);
    if (adresse.isEmpty()) return lien;

    lien->setTextFormat(Qt::RichText);
    lien->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    libelle.Suivre(
        lien, [lien](const QString& texte) { lien->setText(u"<a href=\"#\">%1</a>"_s.arg(texte.toHtmlEscaped())); });
    QObject::connect(lien, &QLabel::linkActivated, [adresse] { OuvrirAdresse(adresse); });
    return lien;
}
