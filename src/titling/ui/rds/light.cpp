/*
 * Shows a colour function's result as an icon, asked at creation and on EtatChange. The function
 * is copied, but whatever it refers to must outlive the label.
 */
#include "titling/ui/rds/light.h"

#include "components/forms/controls.h"
#include "components/look/look.h"
#include "titling/rds/encoder.h"

QLabel* CreerVoyant(QAnyStringView nom, const TDiffuseurRDS& diffuseur, const std::function<QStringView()>& couleur)
{
    QLabel* voyant = CreerImage(nom, couleur());
    QObject::connect(&diffuseur, &TDiffuseurRDS::EtatChange, voyant,
                     [voyant, couleur] { voyant->setPixmap(Icone(couleur()).pixmap(18)); });
    return voyant;
}
