/*
 * Lays out the settings of the breaks: their minutes, their spots and jingles, and how they reach
 * the playout software, as one playlist or as numbered files in a directory. Controls write to the
 * shared settings, and functions registered with SuivreReglages bring the settings back into the
 * controls, so a control need not know who else shows the same value. Changes that would delete
 * files are held back until the input is complete. The diagrams are redrawn from the settings they
 * depend on, and the playlist can be viewed or, while the tool is off, created on request.
 */
#include "advertising/ui/configuration_page.h"

#include "advertising/plan/pattern.h"
#include "advertising/playout/configuration.h"
#include "advertising/ui/number_list.h"
#include "advertising/ui/pattern_view.h"
#include "components/dialogs/code_viewer.h"
#include "components/dialogs/opening.h"
#include "components/page.h"
#include "core/files/text_file.h"
#include "core/text/text.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

// The name given to the viewer when its text does not come from an existing playlist.
const QString NomPlaylistParDefaut = u"playlist.pls"_s;

// Shows minutes with two digits, 5 as "05". Only the display changes; the value stays a plain
// number.
class TCompteurMinute : public QSpinBox
{
protected:
    QString textFromValue(int minute) const override { return QString::number(minute).rightJustified(2, u'0'); }
};

/// A number that counts once it is typed in full: on its way to "12", a maximum of "1" would delete files.
QSpinBox* CreerCompteurPatient(QAnyStringView nom, TReglageEntier& reglage)
{
    QSpinBox* compteur = Lier(CreerCompteur(nom), reglage);
    // The new value is then announced on Enter, on leaving the field or on a step of the arrows,
    // not at each digit.
    compteur->setKeyboardTracking(false);
    return compteur;
}

TChampDossier* CreerDossier(QAnyStringView nom, TReglageTexte& reglage)
{
    auto* champ = Lier(new TChampDossier(nom), reglage);
    // No typing here, so a path on its way to completion never reaches the setting.
    champ->Saisie()->setReadOnly(true);
    return champ;
}

// The playlist's path, picked in a save dialog and never typed, with a second button that opens
// its folder.
class TChampPlaylist : public TChampSaisie
{
public:
    TChampPlaylist() : TChampSaisie("PubConfig_ClasseurInterface_Page1_Fichier")
    {
        Saisie()->setReadOnly(true);
        AjouterBouton(CreerBouton("PubConfig_ClasseurInterface_Page1_Fichier2", u"..."_s, {}, [this] {
            Choisir();
        }))->setFixedWidth(32);
        auto* ouvrir =
            AjouterBouton(CreerBoutonIcone("PubConfig_ClasseurInterface_Page1_FichierTest", "open_folder",
                                           Msg::OuvrirDossier, [this] { OuvrirDossier(QFileInfo{Valeur()}.path()); }));
        // The field starts out empty and Change tells of later values only, so the button must
        // begin disabled; with no path there is no folder to open.
        ouvrir->setEnabled(false);
        connect(this, &TChampSaisie::Change, ouvrir, [this, ouvrir] { ouvrir->setEnabled(!Valeur().isEmpty()); });
    }

private:
    /// Cancelling is the way to have no playlist.
    void Choisir()
    {
        // For "pls" this gives a label ending in "PLS" and the pattern "*.pls".
        const auto filtre = [](const QString& extension) {
            return TFiltreFichier{QString{Texte(Msg::Playlist) + u' ' + extension.toUpper()}, u"*."_s + extension};
        };
        const QFileInfo actuel{Valeur()};
        // The dialog starts from the current file with its last extension replaced:
        // "spots.week.m3u" proposes "spots.week.pls" in the same folder. With no current file it
        // gets no proposal.
        const QString depart =
            Valeur().isEmpty() ? QString{} : actuel.dir().filePath(actuel.completeBaseName() + u".pls"_s);
        Definir(ChoisirFichierAEnregistrer(
            this, {.Filtres = {filtre(u"pls"_s), filtre(u"m3u"_s)}, .TousLesFichiers = false}, depart));
    }
};

