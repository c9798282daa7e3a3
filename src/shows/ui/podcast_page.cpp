/*
 * Builds the podcast page and keeps its grid, its editor and the service in step. When the service
 * reports a change, the model is read again, then Selectionner and Afficher bring the podcast back
 * to the grid and the editor. The podcast held by the editor decides which row is selected, and is
 * found by its IDBase because row numbers shift as the list changes.
 */
#include "shows/ui/podcast_page.h"

#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

QLayout* ChampsServeur(TReglagesPodcasts& reglages)
{
    QSpinBox* port = Lier(CreerCompteurPlafonne("FTP_Port"), reglages.Port);
    return EnFormulaire({
        {Msg::Hote, Lier(CreerSaisie("FTP_Hote"), reglages.Hote)},
        {Msg::Port, EnLigne({port, Lier(CreerCase("FTP_Passif", Msg::ModePassif), reglages.Passif)})},
        {Msg::Login, Lier(CreerSaisie("FTP_Login"), reglages.Login)},
        {Msg::MotDePasse, Lier(CreerSaisieSecrete("FTP_Passe"), reglages.Passe)},
        {Msg::DebitMaximum, LigneDebit(Lier(CreerCompteur("FTP_Debit"), reglages.Debit), 10)},
    });
}

// Serves two pages of the binder, so the prefix keeps the control names apart:
// PodcastEmissionsDefaut_Option1 on one, PodcastManuelDefaut_Option1 on the other.
QLayout* ChampsDefauts(const QString& prefixe, TDefautsPodcast& defauts)
{
    QCheckBox* heureFixe = Lier(CreerCase(prefixe + u"_Option2"_s, Msg::PodcasterHeureFixe), defauts.HeureFixe);
    QTimeEdit* heure = Lier(CreerHeure(prefixe + u"_Option2_Heure"_s), defauts.Heure);
    ActiverSi(heureFixe, {heure});
    return EnColonne({
        Msg::OptionsParDefaut,
        Lier(CreerCase(prefixe + u"_Option1"_s, Msg::NomsCompatiblesWeb), defauts.CompatibleWeb),
        EnLigne({heureFixe, heure}),
        EnLigne({Msg::RepertoireFtp, Lier(CreerSaisie(prefixe + u"_Option3"_s), defauts.Repertoire)}),
    });
}

QWidget* CreerParametres(TReglagesPodcasts& reglages)
{
    auto* classeur = new TClasseur("ClasseurParametresFTP");
    classeur->AjouterPage("PageParametresFTPOptions1", Msg::OngletServeurFtp, ChampsServeur(reglages));
    classeur->AjouterPage("PageParametresFTPOptions2", Msg::OngletPodcastsEmissions,
                          ChampsDefauts(u"PodcastEmissionsDefaut"_s, reglages.Emissions));
    classeur->AjouterPage("PageParametresFTPOptions3", Msg::OngletPodcastsManuels,
                          ChampsDefauts(u"PodcastManuelDefaut"_s, reglages.Manuels));
    QGroupBox* groupe = CreerGroupe("GroupeParametresFTP", {}, {classeur});
    groupe->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return groupe;
}

} // namespace

TPagePodcast::TPagePodcast(TServicePodcasts& service)
    : TFondPage("PagePodcast"), m_service(service), m_modele(new TModelePodcasts(service, this)),
      m_grille(CreerGrillePodcasts(m_modele)), m_editeur(new TEditeurPodcast(service)),
      m_supprimer(CreerBouton("Upload_Supprimer", Msg::Supprimer, "delete", [this] { Supprimer(); }))
{
    TSocleBouton* ajouter = CreerBouton("Upload_Ajouter", Msg::AjouterElement, "add", [this] { Ajouter(); });
    Disposer({Etirer(CoteACote({
        CreerGroupe("GroupeUploadListe", Msg::ListeDesTransferts,
                    {m_grille, EnLigne({ajouter, m_supprimer}), m_editeur}),
        EnColonne(
            {CreerParametres(service.Reglages),
             CreerGroupeAlertes(u"Podcast_Alertes"_s, service, GenreAlerte::Podcast, u"php_alerte_podcasting.php"_s),
             Ressort}),
    }))});
    // Works only while the grid itself has the focus, so Delete still erases text in the editor.
    // It goes through the button because a disabled button ignores click, which keeps Supprimer
    // from running without a podcast.
    new QShortcut(QKeySequence::Delete, m_grille, m_supprimer, &QPushButton::click, Qt::WidgetShortcut);

    connect(m_grille->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& ligne) { Afficher(ligne.row()); });
    connect(&service, &TServicePodcasts::ListeChangee, this, &TPagePodcast::Actualiser);
    connect(&service, &TServicePodcasts::PodcastEnregistre, this, [this](qint64 id) {
        if (!m_editeur->EstModifie()) Selectionner(m_service.IndexDe(id));
    });
    SuivreLangue(this, [this] { Actualiser(); });
}

void TPagePodcast::Actualiser()
{
    // Read before the model is reset, which loses the current row. It serves when the editor's
    // podcast has left the list: with row 2 current and two rows left, min(2, 1) selects row 1,
    // the new last one. An empty list gives -1, which clears the selection and the editor.
    const int ligne = std::max(m_grille->currentIndex().row(), 0);
    m_modele->Actualiser();
    const int index = m_editeur->Podcast() ? m_service.IndexDe(m_editeur->Podcast()->IDBase) : -1;
    Selectionner(index >= 0 ? index : std::min(ligne, m_modele->rowCount() - 1));
}

void TPagePodcast::Selectionner(int index)
{
    m_grille->setCurrentIndex(m_modele->index(index, 0));
    // Called directly as well, because the grid signals nothing when the current row does not
    // change, for instance when -1 is asked for and no row was current.
    Afficher(index);
}

void TPagePodcast::Afficher(int index)
{
    const auto podcast = index < 0 ? std::nullopt : std::optional(m_service.Liste().at(index));
    // What happens to the other lines leaves the user's typing alone.
    if (podcast != m_editeur->Podcast()) m_editeur->AfficherInfosPodcast(podcast);
    m_supprimer->setEnabled(podcast.has_value());
}

void TPagePodcast::Ajouter()
{
    const QString fichier = ChoisirFichier(this, TEditeurPodcast::Demande());
    if (fichier.isEmpty()) return;
    m_editeur->AfficherInfosPodcast(std::nullopt);
    m_editeur->MontrerOngletFichier();
    m_service.AjouterManuel(fichier, Maintenant());
}

void TPagePodcast::Supprimer()
{
    // A copy, taken before the question opens: the list and the editor may change while it waits,
    // and the answer must still apply to the podcast that was named. The editor must hold one
    // here, which Afficher ensures by disabling the button otherwise.
    const TPodcast podcast = *m_editeur->Podcast();
    const Msg question =
        podcast.Etat == EtatPodcast::EnCours ? Msg::QuestionInterrompreEtAnnulerPodcast : Msg::QuestionAnnulerPodcast;
    if (Confirmer(Texte(question).replace(u'%', podcast.NomCourt()))) m_service.Annuler(podcast.IDBase);
}

TPageInformations::TPageInformations(TJournal& journal) : TFondPage("PageInformations")
{
    Disposer({new TVueJournal("Podcast_Journal", "Podcast_JournalVider", journal)});
}
