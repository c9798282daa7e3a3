/*
 * Runs one titling pass per tick, in an order that matters: the show on air is looked up, the
 * sources are followed, a new source title is accepted into the history, and then the text to
 * display is chosen and passed on. The accepted source title and the displayed title are kept
 * apart, so the history and the web queue can follow songs that the display hides. The title file
 * is written through a TFil, whose result decides whether a later tick writes again.
 */
#include "titling/engine/title_engine.h"

#include "core/files/files.h"
#include "core/files/folders.h"
#include "core/text/encoding.h"
#include "core/text/text.h"
#include "library/history/play_history.h"
#include "shows/schedule/shows.h"
#include "titling/filters/filters.h"
#include "titling/sources/sources.h"

TMoteurTitrage::TMoteurTitrage(TContexteStation& station, const TServiceEmissions& emissions,
                               TServiceHistorique& historique, const TServiceSources& sources,
                               const TServiceFiltres& filtres)
    : TService(station), FichierTitre(FichierDonnees(u".txt")), m_emissions(emissions), m_historique(historique),
      m_sources(sources), m_filtres(filtres)
{
}

void TMoteurTitrage::Charger()
{
    Reglages.Charger(m_station.Base);
    // TChoixTitre takes anything but 0 for B, so a stored value such as 5 is brought down to 1 and
    // means the same.
    if (Reglages.AnnonceChoisie.Valeur() != 0) Reglages.AnnonceChoisie.Definir(1);
    if (!m_station.Ini.MessagesAnimateurs) Reglages.AnnoncePrioritaire.Definir(false);
}

void TMoteurTitrage::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TMoteurTitrage::Battre(TDateTime maintenant)
{
    const TEvenementPodcastable* emission = m_emissions.EmissionEnCours(maintenant);
    SuivreEmission(emission);
    LireSources(emission, maintenant);
    AccepterTitre(maintenant);
    if (const QString titre = ChoisirTitre(emission, maintenant); !titre.isEmpty()) Diffuser(titre, maintenant);
    // Called even when there was nothing to display, so that a failed write still gets its retry.
    EcrireFichierTitre();
}

bool TMoteurTitrage::TravailEnCours() const
{
    return m_sourceDefaut.EnCours() || m_sourceEmission.EnCours() || m_filFichier.EnCours();
}

void TMoteurTitrage::SuivreEmission(const TEvenementPodcastable* emission)
{
    const std::optional<int> id = emission ? std::optional(emission->IDBase) : std::nullopt;
    if (std::exchange(m_derniereEmissionVue, id) != id) emit EmissionChangee(id.has_value());
}

void TMoteurTitrage::LireSources(const TEvenementPodcastable* emission, TDateTime maintenant)
{
    // The default source is read during shows too: it takes over whenever the show's own has no title.
    const TTitreSource* defaut = m_sources.SourceParDefaut();
    const TTitreSource* propre =
        emission && emission->Source_Titrage ? m_sources.Source(*emission->Source_Titrage) : nullptr;
    // When the show's own source is the default one, an empty source is followed here, so that the
    // same one is not read twice.
    m_sourceEmission.Suivre(propre && propre != defaut ? *propre : TTitreSource(), maintenant);
    m_sourceDefaut.Suivre(defaut ? *defaut : TTitreSource(), maintenant);

    const QString fichier = SourceAntenne().FichierLocal();
    if (std::exchange(m_fichierEnCours, fichier) != fichier) emit FichierEnCoursChange(fichier);
}

// Both the local file reported and the title accepted go through this choice, so they belong to
// the same source within a tick.
const TLecteurSource& TMoteurTitrage::SourceAntenne() const
{
    return m_sourceEmission.TitreLu().isEmpty() ? m_sourceDefaut : m_sourceEmission;
}

void TMoteurTitrage::AccepterTitre(TDateTime maintenant)
{
    const QString& lu = SourceAntenne().TitreLu();
    // A title that the filters empty is passed over and the former one stays accepted, while an
    // empty read is accepted and clears the source's title.
    const bool ignore = lu == m_titreLu || (!lu.isEmpty() && m_filtres.Appliquer(lu).isEmpty());
    if (ignore) return;

    m_titreLu = lu;
    // The mode that shows the show's title on a change counts its delay from this time, so it must
    // move only with an accepted title.
    m_derniereMiseAJour = maintenant;
    m_historique.MettreAJourHistorique(m_titreLu, maintenant);
}

QString TMoteurTitrage::ChoisirTitre(const TEvenementPodcastable* emission, TDateTime maintenant)
{
    // This holds for the whole first minute of the show, so the call below is repeated at each
    // tick of it.
    const bool commence = emission && emission->Jour[IndexJour(maintenant)].Debut == MinuteDuJour(maintenant);
    if (commence && !Reglages.AnnoncePrioritaire.Valeur()) m_historique.MarquerDebutEmission(maintenant);

    const TTitresCandidats candidats{
        .EmissionEnCours = emission != nullptr,
        .Emission = emission ? Rogner(m_filtres.Appliquer(emission->Titre)) : QString(),
        .Source = m_filtres.Appliquer(m_titreLu),
        .ChangementSource = m_derniereMiseAJour,
        .NomRadio = m_station.Radio.Nom.Valeur(),
    };
    // Cleaning comes after the choice, so that it also covers the prefix, the announcements and
    // the station's name.
    return SansCaracteresDeControle(m_choix.Choisir(candidats, maintenant));
}

void TMoteurTitrage::Diffuser(const QString& titre, TDateTime maintenant)
{
    // The new title must be in m_titreEnCours before Annoncer runs, since the queued entry takes
    // it from there.
    const bool nouveau = std::exchange(m_titreEnCours, titre) != titre;
    // The site hears of a new song even while a show's name or an announcement hides it, and ends on what is on air
    // once its script is free again.
    if (nouveau || !FileEnvoiURL.AnnonceFinale(titre, m_titreLu)) Annoncer(maintenant);
    // A program that sends on whatever the file holds takes every write for a new title.
    if (nouveau) m_fichierAEcrire = true;
    emit TitreDiffuse(titre);
}

void TMoteurTitrage::Annoncer(TDateTime maintenant)
{
    TEnvoiURL entree{maintenant, m_titreEnCours, m_titreLu, m_derniereMiseAJour};
    if (const TEvenementPodcastable* emission = m_emissions.EmissionEnCours(maintenant))
        entree.Emission = {emission->IDBase, emission->Titre, DebutOccurrence(emission->Jour, maintenant),
                           FinOccurrence(emission->Jour, maintenant)};
    FileEnvoiURL.Ajouter(std::move(entree));
}

// The flag drops as the write starts. The file name and the encoded line are captured by copy, so
// the task does not read the members while a tick changes them.
void TMoteurTitrage::EcrireFichierTitre()
{
    if (!std::exchange(m_fichierAEcrire, false)) return;
    // A reader may hold the file for a moment, so a failed write is tried again at the next tick.
    m_filFichier.Lancer([fichier = FichierTitre, ligne = VersAnsi(m_titreEnCours) + "\r\n"](
                            const TContexteFil&) { EcrireFichier(fichier, ligne); },
                        [this](const TResultat<void>& ecriture) { m_fichierAEcrire = !ecriture; });
}
