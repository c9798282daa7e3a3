/*
 * Window that runs an analysis on a folder or a drive, lists the tracks found, plays them and
 * hands them to its owner. The user's choice goes to TAnalyseCD, whose signals come back through
 * DebutDeRecherche, Noter and FinDeRecherche to fill the model. AfficherEtat sets what is visible
 * and enabled from two facts, whether an analysis is running and how many rows there are, so it
 * must be called after either has changed. Ways out pass through done, which stops the work and
 * saves the sizes.
 */
#include "library/ui/analysis_window.h"

#include "components/dialogs/opening.h"
#include "components/page.h"
#include "core/text/text.h"
#include "library/ui/analysis_model.h"
#include "shows/crossfade/crossfade.h"
#include "shows/ui/sound_grid.h"
#include "shows/ui/sound_preview.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QProgressBar>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize TailleMinimale{450, 450};
// In the order of the model's columns.
constexpr int LargeursParDefaut[TModeleAnalyse::NombreColonnes] = {80, 190, 190, 120, 150, 150, 150, 150};

} // namespace

TFicheISRC::TFicheISRC(TAnalyseCD& analyse, QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint), m_analyse(analyse),
      m_modele(new TModeleAnalyse(this)), m_grille(CreerGrilleDeSons("ISRC_GrilleInfos", m_modele)),
      m_etat(CreerEtiquette("ISRC_Panel")), m_progression(new QProgressBar),
      m_ecoute(new TPanneauEcoute(u"ISRC_"_s, analyse.Chevauchements().Sorties())),
      m_choisir(CreerBouton("ISRC_Lecteurs2", u"..."_s, {}, [this] { ChoisirUnDossier(); })),
      m_disque(CreerBoutonIcone("ISRC_CD", "cd", Msg::LireInformationsCd, [this] { ChoisirUnLecteur(); })),
      m_recalculer(CreerBoutonIcone("ISRC_Recalculer", "refresh", Msg::Recalculer, [this] { m_analyse.Analyser(); })),
      m_stopper(CreerBoutonIcone("ISRC_Stopper", "stop", Msg::Annuler, [this] { Stopper(); })),
      m_copier(CreerBouton("ISRC_Copier", Msg::Copier, "duplicate", [this] { Copier(); })),
      m_ajouter(CreerBouton("ISRC_Ajouter", Msg::ToutAjouter, "add", [this] { ToutAjouter(); })),
      m_annuler(CreerBouton("ISRC_Annuler", Msg::Quitter, "cancel", [this] { reject(); }))
{
    setObjectName("FicheISRC");
    m_progression->setObjectName("ISRC_Progression");
    m_progression->setTextVisible(false);
    m_etat->setAlignment(Qt::AlignCenter);
    MettreEnValeur(m_etat);
    Colorer(m_etat, TTon::Erreur);
    setLayout(EnColonne({
        CreerEtiquette("ISRC_Label", Msg::ChoisirDossierAnalyse),
        CreerChoix(),
        Etirer(m_grille, 100),
        Etirer(m_etat),
        m_progression,
        m_ecoute,
        EnLigne({Ressort, m_copier, m_ajouter, m_annuler}),
    }));
    layout()->unsetContentsMargins();
    setMinimumSize(TailleMinimale);
    PreparerGrille();
    RestaurerLesTailles();

    connect(m_ecoute, &TPanneauEcoute::PasDemande, this, [this](int pas) {
        AvancerEnBoucle(m_grille, pas);
        PreparerEcoute();
    });
    // The dialog keeps a reference to the analysis, which must outlive it; these three signals
    // drive the display from start to end.
    connect(&analyse, &TAnalyseCD::Commencee, this, &TFicheISRC::DebutDeRecherche);
    connect(&analyse, &TAnalyseCD::Trouve, this, &TFicheISRC::Noter);
    connect(&analyse, &TAnalyseCD::Terminee, this, &TFicheISRC::FinDeRecherche);
    // Enter belongs to the list.
    for (QPushButton* bouton : findChildren<QPushButton*>())
        bouton->setAutoDefault(false);
    m_progression->hide();
    // There are no rows yet, so this hides the grid and leaves an empty status line in its place.
    AfficherEtat(std::nullopt);
}

QLayout* TFicheISRC::CreerChoix()
{
    m_choisir->setFixedWidth(32);
    return EnLigne({Lier(CreerAfficheur("ISRC_Lecteurs"), m_analyse.Reglages.Dossier), m_choisir, m_disque,
                    m_recalculer, m_stopper});
}

void TFicheISRC::PreparerGrille()
{
    m_grille->horizontalHeader()->setStretchLastSection(false);
    m_grille->installEventFilter(this);
    connect(m_grille, &QTableView::doubleClicked, this, &TFicheISRC::PreparerEcoute);

    auto* menu = new QMenu(this);
    AjouterAction(menu, "ISRC_MenuCopier", Msg::Copier, "duplicate", [this] { CopierLaCellule(); });
    m_grille->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grille, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& position) {
        // The pointer must be over a cell, but the text tested and copied is that of the current
        // cell.
        if (m_grille->indexAt(position).isValid() && !TexteCourant().trimmed().isEmpty())
            menu->popup(m_grille->viewport()->mapToGlobal(position));
    });
}

