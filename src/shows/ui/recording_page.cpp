/*
 * Lets the user choose a show and set how it is recorded and podcast. Choosing a show loads its
 * settings into the controls through Afficher, and any later change in a control sends the whole
 * page back to the recorder through CaptationAffichee. The flag m_remplissage separates the two
 * directions, so that filling the controls is not taken for the user's input. The controls also
 * act as memory: a show that was never set up starts from what they still display.
 */
#include "shows/ui/recording_page.h"

#include "components/controls/elided_label.h"
#include "core/files/file_names.h"
#include "core/files/folders.h"
#include "shows/podcasts/podcast.h"
#include "shows/ui/capture_group.h"
#include "shows/ui/transfer_controls.h"

#include <QCollator>
#include <QDir>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace {

constexpr int DelaiMaximal = 164;
// Offered to a show that was never set up; a delay already stored is shown instead of it.
constexpr int DelaiPropose = 3;

} // namespace

/// A file-name pattern beside the name that it gives today. A double click puts in the suggested pattern.
class TChampModele : public QWidget
{
public:
    TChampModele(const QString& nom, std::function<QString()> suggestion)
        : Saisie(CreerSaisie(nom, 255)), m_suggestion(std::move(suggestion))
    {
        QLabel* apercu = CreerEtiquetteAbregee(nom + u"Label2"_s);
        // The width of the text is ignored by the layout, so a long name is cut short in the label
        // instead of widening the page. The tooltip gives it whole.
        apercu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        Colorer(apercu, TTon::Discret);
        setLayout(CoteACote({Saisie, apercu}));
        setSizePolicy(Saisie->sizePolicy());
        setFocusProxy(Saisie);
        Saisie->installEventFilter(this);
        // The preview is worked out when the text changes and not as time passes, so a page left
        // open keeps the name of the moment of the last change.
        connect(Saisie, &QLineEdit::textChanged, apercu, [this, apercu] {
            apercu->setText(NomEnregistrement(Modele(), Maintenant()));
            apercu->setToolTip(TexteDeBulle(apercu->text()));
        });
    }

    /// The pattern that is saved: the text as the edit shows it, where a pasted line break is a blank, and without the
    /// blanks around it.
    QString Modele() const { return Saisie->displayText().trimmed(); }

    QLineEdit* const Saisie;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::MouseButtonDblClick || !isEnabled()) return false;
        // The suggestion is asked for at each double click, so it follows the show chosen at that
        // time. Since setText emits textChanged, the preview is renewed and the page saves the
        // pattern as if it had been typed. Returning true keeps the edit from also selecting the
        // word under the pointer.
        Saisie->setText(m_suggestion());
        return true;
    }

private:
    const std::function<QString()> m_suggestion;
};

TPageEnregistrement::TPageEnregistrement(const TServiceEmissions& emissions, TCaptureAudio& capture,
                                         TEnregistreurEmissions& enregistreur, const TDefautsPodcast& defauts)
    : TFondPage("PageEnregistrement"), m_emissions(emissions), m_enregistreur(enregistreur), m_defauts(defauts),
      m_emission(CreerListe("Enregistrement_Emission")), m_temoin(CreerImage("TitreRecord2", "record")),
      m_source(CreerListe("Enregistrement_Source", {Msg::SourceCapture1, Msg::SourceCapture2})),
      m_repertoire(new TChampDossier("Enregistrement_Repertoire")),
      m_nom(
          new TChampModele(u"Enregistrement_Nom"_s, [this] { return ModeleNomParDefaut(m_emission->currentText()); })),
      m_repertoireFtp(CreerSaisie("Enregistrement_OptionRepertoire")),
      m_nomFtp(new TChampModele(u"Enregistrement_OptionNom"_s,
                                [this] {
                                    // The remote name follows the local pattern once there is one:
                                    // " Matin " gives "Matin". A blank local name falls back on
                                    // the default pattern of the show.
                                    const QString local = m_nom->Saisie->text().trimmed();
                                    return local.isEmpty() ? ModeleNomParDefaut(m_emission->currentText()) : local;
                                })),
      m_delai(CreerCompteur("Enregistrement_OptionDelai", 0, DelaiMaximal))
{
    Disposer({
        CreerNote("Podcast_Label", Msg::InfoEnregistrement),
        EnLigne({Etirer(new TGroupeCapture(capture), 1), Etirer(CreerGroupeEmissions(), 2)}),
    });
    // Needs the two group boxes that CreerGroupeEmissions has just made.
    SuivreLesSaisies();

    // The recorder may be busy with another show than the one displayed, so the light follows the
    // blinking only when both have the same IDBase.
    connect(&enregistreur, &TEnregistreurEmissions::Clignote, this, [this](bool allume) {
        m_temoin->setVisible(allume && EmissionChoisie() &&
                             m_enregistreur.EmissionEnregistree() == EmissionChoisie()->IDBase);
    });
    connect(m_emission, &QComboBox::currentIndexChanged, this, &TPageEnregistrement::ChargerEnregistrementEmission);
    connect(&emissions, &TPlanning::ListeChangee, this, &TPageEnregistrement::ListerEmissions);
    // Comes before the list is filled: if the first show was never set up, it takes its folder
    // from the controls, and so gets the desktop.
    Afficher({.Repertoire = QDir(DossierSpecial(GenreDossier::Bureau)).path()});
    ListerEmissions();
    // What a new show is offered depends on these settings and on the language.
    SuivreReglages(this, {&defauts.Repertoire, &defauts.CompatibleWeb}, [this] { ChargerEnregistrementEmission(); });
}

