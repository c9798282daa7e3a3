/*
 * Joins the library's grid to its search bar, buttons, menus and dropped files. The grid only
 * signals what the user did; the page passes it to m_commandes or to the library service. Each
 * change of the service's state comes back through ActualiserBoutonsPlaylist, which alone decides
 * what is shown and enabled. The menus are built anew at each opening from the current cell and
 * selection, but their actions mostly act on the selection as it is when they are chosen.
 */
#include "library/ui/titles/playlist_page.h"

#include "components/page.h"
#include "core/audio/audio_folder.h"
#include "core/text/text.h"
#include "library/titles/library.h"
#include "library/ui/analysis_window.h"
#include "library/ui/grid_parts.h"
#include "library/ui/titles/grid_cells.h"
#include "library/ui/titles/title_grid.h"

#include <QMimeData>

using namespace Qt::StringLiterals;
using enum TTypeColumn;

namespace {

/// In a menu, a lone "&" would mark a shortcut and a tab would start a second column.
QString PourMenu(Msg message, QString valeur)
{
    // The value is a copy, so the caller's text stays as it was. "A & B" is passed on as "A && B",
    // which the menu shows as "A & B".
    return AvecValeurCitee(message, valeur.replace(u'&', u"&&"_s).replace(u'\t', u' '));
}

QString AssignerPuis(TTypeColumn premiere, TTypeColumn seconde)
{
    return FormaterSansErreur(Texte(Msg::AssignerPuis), EntreGuillemets(TitreColonne(premiere)),
                              EntreGuillemets(TitreColonne(seconde)));
}

QStringList FichiersAudio(const QMimeData& donnees)
{
    QStringList fichiers;
    // An address that is not a local file gives an empty path, which goes through the same test.
    // Entering and dropping both use this list, so they agree on what counts as audio.
    for (const QUrl& adresse : donnees.urls())
        if (EstFichierAudio(adresse.toLocalFile())) fichiers << adresse.toLocalFile();
    return fichiers;
}

} // namespace

// Members are built in the order of their declaration, not of this list: m_grille has to be
// declared before m_commandes, which is handed the grid by reference.
TPagePlaylist::TPagePlaylist(TServiceBibliotheque& bibliotheque, TAnalyseCD& analyse, TExportBase exporterBase)
    : TFondPage(u"PagePlaylist"), m_bibliotheque(bibliotheque), m_analyse(analyse),
      m_exporterBase(std::move(exporterBase)), m_grille(new TGrillePlaylist(bibliotheque)),
      m_commandes(bibliotheque, *m_grille), m_avisVide(CreerAvisVide(u"PlaylistVisible_Label", Msg::PlaylistVide)),
      m_recherche(new TBarreRecherche(u"Playlist_Edit", u"Playlist_Rechercher")),
      m_operation(new TBarreOperation(u"Progression", u"Playlist_StopperCalcul", [this] { m_bibliotheque.Stopper(); })),
      m_ajouter(CreerBouton(u"Playlist_Ajouter", Msg::Ajouter, u"add", [this] { Ajouter(); })),
      m_disque(CreerBoutonIcone(u"Playlist_CD", u"cd", Msg::LireInformationsCd, [this] { Analyser(); })),
      m_vider(CreerBoutonIcone(u"Playlist_Vider", u"clear", Msg::ViderPlaylist, [this] { Vider(); }))
{
    TReglagesPlaylist& reglages = bibliotheque.Reglages;
    Disposer({
        EnLigne({m_recherche, Etirer(m_operation), m_ajouter, m_disque, m_vider}),
        Etirer(m_grille),
        Etirer(m_avisVide),
        EnLigne({Lier(CreerCase(u"Playlist_Infobulles", Msg::MontrerInfobulles), reglages.Infobulles), Ressort,
                 Lier(CreerCase(u"Playlist_IgnorerAvertissementCheckBox", Msg::IgnorerAvertissements),
                      reglages.IgnorerAvertissements)}),
    });
    setAcceptDrops(true);
    Relier();
    // Nothing has announced a state yet, so the first one is applied by hand, once the layout is
    // in place.
    ActualiserBoutonsPlaylist();
}

