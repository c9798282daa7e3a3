/*
 * Edits one podcast's file, schedule and FTP destination, or shows the progress of its transfer.
 * AfficherInfosPodcast fills the fields from a copy of the podcast and chooses between the two
 * states. Any later change enables the validate button, whose state is the sole record of pending
 * edits, and Valider sends the fields to the service under the podcast's IDBase. The file's size
 * is measured in the background.
 */
#include "shows/ui/podcast_editor.h"

#include "core/files/files.h"
#include "core/text/text.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

TEditeurPodcast::TEditeurPodcast(TServicePodcasts& service) : m_service(service)
{
    CreerOnglets();
    setLayout(
        EnColonne({m_classeur, EnLigne({m_legende, Etirer(m_progression, 100), Ressort, m_valider, m_interrompre})}));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    RelierChamps();
    connect(&service, &TServicePodcasts::AvancementChange, this, &TEditeurPodcast::AfficherProgression);
    // Comes after RelierChamps, since filling the fields can enable the validate button and this
    // call ends by disabling it.
    AfficherInfosPodcast(std::nullopt);
}

TDemandeFichier TEditeurPodcast::Demande()
{
    return {Msg::DialogueChoisirPodcast, {{Msg::FichiersMp3, u"*.mp3"_s}}};
}

void TEditeurPodcast::CreerOnglets()
{
    TSocleBouton* maintenant = CreerBoutonIcone("Upload_OptionsProgrammationMaintenant", "refresh", {}, [this] {
        Programmer(Maintenant());
        // Needed when the fields already show the present minute: they then emit no change.
        m_valider->setEnabled(true);
    });
    m_classeur->AjouterPage(
        "PageUploadOptions1", Msg::OngletFichierPodcast,
        EnFormulaire({
            {AvecDeuxPoints(Msg::Fichier), m_fichier},
            {Msg::ProgrammationPodcast, EnLigne({m_jour, m_heure, maintenant, Ressort, Msg::Taille, m_taille})},
        }));
    m_classeur->AjouterPage("PageUploadOptions2", Msg::OngletParametresFtp,
                            EnFormulaire({{Msg::RepertoireDestination, m_repertoire}, {Msg::NomDestination, m_nom}}));
}

void TEditeurPodcast::RelierChamps()
{
    const auto marquer = [this] { m_valider->setEnabled(true); };
    for (QLineEdit* saisie : {m_fichier->Saisie(), m_repertoire, m_nom}) {
        connect(saisie, &QLineEdit::textChanged, this, marquer);
        // The filter lets Enter validate from any of these fields, and a double click fill in
        // m_nom.
        saisie->installEventFilter(this);
    }
    for (QDateTimeEdit* date : std::initializer_list<QDateTimeEdit*>{m_jour, m_heure}) {
        connect(date, &QDateTimeEdit::dateTimeChanged, this, marquer);
        date->installEventFilter(this);
    }
    connect(m_fichier, &TChampSaisie::Change, this, &TEditeurPodcast::AfficherTaille);
    m_nom->setValidator(new TSansBarre(m_nom));
}

bool TEditeurPodcast::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_nom && evenement->type() == QEvent::MouseButtonDblClick && m_nom->isEnabled()) {
        // Proposes the source file's own name as the destination name: "a/b/show.mp3" gives
        // "show.mp3".
        m_nom->setText(QFileInfo(m_fichier->Valeur()).fileName());
        return true;
    }
    const int touche = evenement->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(evenement)->key() : 0;
    // Queued, so that a date being typed is taken first.
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
        QMetaObject::invokeMethod(m_valider, &QPushButton::click, Qt::QueuedConnection);
    // The field still receives the key, so it can finish its own input before the queued click.
    return false;
}

void TEditeurPodcast::AfficherInfosPodcast(const std::optional<TPodcast>& podcast)
{
    // A copy is kept, so that Valider and Interrompre refer to the podcast as it was shown. With
    // none, the fields show defaults and the present time.
    m_podcast = podcast;
    const TPodcast montre = podcast.value_or(TPodcast{.Date = Maintenant()});
    m_fichier->Definir(montre.Nom);
    Programmer(montre.Date);
    m_repertoire->setText(montre.Repertoire_FTP);
    m_nom->setText(montre.Nom_FTP);
    AfficherTaille();
    AfficherProgression();

    const bool enCours = montre.Etat == EtatPodcast::EnCours;
    // The tabs are usable when there is a podcast and it is not being transferred.
    for (int onglet = 0; onglet < m_classeur->count(); ++onglet)
        m_classeur->widget(onglet)->setEnabled(podcast && !enCours);
    for (QWidget* controle : std::initializer_list<QWidget*>{m_legende, m_progression, m_interrompre})
        controle->setVisible(enCours);
    m_interrompre->setEnabled(enCours);
    m_valider->setHidden(enCours);
    // Must stay last: the setters above emit the same signals as the user's typing and would leave
    // the podcast looking modified.
    m_valider->setEnabled(false);
}

void TEditeurPodcast::Programmer(TDateTime date)
{
    m_jour->setDate(JourDe(date));
    // Seconds are dropped: 14:32:47 becomes 14:32:00, so no hidden seconds are left in the
    // schedule.
    m_heure->setTime(HeureDe(std::chrono::floor<std::chrono::minutes>(date)));
}

void TEditeurPodcast::AfficherTaille()
{
    // The question mark stays until a size arrives, and for good if the measure fails or the path
    // is not a file. The path is copied into the task, which must not touch the widgets.
    m_taille->setText(u"?"_s);
    // The file may lie on a share that has gone.
    m_mesure.Lancer(
        [fichier = m_fichier->Valeur()](const TContexteFil&) {
            return QFileInfo(fichier).isFile() ? FormaterTaille(TailleFichier(fichier)) : u"?"_s;
        },
        [this](const TResultat<QString>& taille) {
            if (taille) m_taille->setText(*taille);
        });
}

void TEditeurPodcast::AfficherProgression()
{
    AfficherAvancement(m_progression, m_service.Avancement());
    // The bar counts in tenths of a percent: 455 reads as 45.5 %.
    m_progression->setToolTip(QLocale().toString(m_progression->value() / 10.0) + u" %"_s);
}

void TEditeurPodcast::Valider()
{
    m_valider->setEnabled(false);
    // A podcast must be shown, as m_podcast is dereferenced unchecked.
    m_service.Valider({.IDBase = m_podcast->IDBase,
                       .Date = ComposerDate(m_jour->date(), m_heure->time()),
                       .Nom = m_fichier->Valeur(),
                       // As the edits show them: a pasted line break is a blank there.
                       .Repertoire_FTP = m_repertoire->displayText(),
                       .Nom_FTP = m_nom->displayText()});
}

void TEditeurPodcast::Interrompre()
{
    // The transfer may end, and another begin, while the question is open.
    const std::optional<TPodcast> vise = m_podcast;
    // Comparing the whole podcast, not just its identifier, also catches a change of its state
    // while the question was open.
    if (!Confirmer(Texte(Msg::QuestionInterromprePodcast)) || m_podcast != vise) return;
    // Prevents a second request; the button is enabled again when a running transfer is next
    // shown.
    m_interrompre->setEnabled(false);
    m_service.InterrompreTransfertPodcast();
}