QWidget* CreerClasseurHabillage(TReglagesPublicites& reglages)
{
    auto* classeur = new TClasseur("PubConfig_ClasseurDossiers");
    // Adds a tab with a folder field and a note of two lines, the second being common to all the
    // tabs. The note receives a function instead of a finished string, so the text is put together
    // when it is asked for.
    const auto ajouter = [classeur](const char* page, Msg onglet, const char* note, Msg explication, QWidget* dossier) {
        const auto texte = [explication] { return Texte(explication) + u'\n' + Texte(Msg::InfoIgnorerRepertoire); };
        classeur->AjouterPage(page, onglet,
                              EnColonne({EnFormulaire({{Msg::Repertoire, dossier}}), CreerNote(note, texte)}));
    };
    ajouter("PagePubDossierJinglesIntro", Msg::OngletJinglesIntro, "PubConfig_JinglesIntro_Label",
            Msg::InfoJinglesIntro, CreerDossier("PubConfig_Decrochages", reglages.Decrochages));
    ajouter("PagePubDossierJinglesFin", Msg::OngletJinglesFin, "PubConfig_JinglesFin_Label", Msg::InfoJinglesFin,
            CreerDossier("PubConfig_Raccrochages", reglages.Raccrochages));
    ajouter("PagePubDossierLogosSonores", Msg::OngletLogosSonores, "PubConfig_LogosSonores_Label",
            Msg::InfoLogosSonores, CreerDossier("PubConfig_Logos", reglages.Logos));
    return classeur;
}

QWidget* CreerGroupeSpots(TReglagesPublicites& reglages)
{
    // The counter in front already shows the number, so the phrase is formatted with an empty
    // argument and the blank this may leave at its edge is trimmed.
    const TLibelle parAutopromotion = [] {
        return Rogner(FormaterSansErreur(Texte(Msg::PublicitesParAutopromotion), QString{}));
    };
    return CreerGroupe(
        "PubConfig_GroupeSpots", Msg::Spots,
        {EnFormulaire({
            {Msg::SpotsMaximum, EnLigne({CreerCompteurPatient("PubConfig_SpotsMaximum", reglages.Maximum)})},
            {AvecDeuxPoints(Msg::Repartition),
             EnLigne({CreerCompteurPatient("PubConfig_SpotsAutopromotions", reglages.Repartition), parAutopromotion})},
        })});
}

} // namespace

// m_reglages refers to the settings inside m_configuration and is no copy, so what a control
// writes there is what the configuration holds. Both references must stay valid as long as the
// page.
TPageConfigurationPublicites::TPageConfigurationPublicites(TConfigurationPublicites& configuration)
    : TFondPage("PagePubConfiguration"), m_configuration(configuration), m_reglages(configuration.Reglages)
{
    Disposer({Etirer(CoteACote({
        EnColonne({CreerGroupeInterface(), CreerGroupeMinutes()}),
        EnColonne({CreerGroupeSpots(m_reglages), CreerClasseurHabillage(m_reglages), Etirer(CreerGroupeSchema(), 100)}),
    }))});
}

QWidget* TPageConfigurationPublicites::CreerGroupeInterface()
{
    using enum TTypeInterface;

    auto* playlist = CreerRadio("PubConfig_Mode1", Msg::Playlist);
    auto* repertoire = CreerRadio("PubConfig_Mode2", Msg::ModeRepertoire);
    GrouperRadios({playlist, repertoire});
    auto* pages = new QStackedWidget;
    pages->setObjectName("PubConfig_ClasseurInterface");
    // The order of these two calls sets the indexes used below: 0 for the playlist, 1 for the
    // directory.
    pages->addWidget(CreerPagePlaylist());
    pages->addWidget(CreerPageRepertoire());

    // From the setting to the controls. Checking a button that is already checked emits no
    // toggled, so a change that came from the buttons ends here instead of going round.
    SuivreReglages(this, {&m_reglages.Interface}, [=, this] {
        const bool estPlaylist = m_configuration.ConfigGeneralePublicites().EstPlaylist();
        (estPlaylist ? playlist : repertoire)->setChecked(true);
        pages->setCurrentIndex(estPlaylist ? 0 : 1);
    });
    // One button is enough to follow: the two exclude each other, so choosing the directory
    // unchecks the playlist and stores Repertoire.
    connect(playlist, &QRadioButton::toggled, this,
            [this](bool coche) { m_reglages.Interface.Definir(static_cast<int>(coche ? Playlist : Repertoire)); });
    return CreerGroupe("PubConfig_GroupeInterface", Msg::InterfaceDiffusion, {EnLigne({playlist, repertoire}), pages});
}

QWidget* TPageConfigurationPublicites::CreerPagePlaylist()
{
    auto* voir = CreerBouton("PubConfig_Playlist1", Msg::Playlist, "script", [this] { DemanderPlaylist(); });
    // Without a path there is no playlist to view or create.
    SuivreReglages(this, {&m_reglages.Playlist},
                   [this, voir] { voir->setEnabled(!m_reglages.Playlist.Valeur().isEmpty()); });
    return CreerPanneau("PubConfig_ClasseurInterface_Page1",
                        {
                            EnFormulaire({{Msg::NomDestination, Lier(new TChampPlaylist, m_reglages.Playlist)}}),
                            CreerNote("PubConfig_ClasseurInterface_Page1_Infos", Msg::InfoInterfacePlaylist),
                            EnLigne({voir}),
                        });
}