void TPagePlaylist::Relier()
{
    connect(&m_bibliotheque, &TServiceBibliotheque::EtatChange, this, &TPagePlaylist::ActualiserBoutonsPlaylist);
    connect(&m_bibliotheque, &TServiceBibliotheque::Progression, m_operation, &TBarreOperation::Afficher);
    connect(&m_bibliotheque, &TServiceBibliotheque::MaintenanceEchouee, this, SignalerEchecMaintenance);
    connect(&m_bibliotheque, &TServiceBibliotheque::SelectionDemandee, this,
            [this](int id) { m_grille->SelectionnerLigne(id); });

    connect(m_recherche, &TBarreRecherche::Demandee, m_grille, &TGrillePlaylist::RechercherDansPlaylist);
    connect(m_grille, &TGrillePlaylist::Saisi, this,
            [this](int id, TTypeColumn colonne, const QString& texte) { m_commandes.Saisir(id, colonne, texte); });
    connect(m_grille, &TGrillePlaylist::Bascule, this,
            [this](int id, TTypeColumn colonne) { m_commandes.Basculer(id, colonne); });
    connect(m_grille, &TGrillePlaylist::MenuDemande, this, &TPagePlaylist::AfficherMenu);
    connect(m_grille, &TGrillePlaylist::SuppressionDemandee, this, &TPagePlaylist::SupprimerSelection);

    // The grid and its own menu are hidden while the notice is on show, so the notice needs a menu
    // to offer the CD there too.
    m_avisVide->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_avisVide, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        QMenu* menu = OuvrirMenu(u"PopupPlaylistVide");
        AjouterAction(menu, u"MenuPlaylist_Item7bis", Msg::AnalyserCdAudio, u"cd", [this] { Analyser(); });
        menu->popup(m_avisVide->mapToGlobal(point));
    });
}

void TPagePlaylist::ActualiserBoutonsPlaylist()
{
    const bool libre = !m_bibliotheque.Occupee();
    const bool remplie = m_bibliotheque.Table().rowCount() > 0;
    // The focus is noted only on the first call of a busy spell, while the grid is still enabled.
    // Later calls find it disabled and must not replace the note with the focus of the moment.
    if (!libre && m_grille->isEnabled()) {
        // A question that has just been answered leaves the window without focus until it is active again;
        // the window still knows where its focus goes back to.
        const QWidget* focus = window()->focusWidget();
        // The focus may be in an editor opened inside the grid, hence the test on its descendants.
        m_grilleAvaitLeFocus = focus && (focus == m_grille || m_grille->isAncestorOf(focus));
        // Done before the grid is disabled, because Qt would pass the focus of a widget being
        // disabled to the next one.
        m_grille->clearFocus();
    }

    // Exactly one of the grid and the notice is visible. The notice needs a library that is both
    // empty and free; an empty one at work shows the grid, though disabled.
    m_grille->setVisible(remplie || !libre);
    m_avisVide->setVisible(!remplie && libre);
    m_operation->DefinirEnCours(!libre);
    m_disque->setVisible(libre);
    m_recherche->DefinirPossible(remplie);
    // The type of the list is written out because the two pointers have different classes, from
    // which no common type can be deduced.
    for (QWidget* controle : std::initializer_list<QWidget*>{m_recherche, m_ajouter})
        controle->setEnabled(libre);
    m_grille->setEnabled(libre && remplie);
    m_vider->setEnabled(libre && remplie);

    // Comes after setEnabled, since a disabled widget cannot take the focus. The note is consumed
    // only when the library is free, so it outlasts the calls made while it is busy. It is cleared
    // even if the page is hidden, so an old note does not pull the focus to the grid later.
    if (libre && std::exchange(m_grilleAvaitLeFocus, false) && isVisible()) m_grille->setFocus();
}

void TPagePlaylist::AfficherDansPlaylist(bool parTitre, int id)
{
    const TTablePlaylist& table = m_bibliotheque.Table();
    // The ID is looked up among the titles or among the artists, according to parTitre. An ID that
    // is not in the table, or a busy library, leaves everything as it is, without even changing
    // tabs.
    const std::optional<int> ligne = table.LigneDe(id, parTitre ? tcID : tcArtiste_ID);
    if (!ligne || m_bibliotheque.Occupee()) return;
    AfficherOnglets(this);
    const QModelIndex cellule = table.index(*ligne, static_cast<int>(parTitre ? tcTitre : tcArtiste_Artiste));
    // Montrer selects the row and brings it into view, which may leave it at an edge; the scroll
    // that follows centres it.
    m_grille->Montrer(cellule);
    m_grille->scrollTo(cellule, QAbstractItemView::PositionAtCenter);
    m_grille->setFocus();
}

