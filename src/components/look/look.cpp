#include "components/look/look.h"

#include "components/desktop/qt_language.h"
#include "components/look/style.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

TNuancier& NuancierCourant()
{
    static TNuancier nuancier(CouleurFenetreDefaut);
    return nuancier;
}

} // namespace

void AppliquerApparence(const QColor& couleurFenetre)
{
    NuancierCourant() = TNuancier(couleurFenetre);
    if (!qobject_cast<TStyleSuite*>(QApplication::style())) {
        QApplication::setStyle(new TStyleSuite);
        TraduireQt();
    }
    QApplication::setPalette(Nuancier().Palette());
    QToolTip::setPalette(Nuancier().Palette());
    // The frame's colour is not in the palette, so nothing else tells of its change.
    for (QWidget* controle : QApplication::allWidgets()) {
        QEvent changement(QEvent::ThemeChange);
        if (dynamic_cast<TBandeau*>(controle)) QApplication::sendEvent(controle, &changement);
        controle->update();
    }
}

const TNuancier& Nuancier()
{
    return NuancierCourant();
}

QIcon Icone(QAnyStringView nom)
{
    if (nom.isEmpty()) return {};
    static QHash<QString, QIcon> icones;
    QIcon& icone = icones[nom.toString()];
    if (icone.isNull()) {
        const QString fichier = u":/icons/%1.png"_s.arg(nom.toString());
        if (!QFile::exists(fichier)) qWarning("No icon named %s", qPrintable(nom.toString()));
        icone.addFile(fichier);
    }
    return icone;
}

QColor CouleurDuTon(TTon ton)
{
    switch (ton) {
    case TTon::Normal: break;
    case TTon::Discret: return TNuancier::EncreDiscrete;
    case TTon::Succes: return {24, 122, 58};
    case TTon::Avertissement: return {166, 92, 0};
    case TTon::Erreur: return {204, 24, 30};
    }
    return TNuancier::Encre;
}

void Colorer(QWidget* controle, TTon ton)
{
    QPalette palette = controle->palette();
    for (const auto groupe : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(groupe, role, CouleurDuTon(ton));
    controle->setPalette(palette);
}

void MettreEnValeur(QWidget* controle, double echelle)
{
    QFont police = controle->font();
    police.setBold(true);
    police.setPointSizeF(QApplication::font().pointSizeF() * echelle);
    controle->setFont(police);
}

QFont PoliceFixe()
{
    QFont police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    police.setStyleHint(QFont::Monospace);
    police.setPointSizeF(QApplication::font().pointSizeF());
    return police;
}

TBandeau::TBandeau(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    SuivreCouleur();
}

bool TBandeau::event(QEvent* evenement)
{
    if (evenement->type() == QEvent::ThemeChange) SuivreCouleur();
    return QWidget::event(evenement);
}

void TBandeau::SuivreCouleur()
{
    QPalette couleurs;
    couleurs.setColor(QPalette::Window, Nuancier().Cadre);
    // A disabled caption keeps the grey of the palette, or it would look as enabled as the others.
    for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
        couleurs.setColor(groupe, QPalette::WindowText, Nuancier().TexteCadre);
        couleurs.setColor(groupe, QPalette::Link, Nuancier().TexteCadre);
    }
    setPalette(couleurs);
}