QWidget* TPageEnregistrement::CreerGroupeEmissions()
{
    m_repertoire->Saisie()->setReadOnly(true);
    m_nomFtp->Saisie->setValidator(new TSansBarre(this));
    m_emission->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The light keeps its place in the row while hidden; otherwise the list beside it would change
    // width at each blink.
    QSizePolicy place = m_temoin->sizePolicy();
    place.setRetainSizeWhenHidden(true);
    m_temoin->setSizePolicy(place);

    // Built first because it goes inside the recording box.
    m_podcaster =
        new TCheckGroupBox("Enregistrement_OptionFTP", Msg::PodcasterEmission,
                           {
                               EnFormulaire({
                                   {Msg::RepertoireDestination, m_repertoireFtp},
                                   {Msg::NomDestination, m_nomFtp},
                                   {Msg::DelaiPodcast, EnLigne({m_delai, Msg::UniteHeures, Msg::InfoDelaiPodcast})},
                               }),
                           });
    m_enregistrer = new TCheckGroupBox("Enregistrement_Enregistrer", Msg::EnregistrerEmission,
                                       {
                                           EnFormulaire({
                                               {Msg::SourceEnregistrement, EnLigne({m_source})},
                                               {Msg::RepertoireDestination, m_repertoire},
                                               {Msg::NomDestination, m_nom},
                                           }),
                                           m_podcaster,
                                       });
    return CreerGroupe("GroupeEnregistrement", Msg::EnregistrementDesEmissions,
                       {EnLigne({Msg::LibelleEmission, Etirer(m_emission), m_temoin}), m_enregistrer});
}

void TPageEnregistrement::SuivreLesSaisies()
{
    const auto sauvegarder = &TPageEnregistrement::SauvegarderEnregistrementEmission;
    for (TCheckGroupBox* groupe : {m_enregistrer, m_podcaster})
        connect(groupe, &QGroupBox::toggled, this, sauvegarder);
    // textChanged also reports text set by code, which textEdited would not, so a pattern put in
    // by a double click is saved too.
    for (QLineEdit* saisie : {m_repertoire->Saisie(), m_nom->Saisie, m_repertoireFtp, m_nomFtp->Saisie})
        connect(saisie, &QLineEdit::textChanged, this, sauvegarder);
    connect(m_source, &QComboBox::currentIndexChanged, this, sauvegarder);
    connect(m_delai, &QSpinBox::valueChanged, this, sauvegarder);
}

const TEvenementPodcastable* TPageEnregistrement::EmissionChoisie() const
{
    // Without the test, an empty list would give an invalid value that toInt turns into 0, and 0
    // would be looked up as an id.
    return m_emission->currentIndex() < 0 ? nullptr : m_emissions.Emission(m_emission->currentData().toInt());
}