void TFicheISRC::RestaurerLesTailles()
{
    const TReglagesAnalyse& reglages = m_analyse.Reglages;
    const QSize ecran = screen()->availableSize();
    // A size saved on a larger screen is cut down to what this one offers.
    resize(QSize(reglages.Largeur.Valeur(), reglages.Hauteur.Valeur()).boundedTo(ecran));

    const QStringList largeurs = reglages.Largeurs.Valeur().split(u'|');
    for (int colonne = 0; colonne < TModeleAnalyse::NombreColonnes; ++colonne) {
        // The setting looks like "80|190|190|…". QStringList::value gives an empty text past the
        // end, so a short or empty setting falls back on the default widths. The clamp keeps a
        // column from vanishing or growing wider than the screen.
        const int largeur = LireEntier(largeurs.value(colonne), LargeursParDefaut[colonne]);
        m_grille->setColumnWidth(
            colonne, std::clamp(largeur, m_grille->horizontalHeader()->minimumSectionSize(), ecran.width()));
    }
}

void TFicheISRC::MemoriserLesTailles()
{
    QString largeurs;
    // The "|" after the last width adds an empty ninth piece when split, which RestaurerLesTailles
    // does not read.
    for (int colonne = 0; colonne < TModeleAnalyse::NombreColonnes; ++colonne)
        largeurs += QString::number(m_grille->columnWidth(colonne)) + u'|';
    m_analyse.Reglages.Largeurs.Definir(largeurs);
    m_analyse.Reglages.Largeur.Definir(width());
    m_analyse.Reglages.Hauteur.Definir(height());
}

void TFicheISRC::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; the setup below is for a real opening.
    if (evenement->spontaneous()) return;
    setWindowTitle(parentWidget() ? parentWidget()->window()->windowTitle() : QString());
    // A folder picker cannot always show a drive that holds an audio CD.
    m_disque->setVisible(!m_analyse.Lecteurs().isEmpty());
    m_ecoute->ChoisirSortie(m_analyse.Chevauchements().Reglages.Peripherique.Valeur());
    if (m_analyse.Reglages.Dossier.Valeur().isEmpty()) AfficherEtat(Msg::AucuneDonneeExploitable);
}

void TFicheISRC::done(int resultat)
{
    // accept and reject both end here, so the sizes are kept whichever way the window closes. They
    // must be noted before EnregistrerReglages is called.
    Stopper();
    m_ecoute->Arreter();
    MemoriserLesTailles();
    m_analyse.EnregistrerReglages();
    QDialog::done(resultat);
}

void TFicheISRC::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->matches(QKeySequence::Copy)) return CopierLaCellule();
    // The shortcuts go through click(), which does nothing on a disabled button: F5 is ignored
    // during an analysis, and so is Escape once a stop has been asked for. Otherwise Escape stops
    // a running analysis and, when idle, closes the window. Enter starts an analysis if the list
    // is empty, else loads the current track.
    switch (evenement->key()) {
    case Qt::Key_F1: return AfficherAide(u"presentation-diffusion-audio.htm"_s);
    case Qt::Key_F5: return m_recalculer->click();
    case Qt::Key_Escape: return (m_analyse.EnCours() ? m_stopper : m_annuler)->click();
    case Qt::Key_Return:
    case Qt::Key_Enter: return m_modele->Pistes().empty() ? m_recalculer->click() : PreparerEcoute();
    case Qt::Key_Space: m_ecoute->Basculer(); return;
    default: QDialog::keyPressEvent(evenement);
    }
}

bool TFicheISRC::eventFilter(QObject* objet, QEvent* evenement)
{
    // The grid would keep the space bar for its selection.
    if (objet != m_grille || evenement->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(evenement)->key() != Qt::Key_Space)
        return QDialog::eventFilter(objet, evenement);
    m_ecoute->Basculer();
    return true;
}

void TFicheISRC::ChoisirUnLecteur()
{
    const QStringList lecteurs = m_analyse.Lecteurs();
    // A single drive is analysed at once; with several, a menu opens under the button. It outlives
    // this call, so its actions capture the drive by value, and it deletes itself on closing.
    if (lecteurs.size() == 1) return Analyser(lecteurs.front());

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& lecteur : lecteurs)
        AjouterAction(menu, lecteur, QDir::toNativeSeparators(lecteur), "cd", [this, lecteur] { Analyser(lecteur); });
    menu->popup(m_disque->mapToGlobal(m_disque->rect().bottomLeft()));
}

