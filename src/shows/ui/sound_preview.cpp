/*
 * Plays one sound at a time beneath a list, and keeps its buttons, slider and time in step with
 * it. Preparer opens a source in the background and puts it in m_lecteur once it arrives; Lire and
 * Suspendre then drive it, and Arreter drops it. The running timer m_horloge is the mark of
 * playback: it is started or stopped before AfficherEtat, which sets the buttons from it, and its
 * ticks go to Suivre. Previous and next are merely signalled, so the owner of the list picks the
 * sound and calls Preparer again.
 */
#include "shows/ui/sound_preview.h"

#include "components/controls/elided_label.h"
#include "components/forms/layouts.h"
#include "components/look/look.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

TSocleBouton* CreerCommande(const QString& nom, QAnyStringView icone, Msg bulle, TActionControle action)
{
    TSocleBouton* bouton = CreerBoutonIcone(nom, icone, bulle, std::move(action));
    bouton->setIconSize({24, 24});
    // A click leaves the keyboard to the list, where the space bar plays and pauses.
    bouton->setFocusPolicy(Qt::TabFocus);
    return bouton;
}

// Rounds up so that the slider reaches the very end: a sound of 61.2 s gets a maximum of 62 and
// reads "1:02".
int SecondesEntamees(TDureeAudio duree)
{
    return static_cast<int>(std::ceil(duree.count()));
}

QString MinutesEtSecondes(int secondes)
{
    return u"%1:%2"_s.arg(secondes / 60).arg(secondes % 60, 2, 10, QChar(u'0'));
}

} // namespace

TPanneauEcoute::TPanneauEcoute(const QString& prefixe, const std::vector<TPeripheriqueAudio>& sorties)
    : m_sorties(sorties), m_sortie(CreerListe(prefixe + u"Peripherique"_s)),
      m_titre(CreerEtiquetteAbregee(prefixe + u"BarreInfoTitre"_s)), m_barre(CreerCurseur(prefixe + u"Barre"_s, 0, 0)),
      m_temps(CreerEtiquette(prefixe + u"BarreInfo"_s)),
      m_precedent(CreerCommande(prefixe + u"Bouton1"_s, "player_previous", Msg::EcoutePrecedent,
                                [this] { emit PasDemande(-1); })),
      m_lecture(CreerCommande(prefixe + u"Bouton2"_s, "player_play", Msg::EcouteLecture, [this] { Lire(); })),
      m_pause(CreerCommande(prefixe + u"Bouton3"_s, "player_pause", Msg::EcoutePause, [this] { Suspendre(); })),
      m_suivant(
          CreerCommande(prefixe + u"Bouton5"_s, "player_next", Msg::EcouteSuivant, [this] { emit PasDemande(1); }))
{
    MettreEnValeur(m_titre);
    auto* arret = CreerCommande(prefixe + u"Bouton4"_s, "player_stop", Msg::EcouteArret, [this] { Arreter(); });
    // Previous and next stay out of this group: they depend on the list, through
    // AutoriserNavigation, and not on a loaded sound.
    m_actifsAvecUnSon = {arret, m_barre};
    m_boutons = EnLigne({m_precedent, m_lecture, m_pause, arret, m_suivant});

    setObjectName(prefixe + u"GroupeReglage"_s);
    TLibelle(Msg::ReglageRapide).Suivre(this, [this](const QString& titre) { setTitle(titre); });
    setLayout(EnColonne({
        EnLigne({Msg::PeripheriqueSortie, m_sortie, Ressort}),
        EnLigne({m_boutons, Etirer(EnColonne({EnLigne({Etirer(m_titre), m_temps}), m_barre}))}),
    }));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Lire finds the device by the index chosen here, so the entries must keep the order of
    // m_sorties.
    for (const TPeripheriqueAudio& sortie : m_sorties)
        m_sortie->addItem(sortie.Nom);
    // In a narrow window a long device name gives way.
    m_sortie->setMinimumWidth(60);
    m_sortie->setEnabled(!m_sorties.empty());
    // Qt sends activated for the user's choices alone, so ChoisirSortie does not come back as
    // SortieChoisie. A sound being played moves to the new output at once.
    connect(m_sortie, &QComboBox::activated, this, [this] {
        if (m_lecteur && m_lecteur->EnLecture()) Lire();
        emit SortieChoisie(m_sortie->currentText());
    });

    connect(m_barre, &QSlider::valueChanged, this, [this](int seconde) {
        if (m_lecteur) m_lecteur->Positionner(std::chrono::seconds{seconde});
        AfficherTemps();
    });

    m_horloge.setInterval(200ms);
    connect(&m_horloge, &QTimer::timeout, this, &TPanneauEcoute::Suivre);
    AutoriserNavigation(false);
    // Comes last, since it reads and sets the controls prepared above.
    AfficherEtat();
}