void TPageEnregistrement::ListerEmissions()
{
    std::vector<TEvenementPodcastable> emissions = m_emissions.Liste();
    // The French collator sorts accented letters with their base letter: "Écho" comes before
    // "Zénith", where a plain comparison of characters would put it after.
    std::ranges::sort(emissions, QCollator(QLocale::French), &TEvenement::Titre);

    // Clearing and refilling the list moves its current index, and each move would load a show and
    // save it again. The signals are held back, and the show is loaded once at the end.
    const QSignalBlocker silence(m_emission);
    const QVariant choisie = m_emission->currentData();
    m_emission->clear();
    for (const TEvenementPodcastable& emission : emissions)
        m_emission->addItem(emission.Titre, emission.IDBase);
    // A show that has left the list is not found, and max(-1, 0) falls back on the first one.
    m_emission->setCurrentIndex(std::max(m_emission->findData(choisie), 0));
    ChargerEnregistrementEmission();
}

// Handles three cases: no show, which gives a disabled page with default folders; a show that was
// set up, whose settings are displayed as stored; and a show with recording off and a blank name,
// which gets an offer. A show with recording on counts as set up even if its name is blank.
void TPageEnregistrement::ChargerEnregistrementEmission()
{
    const TEvenementPodcastable* emission = EmissionChoisie();
    const QString modele = emission ? ModeleNomParDefaut(emission->Titre) : QString();
    TCaptationEmission captation = emission ? m_enregistreur.Captation(*emission) : TCaptationEmission{};
    if (!emission) {
        captation.Repertoire = QDir(DossierSpecial(GenreDossier::Bureau)).path();
        captation.Podcast_Repertoire = m_defauts.Repertoire.ValeurRognee();
    } else if (!captation.Enregistrer && captation.Nom.trimmed().isEmpty()) {
        // A show that was never set up is offered the source, the folder and the podcast box of the one shown before.
        captation = CaptationAffichee();
        // The copied settings may come from a show that is being recorded, and an offer must not
        // switch recording on.
        captation.Enregistrer = false;
        captation.Nom = modele;
        captation.Podcast_Repertoire = m_defauts.Repertoire.ValeurRognee();
        captation.Podcast_Nom = m_defauts.NomDistant(modele);
        captation.Podcast_Delai = DelaiPropose;
    }
    Afficher(captation);

    for (TChampModele* champ : {m_nom, m_nomFtp})
        champ->Saisie->setToolTip(TexteDeBulle(modele));
    m_emission->setEnabled(emission != nullptr);
    m_enregistrer->setEnabled(emission != nullptr);
    // The light may have been lit for the show displayed before; the next blink decides for this
    // one.
    m_temoin->hide();
    // What the page shows of a show is what the show holds, two seconds later: a show never set up gets the offer.
    SauvegarderEnregistrementEmission();
}

void TPageEnregistrement::SauvegarderEnregistrementEmission()
{
    // Afficher sets the controls one by one, and each sends its signal. Without the flag, the
    // first would save a mixture under the new show's id: its own recording box with the name and
    // folder of the previous show.
    if (!m_remplissage && EmissionChoisie())
        m_enregistreur.ModifierCaptation(EmissionChoisie()->IDBase, CaptationAffichee());
}

void TPageEnregistrement::Afficher(const TCaptationEmission& captation)
{
    const QScopedValueRollback remplissage(m_remplissage, true);
    m_enregistrer->setChecked(captation.Enregistrer);
    // A stored source outside the list is brought to the nearest one: -1 becomes 0.
    m_source->setCurrentIndex(std::clamp(captation.Source, 0, NombreSourcesCapture - 1));
    m_repertoire->Definir(captation.Repertoire);
    m_nom->Saisie->setText(captation.Nom);
    m_podcaster->setChecked(captation.Podcast);
    m_repertoireFtp->setText(captation.Podcast_Repertoire);
    m_nomFtp->Saisie->setText(captation.Podcast_Nom);
    m_delai->setValue(captation.Podcast_Delai);
}

TCaptationEmission TPageEnregistrement::CaptationAffichee() const
{
    // The fields must stay in the order in which the structure declares them, as designated
    // initialisers require. Names are trimmed, so one made of blanks is saved as empty, and with
    // recording off its show counts as never set up at the next load.
    return {.Enregistrer = m_enregistrer->isChecked(),
            .Podcast = m_podcaster->isChecked(),
            .Repertoire = m_repertoire->Valeur().trimmed(),
            .Nom = m_nom->Modele(),
            .Podcast_Repertoire = m_repertoireFtp->displayText().trimmed(),
            .Podcast_Nom = m_nomFtp->Modele(),
            .Source = m_source->currentIndex(),
            .Podcast_Delai = m_delai->value()};
}