// Each opening replaces the last menu of that name, so they do not pile up on the page, which owns
// them. The first time, findChild gives null and the delete does nothing.
QMenu* TPagePlaylist::OuvrirMenu(QAnyStringView nom)
{
    // Not deleted on closing: an action's question outlasts the menu's stay on screen.
    delete findChild<QMenu*>(nom.toString());
    auto* menu = new QMenu(this);
    menu->setObjectName(nom);
    return menu;
}

void TPagePlaylist::AfficherMenu(const QPoint& surEcran)
{
    // The grid must have a current title when it asks for the menu, since value() throws on an
    // empty optional.
    const TLigneTitre titre = m_grille->TitreCourant().value();
    const TTypeColumn colonne = m_grille->ColonneCourante();
    const bool deLArtiste = ColonnePlaylist(colonne).EstDeLArtiste();

    QMenu* menu = OuvrirMenu(u"PopupMenu_Playlist");
    AjouterActionsDeColonne(menu);
    AjouterAction(menu, u"MenuPlaylist_Item6", Msg::CopierTitrageSelection, u"duplicate",
                  [this] { m_grille->CopierSelection(); });
    menu->addSeparator();
    AjouterAction(menu, u"MenuPlaylist_Item5", Msg::Ajouter, u"add", [this] { Ajouter(); });
    // A report is about one known artist, so it takes a single row, an artist's column and a name
    // other than ArtisteInconnu.
    if (deLArtiste && !m_grille->PlusieursLignes() && titre.Artiste != ArtisteInconnu) {
        // The name is copied into the action: popup returns at once, and titre is gone by the time
        // the user chooses.
        AjouterAction(menu, u"MenuPlaylist_Item8", Msg::CreerRapportArtiste, u"pdf",
                      [this, artiste = titre.Artiste] { emit RapportDemande(artiste); });
    }
    menu->addSeparator();
    AjouterAction(menu, u"MenuPlaylist_Item3", Msg::SupprimerParTitre, u"delete",
                  [this] { m_commandes.Supprimer(tcID); });
    // The column passed to Supprimer sets the scope: tcID for the titles, tcArtiste_ID for the
    // artists. The wider deletion is offered only from a column that shows the artist or the
    // title.
    if (deLArtiste || colonne == tcTitre) {
        AjouterAction(menu, u"MenuPlaylist_Item4", Msg::SupprimerParArtiste, u"delete",
                      [this] { m_commandes.Supprimer(tcArtiste_ID); });
    }
    menu->popup(surEcran);
}

