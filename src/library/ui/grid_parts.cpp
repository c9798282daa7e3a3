/*
 * Holds the parts the library pages share: a search field with its button, a progress bar with its
 * stop button, the notice for an empty grid and the message for a failure. Both widgets work out
 * their button's state from a remembered flag and the latest input, so later typing or progress
 * reports cannot undo that flag.
 */
#include "library/ui/grid_parts.h"

#include "components/page.h"
#include "core/text/text.h"

#include <QProgressBar>
#include <QShortcut>

using namespace Qt::StringLiterals;

TBarreRecherche::TBarreRecherche(QAnyStringView nomSaisie, QAnyStringView nomBouton)
    : m_saisie(CreerSaisie(nomSaisie, 255)),
      m_bouton(CreerBouton(nomBouton, Msg::Rechercher, u"search", [this] { emit Demandee(Valeur()); }))
{
    setLayout(EnLigne({m_saisie, m_bouton}));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_saisie->setMinimumWidth(240);
    m_saisie->setAcceptDrops(false);
    m_bouton->setEnabled(false);
    // Typing re-evaluates the button with the flag last given by the page.
    connect(m_saisie, &QLineEdit::textChanged, this, [this] { DefinirPossible(m_possible); });
    // Enter goes through the button: click does nothing on a disabled one, so a blank field emits
    // no search.
    connect(m_saisie, &QLineEdit::returnPressed, m_bouton, &QPushButton::click);
    // The shortcut belongs to the field, so F3 works while the field has the focus.
    new QShortcut(Qt::Key_F3, m_saisie, m_bouton, &QPushButton::click, Qt::WidgetShortcut);
}

QString TBarreRecherche::Valeur() const
{
    return Rogner(m_saisie->text());
}

void TBarreRecherche::DefinirPossible(bool possible)
{
    m_possible = possible;
    m_bouton->setEnabled(possible && !Valeur().isEmpty());
}

TBarreOperation::TBarreOperation(QAnyStringView nomBarre, QAnyStringView nomStop, TActionControle stopper)
    : m_phase(CreerEtiquette(nomBarre.toString() + u"Label"_s)), m_barre(new QProgressBar),
      m_stop(CreerBoutonIcone(nomStop, u"stop", Msg::Interrompre, [this, stopper = std::move(stopper)] {
          // Noted before stopper runs, so that a report arriving afterwards does not enable the
          // button again.
          m_arretDemande = true;
          m_stop->setEnabled(false);
          stopper();
      }))
{
    m_barre->setObjectName(nomBarre);
    m_barre->setTextVisible(false);
    Colorer(m_phase, TTon::Discret);
    setLayout(EnLigne({m_phase, Etirer(m_barre), m_stop}));

    // The controls beside it stay where they are.
    QSizePolicy place(QSizePolicy::Expanding, QSizePolicy::Fixed);
    place.setRetainSizeWhenHidden(true);
    setSizePolicy(place);
    hide();
}

void TBarreOperation::DefinirEnCours(bool enCours)
{
    // Resets at the start of an operation and not on repeated calls while it runs. isHidden looks
    // at this widget's own state, so a bar on a page that is not on show does not count as a new
    // start.
    if (enCours && isHidden()) {
        m_arretDemande = false;
        Afficher({});
    }
    setVisible(enCours);
}

void TBarreOperation::Afficher(const TProgressionPlaylist& progression)
{
    m_phase->setText(progression.Phase ? Texte(*progression.Phase) : QString());
    // A range from 0 to 0 makes QProgressBar show a busy indicator without an end.
    m_barre->setRange(0, progression.NbOperations);
    m_barre->setValue(progression.NoOperation);
    m_stop->setEnabled(progression.Interruptible && !m_arretDemande);
}

QLabel* CreerAvisVide(QAnyStringView nom, Msg texte)
{
    QLabel* avis = CreerEtiquette(nom, texte);
    avis->setAlignment(Qt::AlignCenter);
    Colorer(avis, TTon::Erreur);
    MettreEnValeur(avis);
    return avis;
}

void SignalerEchecMaintenance(const QString& raison)
{
    AfficherDialogue(Texte(Msg::ErreurMaintenance) + u"\n\n"_s + raison, TGenreDialogue::Erreur);
}