void TFicheISRC::ChoisirUnDossier()
{
    const QString actuel = m_analyse.Reglages.Dossier.Valeur();
    // Getting the same folder back starts nothing; the refresh button is there to analyse it
    // again.
    if (const QString choisi = SelectDirectory(this, actuel); choisi != actuel) Analyser(choisi);
}

void TFicheISRC::Analyser(const QString& source)
{
    // The source travels through the setting, as Analyser() takes no argument, so it must be set
    // first. The refresh button can then run the same source again.
    m_analyse.Reglages.Dossier.Definir(source);
    m_analyse.Analyser();
}

void TFicheISRC::Stopper()
{
    // done also calls this with nothing running, hence the test. Stopping is a request: the button
    // goes grey so that it is not made twice, and the rest of the display waits for
    // FinDeRecherche.
    if (!m_analyse.EnCours()) return;
    m_analyse.Stopper();
    m_stopper->setEnabled(false);
    m_progression->hide();
    m_etat->setText(Texte(Msg::ArretEnCours));
}

void TFicheISRC::DebutDeRecherche(bool surUnCD)
{
    // The model must be emptied before AfficherEtat, which counts its rows: with none left, it
    // hides the grid and shows the message. The first finding brings the grid back.
    m_modele->Vider();
    m_progression->reset();
    m_progression->setVisible(surUnCD);
    setCursor(Qt::BusyCursor);
    AfficherEtat(Msg::AnalyseEnCours);
}

void TFicheISRC::Noter(const TTrouvaille& trouvaille)
{
    m_modele->Noter(trouvaille);
    m_grille->show();
    // The maximum comes first because QProgressBar ignores a value outside its range: 120 out of
    // 200 would be lost against the default maximum of 100.
    m_progression->setMaximum(trouvaille.NbOperations);
    m_progression->setValue(trouvaille.NoOperation);
}

void TFicheISRC::FinDeRecherche()
{
    unsetCursor();
    m_progression->hide();
    if (m_modele->Pistes().empty()) return AfficherEtat(Msg::AucuneDonneeExploitable);
    AfficherEtat(std::nullopt);
    // AfficherEtat has made the grid visible by now. A current cell is needed from here on, as
    // Copier and PreparerEcoute take their track from its row.
    m_grille->setCurrentIndex(m_modele->index(0, 0));
    m_grille->setFocus();
}

void TFicheISRC::AfficherEtat(std::optional<Msg> message)
{
    const bool enCours = m_analyse.EnCours();
    const size_t lignes = m_modele->Pistes().size();
    m_etat->setText(message ? Texte(*message) : QString());
    m_etat->setVisible(message || lignes == 0);
    m_grille->setVisible(lignes > 0);
    // Turning sorting on sorts at once by the indicator's column. With -1 the model does nothing
    // and the tracks stay in the order found. Sorting is off during an analysis because a finding
    // names its row, which a sort would shift.
    m_grille->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_grille->setSortingEnabled(!enCours);
    m_stopper->setEnabled(enCours);
    m_stopper->setVisible(enCours);
    m_recalculer->setVisible(!enCours);
    // Quitting is disabled too while an analysis runs; it has to be stopped first.
    for (TSocleBouton* bouton : {m_choisir, m_disque, m_recalculer, m_annuler})
        bouton->setEnabled(!enCours);
    // Noter does not come through here, so these two stay disabled while findings arrive and wake
    // up at the end if there are rows.
    for (TSocleBouton* bouton : {m_copier, m_ajouter})
        bouton->setEnabled(lignes > 0);
    m_ecoute->Arreter();
    m_ecoute->AutoriserNavigation(lignes > 1);
}

void TFicheISRC::PreparerEcoute()
{
    if (m_analyse.EnCours() || !m_grille->currentIndex().isValid()) return;
    // The model sorts its own tracks, so the row in the grid is the index in Pistes().
    const TPisteAnalysee& piste = m_modele->Pistes().at(m_grille->currentIndex().row());
    m_ecoute->Preparer(m_analyse.Son(piste),
                       piste.Numero == 0 ? QFileInfo(piste.Fichier).completeBaseName() : piste.Titre);
}

QString TFicheISRC::TexteCourant() const
{
    // With no current cell, the invalid index yields an empty text, which the callers treat as
    // nothing to copy.
    return m_grille->currentIndex().data().toString();
}

void TFicheISRC::CopierLaCellule()
{
    if (!TexteCourant().trimmed().isEmpty()) QGuiApplication::clipboard()->setText(TexteCourant());
}

void TFicheISRC::Copier()
{
    // Closing comes first: done has stopped the player and saved the settings by the time the
    // receiver gets the track. The model still holds its rows, so the current one can be read
    // afterwards.
    accept();
    emit CopieDemandee(m_modele->Pistes().at(m_grille->currentIndex().row()));
}

void TFicheISRC::ToutAjouter()
{
    accept();
    // Sends the tracks in the order shown, including a sort made by the user.
    emit AjoutDemande(m_modele->Pistes());
}