QWidget* TPageConfigurationPublicites::CreerPageRepertoire()
{
    auto* nom = CreerSaisie("PubConfig_NomGenerique", 255);
    auto* exemples = CreerEtiquette("PubConfig_NomGenerique_Exemples");
    auto* explication = CreerNote("PubConfig_ClasseurInterface_Page2_Infos");
    Colorer(exemples, TTon::Discret);

    // Shows the names that the typed text would give, for the intro and for the first spot, and
    // names the file type in the note: if the first name ends in ".wav", the note says "WAV". It
    // reads the field and not the setting, so the examples follow the typing before anything is
    // applied.
    const auto illustrer = [=] {
        const QString premier = NomFichierPublicite(nom->text(), 1);
        exemples->setText(NomFichierPublicite(nom->text(), NumeroIntro) + u'\n' + premier);
        explication->setText(
            FormaterSansErreur(Texte(Msg::InfoInterfaceRepertoire), QFileInfo{premier}.suffix().toUpper()));
    };
    // textChanged is connected further down and stays silent when the text is the same, so the
    // examples are refreshed outright.
    SuivreReglages(this, {&m_reglages.NomGenerique}, [=, this] {
        nom->setText(m_reglages.NomGenerique.Valeur());
        illustrer();
    });
    connect(nom, &QLineEdit::textChanged, this, illustrer);
    // Each name that is applied deletes the files of the one before, so the names passed on the way must not count.
    connect(nom, &QLineEdit::editingFinished, this, [this, nom] {
        // The trimmed name goes back into the field first, so that what is shown and what is
        // stored agree.
        nom->setText(Rogner(nom->text()));
        m_reglages.NomGenerique.Definir(nom->text());
    });

    auto* voir = CreerBouton("PubConfig_Playlist2", Msg::Playlist, "script", [this] { DemanderPlaylist(); });
    return CreerPanneau(
        "PubConfig_ClasseurInterface_Page2",
        {
            EnFormulaire({
                {Msg::Repertoire, CreerDossier("PubConfig_RepertoireDestination", m_reglages.RepertoireDestination)},
                {Msg::NomGenerique, EnLigne({Etirer(nom), exemples})},
            }),
            explication,
            EnLigne({voir}),
        });
}

// The list mirrors the minutes in the settings: the buttons change the configuration, and the
// follower below refills the list from it. The counter holds the minute to add.
QWidget* TPageConfigurationPublicites::CreerGroupeMinutes()
{
    auto* liste = new TListeNombres("PubConfig_Minutes", 10, 3);
    auto* minute = new TCompteurMinute;
    minute->setObjectName("PubConfig_Minute");
    minute->setRange(0, 59);
    // Stepping up from 59 leads to 0, and down from 0 to 59.
    minute->setWrapping(true);
    // Starts on the first minute of the list, or on 0 if the list is empty.
    minute->setValue(m_configuration.Minutes().value(0));

    auto* ajouter = CreerBouton("PubConfig_Minutes_Ajouter", Msg::Ajouter, "add", [=, this] {
        m_configuration.AjouterMinute(minute->value());
        // Comes after the addition, since a minute must be in the list before it can be selected.
        liste->Choisir({minute->value()});
    });
    auto* retirer = CreerBouton("PubConfig_Minutes_Retirer", Msg::Supprimer, "remove",
                                [=, this] { m_configuration.RetirerMinutes(liste->Choisis()); });
    // Needed after any change of the counter, the selection or the list itself: adding depends on
    // the counter's minute and on those already there, removing on the selection.
    const auto actualiser = [=, this] {
        ajouter->setEnabled(m_configuration.MinuteCompatible(minute->value()));
        retirer->setEnabled(!liste->Choisis().isEmpty());
    };
    SuivreReglages(this, {&m_reglages.Minutes}, [=, this] {
        liste->Remplir(m_configuration.Minutes());
        actualiser();
    });
    connect(minute, &QSpinBox::valueChanged, this, actualiser);
    connect(liste, &QListWidget::itemSelectionChanged, retirer, actualiser);
    // The tile's text is read back as a number, so a tile must show its minute and nothing else.
    connect(liste, &QListWidget::itemClicked, minute,
            [minute](const QListWidgetItem* tuile) { minute->setValue(tuile->text().toInt()); });
    // Enter in the counter adds the minute. Going through click keeps the rule of the button:
    // while it is disabled, click does nothing, so an incompatible minute is not added this way.
    connect(minute->findChild<QLineEdit*>(), &QLineEdit::returnPressed, ajouter, &QPushButton::click);
    // Limited to the list's own focus, so that Delete still erases digits in the counter.
    new QShortcut(QKeySequence::Delete, liste, retirer, &QPushButton::click, Qt::WidgetShortcut);

    // The count is taken once, when the page is built; the sentence around it is formed when the
    // note asks for it.
    const auto explication = [avance = QString::number(m_configuration.Station().Ini.CopieEcrans.count())] {
        return FormaterSansErreur(Texte(Msg::InfoMinutesDesEcrans), avance);
    };
    return CreerGroupe(
        "PubConfig_GroupeMinutes", Msg::MinutesDesEcrans,
        {EnLigne({minute, ajouter, retirer}), liste, CreerNote("PubConfig_Minutes_Label", explication), Ressort});
}

