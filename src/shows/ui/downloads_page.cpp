/*
 * Edits the download jobs, shows their journal and alerts, and starts or stops a test transfer. A
 * generic list editor drives the page through the callbacks built in Actions: Afficher copies a
 * job from the service into the fields, and Valider reads the fields back with Saisie and stores
 * them. Jobs are known by their index in the service's list, so rows and jobs must keep the same
 * order. The service's TransfertChange signal refreshes the rows and the buttons, while the
 * previews follow the address and name fields as they are typed.
 */
#include "shows/ui/downloads_page.h"

#include "components/dialogs/message_box.h"
#include "components/forms/editing.h"
#include "core/files/folders.h"
#include "core/text/text.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using enum TDownloadStateForImages;

namespace {

/// An example address, as the empty field's text and its tool tip, while the field can be typed in.
class TExempleSiActif : public QObject
{
public:
    // The field is the parent, so this object lives and dies with it and the caller need not keep
    // a pointer. The first update is made by hand, as no enabling event has been seen yet.
    TExempleSiActif(QLineEdit* saisie, QString exemple)
        : QObject(saisie), m_saisie(saisie), m_exemple(std::move(exemple))
    {
        saisie->installEventFilter(this);
        Actualiser();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // Qt also sends this event when a parent widget is enabled or disabled, so the example
        // follows the state of the whole editor. The event is passed on in either case.
        if (evenement->type() == QEvent::EnabledChange) Actualiser();
        return QObject::eventFilter(objet, evenement);
    }

private:
    void Actualiser()
    {
        const QString exemple = m_saisie->isEnabled() ? m_exemple : QString();
        m_saisie->setPlaceholderText(exemple);
        m_saisie->setToolTip(TexteDeBulle(exemple));
    }

    QLineEdit* m_saisie;
    QString m_exemple;
};

/// The folder, created if need be, or the desktop when it cannot be. A share is not probed: it might hang.
QString DossierUtilisable(const QString& dossier)
{
    // mkpath also succeeds when the folder already exists. An empty path goes to the desktop, and
    // a network path is returned untouched, without any access to it.
    if (EstCheminReseau(dossier) || (!dossier.isEmpty() && QDir().mkpath(dossier))) return dossier;
    return ChercherDossierSpecial(GenreDossier::Bureau);
}

void InitialiserFichier(const QString& chemin)
{
    // NewOnly makes the opening fail if the file exists, so an existing file keeps its content.
    // Otherwise an empty file is created, after its folder, and closed at once by the destructor.
    if (QDir().mkpath(QFileInfo(chemin).path())) QFile(chemin).open(QIODevice::NewOnly);
}

QColor CouleurDe(TDownloadStateForImages etat)
{
    if (etat == si_Failed) return CouleurDuTon(TTon::Erreur);
    return etat == si_Downloading ? QColor(Qt::blue) : CouleurDuTon(TTon::Normal);
}

QString BulleDe(const TAvancement& avancement)
{
    // No bubble before the first byte or while the total is unknown; this also keeps the division
    // below from a zero total.
    if (avancement.Octets < 1 || avancement.Total < 1) return {};
    // The percentage is a whole number, cut: 512 bytes of 2048 give 51200 / 2048 = 25. Multiplying
    // first matters, as 512 / 2048 alone would be 0.
    return u"%1/%2\n%3 %"_s.arg(FormaterTaille(avancement.Octets), FormaterTaille(avancement.Total))
        .arg(avancement.Octets * 100 / avancement.Total);
}

} // namespace

TPageTelechargements::TPageTelechargements(TServiceTelechargements& service)
    : TFondPage("PageTelechargements"), m_service(service)
{
    // The editor comes first: the layout, RelierChamps and the connections below all use it.
    m_editeur = CreerEditeur();
    QLabel* exemples = CreerNote("Telechargements_Info1",
                                 TServiceTelechargements::ExempleSource + u"\nftp://ftp.example.com/folder/file.mp3"_s);
    // An address is broken nowhere.
    exemples->setWordWrap(false);
    Disposer({
        m_editeur,
        Etirer(CoteACote({
            EnColonne({CreerNote("Telechargements_Info", Msg::InfoTelechargements), exemples, Ressort,
                       CreerGroupeAlertes(u"Telechargements_Alertes"_s, service, GenreAlerte::Telechargement,
                                          u"php_alerte_telechargement.php"_s)}),
            Etirer(new TVueJournal("Telechargements_Memo", "Telechargements_Vider", service.Journal()), 2),
        })),
    });
    RelierChamps();
    AjouterInitialisation();

    connect(m_test, &QPushButton::clicked, this, &TPageTelechargements::TesterOuStopper);
    connect(m_editeur, &TEditeurListe::ElementAffiche, this, &TPageTelechargements::ActualiserBoutonsTelechargement);
    connect(&service, &TServiceTelechargements::TransfertChange, this, [this] {
        m_editeur->ActualiserLignes();
        ActualiserBoutonsTelechargement();
    });
    // Loaded last, so that the signals sent by the first display find their slots connected.
    m_editeur->Recharger();
}

