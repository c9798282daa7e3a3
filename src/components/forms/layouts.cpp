#include "components/forms/layouts.h"

#include "components/forms/controls.h"
#include "components/look/painting.h"

#include <QEvent>
#include <QScopedValueRollback>

namespace {

constexpr int Espacement = 8;
constexpr int EspacementColonnes = 10;
constexpr int Retrait = 23;

/// A box layout that leaves its spare room at the end. A spacer would do that too, but would make the layout, and
/// every group around it, compete for room with the lists of the page.
class TPile : public QBoxLayout
{
public:
    TPile(Direction sens, TPlaces places) : QBoxLayout(sens)
    {
        setContentsMargins({});
        setSpacing(Espacement);
        for (const TPlace& place : places)
            Ajouter(place);
    }

    void Ajouter(const TPlace& place)
    {
        if (place.Controle)
            addWidget(place.Controle, place.Poids);
        else if (place.Disposition)
            addLayout(place.Disposition, place.Poids);
        else
            addStretch(place.Poids);
    }

    /// Qt would answer with the height that lists prefer, and make a page scroll that has room enough.
    int heightForWidth(int largeur) const override
    {
        const int preferee = QBoxLayout::heightForWidth(largeur);
        if (m_mesureEnCours || !expandingDirections().testFlag(Qt::Vertical)) return preferee;
        const QScopedValueRollback garde(m_mesureEnCours, true); // the minimum is measured through this function
        return minimumHeightForWidth(largeur);
    }

    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }

    void setGeometry(const QRect& zone) override
    {
        QRect utile = zone;
        const Qt::Orientations extensions = expandingDirections();
        if (direction() == LeftToRight && !extensions.testFlag(Qt::Horizontal))
            utile.setWidth(std::min(zone.width(), sizeHint().width()));
        if (direction() == TopToBottom && !extensions.testFlag(Qt::Vertical))
            utile.setHeight(
                std::min(zone.height(), hasHeightForWidth() ? heightForWidth(zone.width()) : sizeHint().height()));
        QBoxLayout::setGeometry(utile);
    }

private:
    mutable bool m_mesureEnCours = false;
};

/// Greys and hides a label with its control.
class TCompagnon : public QObject
{
public:
    TCompagnon(QWidget* etiquette, QWidget* controle) : QObject(etiquette), m_etiquette(etiquette)
    {
        if (auto* legende = qobject_cast<QLabel*>(etiquette)) legende->setBuddy(controle);
        etiquette->setEnabled(controle->isEnabled());
        if (controle->testAttribute(Qt::WA_WState_ExplicitShowHide) && controle->isHidden()) etiquette->hide();
        controle->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        switch (evenement->type()) {
        case QEvent::EnabledChange: m_etiquette->setEnabled(static_cast<QWidget*>(objet)->isEnabled()); break;
        case QEvent::HideToParent: m_etiquette->hide(); break;
        case QEvent::ShowToParent:
            if (m_etiquette->parentWidget()) m_etiquette->show();
            break;
        default: break;
        }
        return false;
    }

private:
    QWidget* m_etiquette;
};

QWidget* PremierControle(const QLayout* disposition)
{
    for (int i = 0; disposition && i < disposition->count(); ++i) {
        QLayoutItem* element = disposition->itemAt(i);
        if (QWidget* controle = element->widget() ? element->widget() : PremierControle(element->layout()))
            return controle;
    }
    return nullptr;
}

QWidget* ControleDe(const TPlace& place)
{
    return place.Controle ? place.Controle : PremierControle(place.Disposition);
}

void AccompagnerLegendes(TPlaces places)
{
    const auto controleEn = [&](const TPlace* place) { return place->Legende ? nullptr : ControleDe(*place); };
    for (const TPlace* place = places.begin(); place != places.end(); ++place) {
        if (!place->Legende) continue;
        QWidget* controle = place + 1 != places.end() ? controleEn(place + 1) : nullptr;
        if (!controle && place != places.begin()) controle = controleEn(place - 1);
        if (controle) new TCompagnon(place->Controle, controle);
    }
}

void PreparerGroupe(QGroupBox* groupe, QAnyStringView nom, const TLibelle& titre, TPlaces places)
{
    groupe->setObjectName(nom);
    groupe->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    groupe->setLayout(EnColonne(places));
    titre.Suivre(groupe, [groupe](const QString& texte) { groupe->setTitle(texte.trimmed()); });
}

} // namespace

