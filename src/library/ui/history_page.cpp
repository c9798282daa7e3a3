/*
 * Shows the recent plays in a grid and lets the user search, delete or clear them, beside the
 * settings for display, publication and archiving. The controls are bound to the settings of three
 * services, and the grid reads the consultation service's table directly. When that service
 * signals Relu, Actualiser decides between the grid and the empty notice, and the date limit
 * moves. A double click on an artist or a title leaves the page through PlaylistDemandee. Column
 * widths are applied when the page is shown, since the layout's width is needed for them.
 */
#include "library/ui/history_page.h"

#include "components/page.h"
#include "core/text/text.h"
#include "core/text/url.h"
#include "library/history/history_browser.h"
#include "library/history/play_history.h"
#include "library/history/publication.h"
#include "library/ui/grid_parts.h"
#include "library/ui/row_grid.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;
using enum TTableHistorique::Colonne;

namespace {

/// With one row selected, its artist and title stand out from its time.
class TCellulesHistorique : public QStyledItemDelegate
{
public:
    // The grid is both the parent and the reference kept here, so Qt deletes the delegate with the
    // grid it looks at.
    explicit TCellulesHistorique(TGrilleDeLignes& grille) : QStyledItemDelegate(&grille), m_grille(grille) {}

    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& cellule) const override
    {
        QStyleOptionViewItem simple = option;
        if (option.state.testFlag(QStyle::State_Selected)) {
            // With one row selected, artist and title get strength 100 and the time 50. With
            // several rows selected, each selected cell gets 50.
            const bool vive = cellule.column() != ColonneHeure && !m_grille.PlusieursLignes();
            peintre->fillRect(option.rect, JauneSelection(vive ? 100 : 50));
            // Without these flags the style does not paint its own highlight over the yellow just
            // filled in.
            simple.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
        }
        QStyledItemDelegate::paint(peintre, simple, cellule);
    }

private:
    const TGrilleDeLignes& m_grille;
};

// The history grid: it adds a key that outlives renumbering, the selection colours and a cursor
// for the cells that react to a double click.
class TGrilleHistorique : public TGrilleDeLignes
{
public:
    // The ids of the history change when it is renumbered; a play's time and title do not.
    explicit TGrilleHistorique(TTableHistorique& table)
        : TGrilleDeLignes(u"Playlist_Historique", table, [&table](int ligne) {
              // The shift binds tighter than the xor, so the time sits above the low 24 bits and
              // the title's id fills them: time 1000 and title 5 give 16777216005. Ids below
              // 16777216 cannot disturb the time. Two plays of one title at the same time would
              // share a key.
              return DateVersUnix(table.Passage(ligne).Date) << 24 ^ table.Passage(ligne).Titre.ID;
          })
    {
        setItemDelegate(new TCellulesHistorique(*this));
        // Without tracking, Qt sends moves while a button is held, whereas the cursor below is
        // meant for a mouse with no button down.
        setMouseTracking(true);
    }

protected:
    /// The cursor tells that a double click leads somewhere.
    void mouseMoveEvent(QMouseEvent* evenement) override
    {
        TGrilleDeLignes::mouseMoveEvent(evenement);
        const QModelIndex cellule = indexAt(evenement->position().toPoint());
        // The time column is left out because the double click handler in PreparerGrille does
        // nothing there.
        const bool lien = cellule.isValid() && cellule.column() != ColonneHeure && hasFocus() && !PlusieursLignes() &&
                          evenement->buttons() == Qt::NoButton;
        // Set on the viewport, which is the widget the cells are drawn on.
        viewport()->setCursor(lien ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    }
};

QWidget* CreerArchivage(TReglagesPassages& reglages)
{
    auto* dossier = Lier(new TChampDossier(u"Playlist_Historique_ArchivageRepertoire"), reglages.DossierArchives);
    dossier->Saisie()->setReadOnly(true);
    QComboBox* frequence =
        CreerListe(u"Playlist_Historique_ArchivageFrequence",
                   {Msg::Jamais, Msg::UnFichierParJour, Msg::UnFichierParSemaine, Msg::UnFichierParMois});
    // A frequency can be chosen while the folder exists. An empty path is not a directory and
    // disables the list too.
    SuivreReglages(frequence, {&reglages.DossierArchives}, [frequence, &reglages] {
        frequence->setEnabled(QFileInfo(reglages.DossierArchives.Valeur()).isDir());
    });
    return CreerGroupe(u"Playlist_Historique_GroupeArchivage", Msg::Archivage,
                       {EnLigne({Lier(frequence, reglages.Frequence)}), EnFormulaire({{Msg::Repertoire, dossier}})});
}

} // namespace