void TPagePlaylist::AjouterActionsDeColonne(QMenu* menu)
{
    const QModelIndex cellule = m_grille->currentIndex();
    const TTypeColumn colonne = m_grille->ColonneCourante();
    const bool plusieurs = m_grille->PlusieursLignes();

    if (colonne == tcDuree)
        AjouterAction(menu, u"MenuPlaylist_Item2", Msg::CalculerDuree, u"refresh",
                      [this] { m_commandes.CalculerDurees(); });
    if (plusieurs && SePropage(colonne)) {
        // The wording follows the current cell, whose value is the one to spread. In a check box
        // column, a ticked current cell offers to tick the selection and an unticked one to untick
        // it; other columns quote the value itself, and the title has its own wording.
        const Msg libelle = colonne == tcTitre                                ? Msg::RegrouperTitres
                            : !EstCaseACocher(colonne)                        ? Msg::CopierDonnee
                            : cellule.data(Qt::CheckStateRole) == Qt::Checked ? Msg::CocherSelection
                                                                              : Msg::DecocherSelection;
        AjouterAction(menu, u"MenuPlaylist_Item1", PourMenu(libelle, cellule.data().toString()), {},
                      [this] { m_commandes.Propager(); });
    }
    // The label quotes the artist of the current row, the one that the other titles would be tied
    // to.
    if (m_grille->SelectionPlusieursArtistes()) {
        AjouterAction(menu, u"MenuPlaylist_Item0", PourMenu(Msg::LierTitresArtiste, m_grille->TitreCourant()->Artiste),
                      {}, [this] { m_commandes.LierALArtiste(); });
    }
    if (!plusieurs) AjouterAction(menu, u"MenuPlaylist_Item7", Msg::LireInformationsCd, u"cd", [this] { Analyser(); });
    if (colonne == tcArtiste_Artiste) {
        // The argument is the column that the label names first. Both must be changed together, or
        // the action will do the reverse of what it announces.
        AjouterAction(menu, u"MenuPlaylist_Item10", AssignerPuis(tcArtiste_Prenom, tcArtiste_Nom), {},
                      [this] { m_commandes.ScinderArtistes(tcArtiste_Prenom); });
        AjouterAction(menu, u"MenuPlaylist_Item9", AssignerPuis(tcArtiste_Nom, tcArtiste_Prenom), {},
                      [this] { m_commandes.ScinderArtistes(tcArtiste_Nom); });
    }
    if (EstParmi(colonne, {tcArtiste_Nom, tcArtiste_Prenom, tcAuteur, tcCompositeur}))
        AjouterAction(menu, u"MenuPlaylist_Item12", Msg::PermuterNomPrenom, {},
                      [this] { m_commandes.PermuterNomPrenom(); });
}

void TPagePlaylist::Ajouter()
{
    // The text of the search bar goes along with the request to add.
    m_commandes.Ajouter(m_recherche->Valeur());
}

void TPagePlaylist::Analyser()
{
    // The window is made on first use and then kept. The connections sit in this block because
    // repeating them at each opening would copy or add a track several times for one click.
    if (!m_ficheISRC) {
        m_ficheISRC = new TFicheISRC(m_analyse, this);
        connect(m_ficheISRC, &TFicheISRC::CopieDemandee, this,
                [this](const TPisteAnalysee& piste) { m_commandes.CopierAnalyse(piste); });
        connect(m_ficheISRC, &TFicheISRC::AjoutDemande, &m_bibliotheque, &TServiceBibliotheque::AjouterAnalyse);
    }
    m_ficheISRC->open();
}

void TPagePlaylist::SupprimerSelection()
{
    // With 5 rows out of 5 selected, the deletion becomes a full clearing, with its offer of a
    // backup. A library of one title also has all its rows selected, but goes through the ordinary
    // deletion. std::ssize is signed, like rowCount.
    const bool tout = std::ssize(m_grille->LignesChoisies()) == m_bibliotheque.Table().rowCount();
    if (tout && m_grille->PlusieursLignes()) return Vider();
    m_commandes.Supprimer(tcID);
}

void TPagePlaylist::Vider()
{
    // The question is asked inside the function given to ProposerSauvegarde, so it comes only when
    // that function is run, and nothing is cleared without a Yes.
    ProposerSauvegarde(m_exporterBase, [this] {
        if (AfficherDialogue(Texte(Msg::QuestionViderPlaylist), TGenreDialogue::Avertissement,
                             TBoutonsDialogue::OuiNon) == TReponseDialogue::Oui)
            m_bibliotheque.MaintenancePlaylist({TTypeMiseAJourBDDPlaylist::BDD_Vider});
    });
}

void TPagePlaylist::dragEnterEvent(QDragEnterEvent* evenement)
{
    // Returning without accepting refuses the drag, so no drop follows on the page.
    if (m_bibliotheque.Occupee() || FichiersAudio(*evenement->mimeData()).isEmpty()) return;
    // Never a move: the source would delete the files.
    evenement->setDropAction(Qt::CopyAction);
    evenement->accept();
}

void TPagePlaylist::dropEvent(QDropEvent* evenement)
{
    // The files are filtered again, because one audio file is enough to let a drag in: of three
    // files with two audio ones, only those two are passed on.
    m_bibliotheque.DeposerFichiersPlaylist(FichiersAudio(*evenement->mimeData()));
    // The drop carries its own proposed action, so the copy has to be set again here.
    evenement->setDropAction(Qt::CopyAction);
    evenement->accept();
}