TPlace::TPlace(const TLibelle& libelle) : Controle(CreerEtiquette({}, libelle)), Legende(true) {}

TPlace Etirer(TPlace place, int poids)
{
    place.Poids = poids;
    return place;
}

QLayout* EnRetrait(TPlace place)
{
    QLayout* colonne = EnColonne({place});
    colonne->setContentsMargins(Retrait, 0, 0, 0);
    return colonne;
}

QBoxLayout* EnColonne(TPlaces places)
{
    return new TPile(QBoxLayout::TopToBottom, places);
}

QBoxLayout* EnLigne(TPlaces places)
{
    AccompagnerLegendes(places);
    return new TPile(QBoxLayout::LeftToRight, places);
}

QBoxLayout* CoteACote(TPlaces places)
{
    auto* ligne = new TPile(QBoxLayout::LeftToRight, {});
    for (const TPlace& place : places)
        ligne->Ajouter(Etirer(place, std::max(place.Poids, 1)));
    return ligne;
}

QGridLayout* EnGrille(int colonnes, TPlaces places)
{
    auto* grille = new QGridLayout;
    grille->setContentsMargins({});
    grille->setSpacing(Espacement);
    int rang = 0;
    for (const TPlace& place : places) {
        const auto [ligne, colonne] = std::div(rang++, colonnes);
        grille->setColumnStretch(colonne, 1);
        if (place.Controle) grille->addWidget(place.Controle, ligne, colonne);
        if (place.Disposition) grille->addLayout(place.Disposition, ligne, colonne);
    }
    return grille;
}

QFormLayout* EnFormulaire(std::initializer_list<TLigneFormulaire> lignes)
{
    auto* formulaire = new QFormLayout;
    formulaire->setContentsMargins({});
    formulaire->setHorizontalSpacing(EspacementColonnes);
    formulaire->setVerticalSpacing(Espacement);
    formulaire->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    for (const auto& [titre, champ] : lignes) {
        const int rang = formulaire->rowCount();
        const auto placer = [&](const TPlace& place, QFormLayout::ItemRole role) {
            if (place.Controle) formulaire->setWidget(rang, role, place.Controle);
            if (place.Disposition) formulaire->setLayout(rang, role, place.Disposition);
        };
        if (titre) placer(*titre, QFormLayout::LabelRole);
        placer(champ, titre ? QFormLayout::FieldRole : QFormLayout::SpanningRole);
        QWidget* controle = ControleDe(champ);
        if (!controle || !titre || !titre->Controle) continue;
        if (titre->Legende) new TCompagnon(titre->Controle, controle);
        // Level with the field's first line.
        titre->Controle->setMinimumHeight(
            std::min(controle->sizeHint().height(), HauteurControle(controle->fontMetrics())));
    }
    return formulaire;
}

QGroupBox* CreerGroupe(QAnyStringView nom, const TLibelle& titre, TPlaces places)
{
    auto* groupe = new QGroupBox;
    PreparerGroupe(groupe, nom, titre, places);
    return groupe;
}

QWidget* CreerPanneau(QAnyStringView nom, TPlaces places)
{
    auto* panneau = new QWidget;
    panneau->setObjectName(nom);
    panneau->setLayout(EnColonne(places));
    return panneau;
}

// The group acts on one panel, so the controls inside keep the enabled state that their page gives them.
TCheckGroupBox::TCheckGroupBox(QAnyStringView nom, const TLibelle& titre, TPlaces places, TContenu contenu)
    : m_panneau(CreerPanneau({}, places)), m_contenu(contenu)
{
    setCheckable(true);
    PreparerGroupe(this, nom, titre, {m_panneau});
    connect(this, &QGroupBox::toggled, this, &TCheckGroupBox::MaintenirActif);
}

bool TCheckGroupBox::event(QEvent* evenement)
{
    const bool traite = QGroupBox::event(evenement);
    if (evenement->type() == QEvent::EnabledChange || evenement->type() == QEvent::ChildPolished) MaintenirActif();
    return traite;
}

void TCheckGroupBox::MaintenirActif()
{
    if (m_contenu == TContenu::ToujoursActif) m_panneau->setEnabled(true);
}