void TPanneauEcoute::AjouterBouton(const QString& nom, QAnyStringView icone, Msg bulle, TActionControle action)
{
    m_actifsAvecUnSon << CreerCommande(nom, icone, bulle, std::move(action));
    // The place is counted from the next button, so of several added buttons the latest stands
    // closest to it.
    m_boutons->insertWidget(m_boutons->indexOf(m_suivant) + 1, m_actifsAvecUnSon.back());
    AfficherEtat();
}

void TPanneauEcoute::ChoisirSortie(const QString& nom)
{
    // findText gives -1 for an unknown name, which would leave the list without a choice; the
    // maximum turns it into the first entry.
    m_sortie->setCurrentIndex(std::max(m_sortie->findText(nom), 0));
}

void TPanneauEcoute::AutoriserNavigation(bool autorisee)
{
    m_precedent->setEnabled(autorisee);
    m_suivant->setEnabled(autorisee);
}

void TPanneauEcoute::Preparer(const TOuvertureAudio& ouvrir, const QString& titre,
                              std::optional<TDureeAudio> avantLaFin)
{
    // The former sound and any opening under way are dropped first, so the panel is idle while the
    // new one opens.
    Arreter();
    m_ouverture.Lancer([ouvrir](const TContexteFil&) { return ouvrir(); },
                       [=, this](TResultat<std::unique_ptr<TSourceAudio>> source) {
                           // An opening can fail, or succeed with a null source; both leave the
                           // panel as Arreter left it.
                           if (!source || !*source) return;
                           m_lecteur.emplace(std::move(*source));
                           // With 10 s asked for, a sound of 180 s is placed at 170 s.
                           if (avantLaFin) m_lecteur->Positionner(m_lecteur->Duree() - *avantLaFin);
                           m_titre->setText(titre);
                           AfficherEtat();
                       });
}

void TPanneauEcoute::Arreter()
{
    // Without this, a source still being opened could load itself after the stop.
    m_ouverture.Annuler();
    m_horloge.stop();
    m_lecteur.reset();
    m_titre->clear();
    AfficherEtat();
}

bool TPanneauEcoute::Basculer()
{
    // Goes through the buttons' click, which does nothing on a disabled button: with no output
    // nothing plays, yet the answer is still true because a sound is loaded.
    if (!m_lecteur) return false;
    (m_horloge.isActive() ? m_pause : m_lecture)->click();
    return true;
}

std::optional<TDureeAudio> TPanneauEcoute::Restant() const
{
    if (!m_lecteur) return std::nullopt;
    return m_lecteur->Duree() - m_lecteur->Position();
}

void TPanneauEcoute::Lire()
{
    // Needs a loaded sound and a chosen output. The play button is enabled only with both, and the
    // change of output calls this only during playback.
    m_lecteur->Lire(m_sorties.at(m_sortie->currentIndex()));
    m_horloge.start();
    AfficherEtat();
}

void TPanneauEcoute::Suspendre()
{
    m_lecteur->Suspendre();
    m_horloge.stop();
    AfficherEtat();
}

void TPanneauEcoute::Suivre()
{
    // While the user holds the slider, a refresh would pull it from under the mouse.
    if (m_barre->isSliderDown()) return;
    if (m_lecteur->EnLecture()) return AfficherPosition();
    // Playback has ceased by itself. At the end the sound is rewound, so that the next play starts
    // from the beginning; anywhere else it keeps its place.
    if (m_lecteur->Position() >= m_lecteur->Duree()) m_lecteur->Positionner({});
    Suspendre();
}

void TPanneauEcoute::AfficherPosition()
{
    // Only the user's moves of the slider move the sound.
    const QSignalBlocker silence(m_barre);
    // The maximum goes first, because a slider clamps its value: 90 set under an old maximum of 60
    // would become 60.
    m_barre->setMaximum(m_lecteur ? SecondesEntamees(m_lecteur->Duree()) : 0);
    m_barre->setValue(m_lecteur ? SecondesEntamees(m_lecteur->Position()) : 0);
    AfficherTemps();
}

void TPanneauEcoute::AfficherTemps()
{
    m_temps->setText(m_lecteur ? MinutesEtSecondes(m_barre->value()) + u" / "_s + MinutesEtSecondes(m_barre->maximum())
                               : QString());
}

void TPanneauEcoute::AfficherEtat()
{
    const bool enLecture = m_horloge.isActive();
    // Read before the buttons change, since disabling or hiding the focused one takes its focus
    // away. The focus is then handed to the button that replaces it, so the keyboard can go on
    // toggling playback.
    const bool auClavier = m_lecture->hasFocus() || m_pause->hasFocus();
    m_lecture->setEnabled(m_lecteur && !enLecture && !m_sorties.empty());
    m_pause->setEnabled(enLecture);
    m_lecture->setVisible(!enLecture);
    m_pause->setVisible(enLecture);
    if (auClavier) (enLecture ? m_pause : m_lecture)->setFocus();

    for (QWidget* controle : m_actifsAvecUnSon)
        controle->setEnabled(m_lecteur.has_value());
    AfficherPosition();
}
