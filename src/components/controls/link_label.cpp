#include "components/controls/link_label.h"

#include "components/dialogs/opening.h"
#include "components/forms/controls.h"
#include "components/look/look.h"

using namespace Qt::StringLiterals;

QLabel* CreerLien(QAnyStringView nom, const TLibelle& libelle, const QString& adresse)
{
    if (!adresse.isEmpty()) return CreerLien(nom, libelle, [adresse] { OuvrirAdresse(adresse); });

    QLabel* etiquette = CreerEtiquette(nom, libelle);
    MettreEnValeur(etiquette);
    return etiquette;
}

QLabel* CreerLien(QAnyStringView nom, const TLibelle& libelle, const std::function<void()>& action)
{
    QLabel* lien = CreerEtiquette(nom);
    MettreEnValeur(lien);
    lien->setTextFormat(Qt::RichText);
    lien->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    libelle.Suivre(
        lien, [lien](const QString& texte) { lien->setText(u"<a href=\"#\">%1</a>"_s.arg(texte.toHtmlEscaped())); });
    QObject::connect(lien, &QLabel::linkActivated, lien, action);
    return lien;
}
