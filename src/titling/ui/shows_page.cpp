/*
 * Shows a schedule editor and a weekly view of the shows on two tabs, and gives the editor two
 * more options: a title source and a box that disables advertising. Choosing a show, a change in
 * the list of sources or a change of language reloads the options; touching one of them writes
 * both to the service at once. On each beat of the schedule, the show being recorded is locked on
 * the current day.
 */
#include "titling/ui/shows_page.h"

#include "components/forms/editing.h"
#include "shows/recording/show_recorder.h"
#include "shows/ui/schedule_editor.h"
#include "shows/ui/week_page.h"
#include "titling/sources/sources.h"

using namespace Qt::StringLiterals;

TPageEmissions::TPageEmissions(TServiceEmissions& emissions, const TServiceSources& sources,
                               const TEnregistreurEmissions& enregistreur)
    : TFondPage("PageEmissions"), m_emissions(emissions), m_sources(sources), m_enregistreur(enregistreur),
      m_source(CreerListe("EmissionSourceTitrage")),
      m_sansPublicite(CreerCase("EmissionCheckPublicites", Msg::DesactiverEcrans))
{
    m_source->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_source->setMinimumContentsLength(25);
    m_editeur = new TEditeurPlanning(
        emissions,
        {u"PageEmissionProgrammation"_s, u"EmissionListe"_s, u"Emission"_s, Msg::QuestionSupprimerEmission, true},
        CreerPanneau("EmissionOptions", {EnLigne({Msg::NomDeLaSource, m_source, Ressort, m_sansPublicite})}));

    auto* classeur = new TClasseur("ClasseurEmissions");
    classeur->AjouterPage(m_editeur, Msg::Programmation);
    classeur->AjouterPage(new TPageSemaine(emissions, "PageEmissionPlanning", u"Emission"_s),
                          Msg::OngletPlanningSemaine);
    Disposer({classeur});

    connect(m_source, &QComboBox::currentIndexChanged, this, &TPageEmissions::EnregistrerOptions);
    connect(m_sansPublicite, &QCheckBox::toggled, this, &TPageEmissions::EnregistrerOptions);
    connect(m_editeur, &TEditeurPlanning::ElementAffiche, this, &TPageEmissions::AfficherOptions);
    connect(&sources, &TServiceSources::ListeChangee, this, &TPageEmissions::AfficherOptions);
    connect(&emissions, &TPlanning::Battement, this, &TPageEmissions::VerrouillerEmissionEnregistree);
    SuivreLangue(this, [this] { AfficherOptions(); });
}

void TPageEmissions::showEvent(QShowEvent* evenement)
{
    // A spontaneous event comes from the window system, for instance when the window is restored;
    // skipping it leaves the user's selection alone.
    if (!evenement->spontaneous()) m_editeur->AfficherEnCours();
    TFondPage::showEvent(evenement);
}

void TPageEmissions::AfficherOptions()
{
    const std::optional<int> index = m_editeur->Index();
    const TEvenementPodcastable emission = index ? m_emissions.Liste().at(*index) : TEvenementPodcastable();
    // Refilling the list and ticking the box would emit the signals tied to EnregistrerOptions,
    // which would store a half-filled form over the options of the show.
    const QSignalBlocker silenceSource(m_source);
    const QSignalBlocker silencePublicite(m_sansPublicite);

    m_source->clear();
    m_source->addItem(Texte(Msg::SourceParDefaut));
    for (const TTitreSource& source : m_sources.Liste()) {
        m_source->addItem(source.Nom, source.IDBase);
        // A source that is not in the list matches no row, so row 0, the default, stays selected.
        if (source.IDBase == emission.Source_Titrage) m_source->setCurrentIndex(m_source->count() - 1);
    }
    m_sansPublicite->setChecked(emission.Publicites_Desactivees);
    VerrouillerEmissionEnregistree(Maintenant());
}

void TPageEmissions::EnregistrerOptions()
{
    const std::optional<int> index = m_editeur->Index();
    if (!index) return;
    // Row 0 carries no identifier and means the default, hence no value; row 2 gives the IDBase of
    // the second source.
    const std::optional<int> source =
        m_source->currentIndex() > 0 ? std::optional(m_source->currentData().toInt()) : std::nullopt;
    // When the attempt fails, the fields go back to what the service holds.
    if (!TenterEnregistrement([&] { m_emissions.DefinirOptions(*index, m_sansPublicite->isChecked(), source); }))
        AfficherOptions();
}

void TPageEmissions::VerrouillerEmissionEnregistree(TDateTime maintenant)
{
    const std::optional<int> index = m_editeur->Index();
    // With no show selected, index is empty and the test is false before Element is reached.
    const bool enregistree = index && m_emissions.Element(*index).IDBase == m_enregistreur.EmissionEnregistree();
    m_editeur->Verrouiller(enregistree ? std::optional(IndexJour(maintenant)) : std::nullopt);
}