TPageHistorique::TPageHistorique(TServiceConsultation& consultation, TServicePublication& publication,
                                 TServiceHistorique& historique, TExportBase exporterBase)
    : TFondPage(u"PageHistorique"), m_consultation(consultation), m_exporterBase(std::move(exporterBase)),
      m_grille(new TGrilleHistorique(consultation.Table())),
      m_avisVide(CreerAvisVide(u"PlaylistHistoriqueVisible_Label", Msg::HistoriqueVide)),
      m_recherche(new TBarreRecherche(u"Playlist_Historique_Rechercher_Edit", u"Playlist_Historique_Rechercher")),
      m_vider(CreerBoutonIcone(u"Playlist_Historique_Vider", u"clear", Msg::ViderHistorique, [this] { Vider(); }))
{
    QCheckBox* ignorer = Lier(CreerCase(u"Playlist_IgnorerMiseAJourEmissionCheckBox", Msg::IgnorerPlaylistEnEmission),
                              historique.Reglages.IgnorerEmissions);
    // The grid and the empty notice sit in the same column with the same stretch; Actualiser shows
    // one of them at a time, so the other takes over its place.
    Disposer({Etirer(EnLigne({
        Etirer(EnColonne({EnLigne({m_recherche, Ressort, m_vider}), Etirer(m_grille), Etirer(m_avisVide), ignorer}), 3),
        Etirer(EnColonne({CreerAffichage(), CreerPublication(publication), CreerArchivage(historique.Reglages)}), 2),
    }))});
    PreparerGrille();

    connect(m_recherche, &TBarreRecherche::Demandee, this, [this](const QString& texte) {
        // With several rows selected the search sets out from the first of them, otherwise from
        // the current cell. PlusieursLignes guarantees that front has a row to return.
        const QModelIndex depart = m_grille->PlusieursLignes()
                                       ? m_consultation.Table().index(m_grille->LignesChoisies().front(), 0)
                                       : m_grille->currentIndex();
        m_grille->Montrer(m_consultation.Table().Rechercher(texte, depart));
    });
    connect(&consultation, &TServiceConsultation::Relu, this, &TPageHistorique::Actualiser);
    // Sets the first state by hand; from then on Relu does it.
    Actualiser();
}

void TPageHistorique::PreparerGrille()
{
    QHeaderView* entete = m_grille->horizontalHeader();
    MettreEnValeur(entete);
    entete->setStretchLastSection(true);
    entete->setSectionsClickable(false);
    // Stores a width whenever a section changes size, whether the user dragged it or code set it.
    connect(entete, &QHeaderView::sectionResized, this,
            [this](int colonne, int, int largeur) { m_consultation.Reglages.Largeurs[colonne].Definir(largeur); });

    auto* menu = new QMenu(this);
    menu->setObjectName(u"PopupMenu4");
    AjouterAction(menu, u"Supprimer1", Msg::SupprimerSelectionHistorique, u"delete", [this] { SupprimerSelection(); });
    connect(m_grille, &TGrilleDeLignes::MenuDemande, menu, [menu](const QPoint& point) { menu->popup(point); });
    connect(m_grille, &TGrilleDeLignes::SuppressionDemandee, this, &TPageHistorique::SupprimerSelection);
    // The flag tells the receiver which kind of id follows: false with the artist's, true with the
    // title's. A double click on the time emits nothing.
    connect(m_grille, &QTableView::doubleClicked, this, [this](const QModelIndex& cellule) {
        const TLigneTitre& titre = m_consultation.Table().Passage(cellule.row()).Titre;
        if (cellule.column() == ColonneArtiste) emit PlaylistDemandee(false, titre.Artiste_ID);
        if (cellule.column() == ColonneTitre) emit PlaylistDemandee(true, titre.ID);
    });
}