QWidget* TPageConfigurationPublicites::CreerGroupeSchema()
{
    auto* dessin = new TVueSchemas("PubConfig_Spots_Schema");
    auto* defilement = new QScrollArea;
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    defilement->setWidget(dessin);
    // Must follow setWidget, which turns the widget's background filling on. With both fills off,
    // the page's background shows through.
    dessin->setAutoFillBackground(false);
    defilement->viewport()->setAutoFillBackground(false);

    const TReglagesPublicites& r = m_reglages;
    // The interface and the paths are followed along with the numbers, because they can decide
    // which jingles take part in a break.
    SuivreReglages(this,
                   {&r.Maximum, &r.Repartition, &r.Interface, &r.Playlist, &r.RepertoireDestination, &r.Decrochages,
                    &r.Raccrochages, &r.Logos},
                   [this, dessin] {
                       const TConfigGeneralePublicites config = m_configuration.ConfigGeneralePublicites();
                       const THabillageEcran dossiers = m_configuration.Habillage();
                       const TCadreEcran cadre{config.Utilise(dossiers.Intro), config.Utilise(dossiers.Final),
                                               config.Utilise(dossiers.Jingle)};
                       QStringList schemas;
                       // One diagram per number of spots, from the fullest break down. A maximum
                       // of 3 gives 3, 2, 1, and also 0 when there is a logo, since a break
                       // without spots then still has something to show. A maximum of 0 without a
                       // logo gives no diagram.
                       for (int spots = config.Maximum; spots >= (cadre.Logo ? 0 : 1); --spots)
                           schemas << SchemaEcranRepartition(spots, config.Repartition, cadre);
                       dessin->Definir(schemas);
                   });

    // The images come from the class that draws the diagrams, so the legend matches them.
    const auto legende = [](const char* nom, QChar lettre, Msg texte) {
        return EnLigne({CreerImage(nom, TVueSchemas::Image(lettre)), texte});
    };
    auto* legendes = EnColonne({
        legende("PubConfig_Publicite", u'P', Msg::Publicite),
        legende("PubConfig_Autopromotion", u'A', Msg::Autopromotion),
        legende("PubConfig_Decrochage", u'I', Msg::JingleIntro),
        legende("PubConfig_Raccrochage", u'F', Msg::JingleFin),
        legende("PubConfig_Logo", u'L', Msg::LogoSonore),
    });
    return CreerGroupe("PubConfig_GroupeSchema", Msg::SchemaDesEcrans,
                       {Etirer(EnLigne({Etirer(defilement), legendes}))});
}

// Offers to create the files before showing the playlist, but only while the tool is off. In
// playlist mode the offer is also skipped if the file exists; in directory mode it is made each
// time. Whoever declines still gets the view.
void TPageConfigurationPublicites::DemanderPlaylist()
{
    const TConfigGeneralePublicites config = m_configuration.ConfigGeneralePublicites();
    const bool proposer =
        !m_reglages.Actif.Valeur() && !(config.EstPlaylist() && QFileInfo::exists(config.Destination));
    const Msg question = config.EstPlaylist() ? Msg::QuestionCreerFichierPlaylist : Msg::QuestionCreerFichiersPlaylist;
    if (!proposer || !Confirmer(Texte(question))) return AfficherPlaylist();

    // The files may be ready after the page is gone. The QPointer is then null and nothing is
    // shown.
    m_configuration.CreerFichiers([page = QPointer{this}] {
        if (page) page->AfficherPlaylist();
    });
}

// In directory mode there is no playlist to read, so the text is built from the numbered files. In
// playlist mode the file itself is read and shown under its own name.
void TPageConfigurationPublicites::AfficherPlaylist()
{
    const TConfigGeneralePublicites config = m_configuration.ConfigGeneralePublicites();
    if (!config.EstPlaylist())
        return AfficherCode(this, ConstruirePlaylist(false, config.FichiersNumerotes()).join(u'\n'),
                            NomPlaylistParDefaut);

    const QString texte = LireTexteFichierSansBloquer(config.Destination);
    // An empty text is replaced by a word saying so, as a blank window would tell nothing.
    if (texte.isEmpty()) return AfficherCode(this, Texte(Msg::Vide), NomPlaylistParDefaut);
    AfficherCode(this, texte, QFileInfo{config.Destination}.fileName());
}