TEditeurListe* TPageTelechargements::CreerEditeur()
{
    // No pointer is kept: the object belongs to m_source.
    new TExempleSiActif(m_source, TServiceTelechargements::ExempleSource);
    m_repertoire->Saisie()->setReadOnly(true);
    Colorer(m_apercuSource, TTon::Discret);
    return new TEditeurListe(
        "Telechargements_",
        {
            EnFormulaire({
                {Msg::LibelleSource, m_source},
                {QString(), EnLigne({Etirer(m_apercuSource)})},
                {Msg::Login, EnLigne({m_login, Msg::MotDePasse, m_passe, m_passif})},
                {AvecDeuxPoints(Msg::Heure), EnLigne({m_heure, m_periode, m_debut, Msg::PeriodeAu, m_fin})},
                {m_jours},
                {Msg::LibelleDestination},
                {Msg::RepertoireDestination, m_repertoire},
                {Msg::NomDestination, CoteACote({m_nom, m_apercuNom})},
                {Msg::DebitMaximum, EnLigne({LigneDebit(m_debit, 50), Ressort, m_effacer})},
            }),
            EnLigne({m_actif, m_test, Etirer(m_progression, 100), Ressort}),
        },
        Actions());
}

TActionsListe TPageTelechargements::Actions()
{
    return {
        .Lignes =
            [this] {
                // One line per job, in the service's order, because the callbacks below receive a
                // row and use it as the job's index. The addresses go through SansIdentifiants
                // here, whereas the source field receives the address as stored.
                QStringList lignes;
                for (const TTelechargement& tache : m_service.Liste())
                    lignes << SansIdentifiants(tache.URLBase);
                return lignes;
            },
        .Afficher = [this](int index) { Afficher(index); },
        .Valider = [this](int index) { return Valider(index); },
        .Ajouter = [this] { m_service.Ajouter(JourDe(Maintenant())); },
        .Supprimer = [this](int index) { m_service.Supprimer(index); },
        .Dupliquer = [this](int index) { m_service.Dupliquer(index); },
        .Decorer =
            [this](int index, QListWidgetItem& ligne) {
                ligne.setForeground(CouleurDe(m_service.Transfert(index).State()));
            },
    };
}

void TPageTelechargements::RelierChamps()
{
    // The two date slots keep the start no later than the end, the date just changed winning: if
    // the end is the 5th and the start is set to the 10th, the end moves to the 10th. They do not
    // call each other endlessly, because setDate emits nothing when the date is unchanged.
    ActiverSi(m_periode, {m_debut, m_fin});
    connect(m_debut, &QDateEdit::dateChanged, this,
            [this](QDate debut) { m_fin->setDate(std::max(debut, m_fin->date())); });
    connect(m_fin, &QDateEdit::dateChanged, this,
            [this](QDate fin) { m_debut->setDate(std::min(fin, m_debut->date())); });
    // Or a year half typed in one would drag the other along.
    m_debut->setKeyboardTracking(false);
    m_fin->setKeyboardTracking(false);

    connect(m_repertoire, &TChampSaisie::Change, m_editeur, &TEditeurListe::MarquerModifie);
    for (QLineEdit* saisie : {m_source, m_nom})
        connect(saisie, &QLineEdit::textChanged, this, &TPageTelechargements::ActualiserApercus);
}

void TPageTelechargements::AjouterInitialisation()
{
    // Evaluated at each call, so the path reflects the fields and the time of that moment, both
    // when the menu opens and when the action is chosen.
    const auto chemin = [this] { return Saisie().CheminLocal(Maintenant()); };
    auto* menu = new QMenu(this);
    QAction* initialiser =
        AjouterAction(menu, "InitialiserFichier", Msg::InitialiserFichier, {}, [=] { InitialiserFichier(chemin()); });
    m_repertoire->AjouterAuMenu(initialiser);
    m_repertoire->PartagerMenu(m_nom);
    // The action's state is worked out each time the menu is asked for, as the path may have
    // become valid or invalid since.
    connect(m_repertoire, &TChampChemin::MenuDemande, this, [=] { initialiser->setEnabled(CheminValide(chemin())); });
}