// Gives the columns their stored widths, or an equal share where none is stored. This waits for
// the page to be shown, when the layout has given the widgets their width.
void TPageHistorique::showEvent(QShowEvent* evenement)
{
    TFondPage::showEvent(evenement);
    // Measures whichever of the two is in the layout, as a hidden widget is not given a current
    // width. A width of 900 over three columns gives 300.
    const int tiers = (m_grille->isHidden() ? m_avisVide : m_grille)->width() / NombreColonnes;
    const int minimum = m_grille->horizontalHeader()->minimumSectionSize();
    // The time also takes the room that is left. A width left as it was signals nothing, hence the saving here.
    for (int colonne = 0; colonne < NombreColonnes; ++colonne) {
        TReglageEntier& largeur = m_consultation.Reglages.Largeurs[colonne];
        // A stored width of zero or less means none was chosen. With a share of 300 and a minimum
        // of 30, a stored 0 gives 300, a stored 20 gives 30 and a stored 150 stays 150.
        m_grille->setColumnWidth(colonne, std::max(largeur.Valeur() > 0 ? largeur.Valeur() : tiers, minimum));
        // Reads the width back from the grid, so the setting holds what was really applied.
        largeur.Definir(m_grille->columnWidth(colonne));
    }
}

QWidget* TPageHistorique::CreerAffichage()
{
    TReglagesConsultation& reglages = m_consultation.Reglages;
    // The message is raised to a capital for its place as a label; an empty text stays empty.
    QRadioButton* aujourdhui = CreerRadio(u"Playlist_Historique_Affichage1", [] {
        const QString texte = Texte(Msg::Aujourdhui);
        return texte.left(1).toUpper() + texte.mid(1);
    });
    QRadioButton* autreJour = CreerRadio(u"Playlist_Historique_Affichage2");
    Lier(aujourdhui, autreJour, reglages.JusquaMaintenant);

    QDateEdit* jour = Lier(CreerDate(u"Playlist_Historique_Affichage2Date"), reglages.DernierJour);
    // The program runs for weeks, so the limit moves with every reading.
    const auto limiter = [jour] { jour->setMaximumDate(JourDe(Maintenant())); };
    // Runs before dateChanged is connected below: Qt moves a date beyond the maximum back to it,
    // and that change must not select the other radio while the page is being built.
    limiter();
    connect(&m_consultation, &TServiceConsultation::Relu, jour, limiter);
    // Covers a midnight that has passed since the last reading, so that today can be picked as
    // soon as the user turns to this option.
    connect(autreJour, &QRadioButton::toggled, jour, limiter);
    // Picking a date is enough to choose this option; the radio need not be clicked first.
    connect(jour, &QDateEdit::dateChanged, autreJour, [autreJour] { autreJour->setChecked(true); });

    return CreerGroupe(
        u"Playlist_Historique_GroupeAffichage", Msg::Affichage,
        {EnFormulaire({
            {Msg::DernierJourAffiche, EnLigne({aujourdhui, autreJour, jour})},
            {Msg::NombreDeJours, EnLigne({Lier(CreerCompteur(u"Playlist_Historique_NbJours"), reglages.Jours)})},
        })});
}