void TPageTelechargements::Afficher(int index)
{
    // A negative index means that no job is chosen: the fields then take the defaults of an
    // inactive job.
    const TTelechargement tache = index < 0 ? TTelechargement{.Actif = false} : m_service.Liste()[index];
    const QDate aujourdhui = JourDe(Maintenant());
    m_source->setText(tache.URLBase);
    // Shows the beginning of a long address; setText leaves the cursor, and so the view, at its
    // end.
    m_source->setCursorPosition(0);
    m_login->setText(tache.UserName);
    m_passe->setText(tache.Password);
    m_passif->setChecked(tache.ModePassif);
    // The time is stored in minutes after midnight: 510 gives 30600 seconds, that is 08:30.
    m_heure->setTime(QTime(0, 0).addSecs(tache.Heure * 60));
    m_jours->Definir(tache.Jours);
    m_periode->setChecked(tache.Date);
    // Setting the start may push the end field along, but the end is set next. A stored period
    // whose start is not after its end is therefore shown unchanged.
    m_debut->setDate(tache.Debut.isValid() ? tache.Debut : aujourdhui);
    m_fin->setDate(tache.Fin.isValid() ? tache.Fin : aujourdhui);
    // Showing a job can create its folder on disk, or replace it with the desktop in the field; a
    // later save then stores what the field holds. With no job, nothing is created.
    m_repertoire->Definir(index < 0 ? QString() : DossierUtilisable(tache.Repertoire));
    m_nom->setText(tache.Nom);
    m_debit->setValue(tache.Vitesse);
    m_effacer->setChecked(tache.DeleteDestinationFirst);
    m_actif->setChecked(tache.Actif);
    // Called explicitly because textChanged stays silent when the new job has the same address and
    // name as the previous one.
    ActualiserApercus();
}

bool TPageTelechargements::Valider(int index)
{
    const TTelechargement tache = Saisie();
    // Returning false refuses the input and leaves the stored job as it was.
    if (!ExigerSaisie(tache.URLBase)) return false;
    if (LoginInenvoyable(tache.URLBase)) {
        AfficherDialogue(Texte(Msg::LoginHorsAdresse), TGenreDialogue::Avertissement);
        return false;
    }
    m_service.Modifier(index, tache);
    return true;
}

TTelechargement TPageTelechargements::Saisie() const
{
    // The inverse of Afficher, with 08:30 becoming 8 * 60 + 30 = 510. The texts are trimmed except
    // the password, in which a blank may count.
    return {.URLBase = Rogner(m_source->text()),
            .UserName = Rogner(m_login->text()),
            .Password = m_passe->text(),
            .Repertoire = AvecBarreFinale(Rogner(m_repertoire->Valeur())),
            .Nom = Rogner(m_nom->text()),
            .Heure = m_heure->time().hour() * 60 + m_heure->time().minute(),
            .Jours = m_jours->Masque(),
            .Vitesse = m_debit->value(),
            .Date = m_periode->isChecked(),
            .Debut = m_debut->date(),
            .Fin = m_fin->date(),
            .Actif = m_actif->isChecked(),
            .DeleteDestinationFirst = m_effacer->isChecked(),
            .ModePassif = m_passif->isChecked()};
}

void TPageTelechargements::ActualiserApercus()
{
    const TTelechargement tache = Saisie();
    m_apercuSource->setText(SansIdentifiants(tache.Adresse(Maintenant())));
    m_apercuNom->setText(NomLocalTelechargement(tache.URLBase, tache.Nom, Maintenant()));
    // Disabling the box does not uncheck it: Saisie still stores its state for an address that is
    // not FTP.
    m_passif->setEnabled(EstAdresseFtp(tache.URLBase));
}

void TPageTelechargements::ActualiserBoutonsTelechargement()
{
    const int index = m_editeur->Index();
    // The index is tested first, since the service must not be asked about job -1.
    const bool enCours = index >= 0 && m_service.Transfert(index).State() == si_Downloading;
    const TAvancement avancement = enCours ? m_service.Transfert(index).Avancement() : TAvancement{};
    m_test->DefinirLibelle(enCours ? Msg::StopperTelechargement : Msg::TesterTelechargement);
    m_test->DefinirIcone(enCours ? "stop" : "player_play");
    // A job cannot be deleted while its transfer runs; the same button that starts a test then
    // stops it.
    m_editeur->BoutonSupprimer()->setEnabled(index >= 0 && !enCours);
    m_progression->setVisible(enCours);
    m_progression->setToolTip(BulleDe(avancement));
    AfficherAvancement(m_progression, avancement);
}

void TPageTelechargements::TesterOuStopper()
{
    const int index = m_editeur->Index();
    if (m_service.Transfert(index).State() == si_Downloading)
        m_service.Stopper(index);
    else if (m_editeur->ProposerEnregistrement())
        m_service.Tester(index, Maintenant());
}