// Builds the publication group: a file on disk, a web address, or both, with an interval and a
// button to publish at once. The publication service is captured by reference and must outlive
// these controls.
QWidget* TPageHistorique::CreerPublication(TServicePublication& publication)
{
    TReglagesPublication& reglages = publication.Reglages;
    QLineEdit* fichier = Lier(CreerAfficheur(u"Playlist_EnregistrementDisque"), reglages.Fichier);
    QWidget* choisir = CreerBouton(u"Playlist_EnregistrementSelectionDisque", u"..."_s, {}, [this, &reglages] {
        const TDemandeFichier demande{Msg::DialogueEnregistrerPlaylist,
                                      {{Msg::FichierHtml, u"*.html *.htm"_s}, {Msg::FichierXml, u"*.xml"_s}},
                                      false};
        reglages.Fichier.Definir(ChoisirFichierAEnregistrer(this, demande, reglages.Fichier.Valeur()));
    });
    choisir->setFixedWidth(32);

    TChampAdresse* adresse = Lier(new TChampAdresse(u"Playlist_EnregistrementURL"), reglages.URL);
    // The key is passed as a function that reads the setting when called, so a key changed later
    // is taken into account.
    adresse->AvecScript(u"Playlist_EnregistrementPHP", u"phpplaylist.php"_s,
                        [&radio = publication.Station().Radio] { return radio.CleScripts.Valeur(); });
    // Reached by its object name. findChild gives null when no child bears that name, and the
    // handler below uses the pointer without a test, so both names have to change together.
    QWidget* tester = adresse->findChild<QWidget*>(u"Playlist_EnregistrementURLTest"_s);
    // Spaces around the address do not count against it, as the trimmed value is what gets tested.
    SuivreReglages(tester, {&reglages.URL},
                   [=, &reglages] { tester->setEnabled(URLWebValide(reglages.URL.ValeurRognee())); });

    QWidget* forcer = CreerBouton(u"Playlist_EnregistrementMAJ", Msg::ForcerMaj, u"refresh",
                                  [&publication] { publication.Publier(Maintenant()); });
    const auto activer = [forcer, &publication] { forcer->setEnabled(publication.PeutPublier()); };
    // Sets the button's first state, since EtatChange tells of later changes only.
    activer();
    connect(&publication, &TServicePublication::EtatChange, forcer, activer);

    QGroupBox* groupe = CreerGroupe(
        u"Playlist_Historique_GroupeEnregistrement", Msg::EnregistrementHtmlXml,
        {CreerNote(u"Playlist_EnregistrementInfos", Msg::InfoPublicationPlaylist),
         EnFormulaire({
             {Lier(CreerCase(u"Playlist_Enregistrement1", Msg::SurDisque), reglages.SurDisque),
              EnLigne({fichier, choisir})},
             {Lier(CreerCase(u"Playlist_Enregistrement2", Msg::ParUrl), reglages.ParURL), adresse},
         }),
         EnLigne({Msg::IntervalleMinutes, Lier(CreerCompteur(u"Playlist_EnregistrementIntervalle"), reglages.Minutes),
                  Ressort, forcer})});
    const TReglageEntier& jours = m_consultation.Reglages.Jours;
    // The number of days is set in the display group, yet it is repeated in this title: with 7
    // days, the title ends in the label for the number of days and 7, in brackets.
    SuivreReglages(groupe, {&jours}, [groupe, &jours] {
        groupe->setTitle(u"%1 (%2 %3)"_s.arg(Texte(Msg::EnregistrementHtmlXml), Texte(Msg::NombreDeJours),
                                             QString::number(jours.Valeur())));
    });
    return groupe;
}

// Emptiness and the row count are tested apart. When EstVide is false but the table has no rows,
// the grid stays on show and can still be cleared, while the search is disabled.
void TPageHistorique::Actualiser()
{
    const bool vide = m_consultation.EstVide();
    m_grille->setVisible(!vide);
    m_avisVide->setVisible(vide);
    m_vider->setEnabled(!vide);
    m_recherche->setEnabled(m_consultation.Table().rowCount() > 0);
}

// Deletes by time and not by row, so the range stays right if the table moves while the question
// is open.
void TPageHistorique::SupprimerSelection()
{
    const std::vector<int> lignes = m_grille->LignesChoisies();
    if (lignes.empty()) return;
    // Before the question: a title that goes on air meanwhile shifts every row.
    const qint64 derniere = m_consultation.Table().Passage(lignes.front()).Instant;
    // The front row is taken as the latest play and the back row as the earliest. Rows with
    // instants 300, 200 and 100 give a range from 100 to 300, and a single row gives the same
    // bound twice.
    const qint64 premiere = m_consultation.Table().Passage(lignes.back()).Instant;
    if (Confirmer(Texte(Msg::QuestionSupprimerSelectionHistorique)))
        m_consultation.EffacerHistorique(premiere, derniere);
}

void TPageHistorique::Vider()
{
    // The confirmation sits inside the action handed over, so the offer of a backup comes first
    // and nothing is cleared without a second agreement.
    ProposerSauvegarde(m_exporterBase, [this] {
        if (Confirmer(Texte(Msg::QuestionViderHistorique))) m_consultation.ViderHistorique();
    });
}
