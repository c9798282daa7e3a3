#include "shell/startup/program.h"

#include "components/desktop/wheel_rule.h"
#include "components/dialogs/message_box.h"
#include "components/look/look.h"
#include "core/crypto/scrambling.h"
#include "core/database/opening.h"
#include "core/files/files.h"
#include "core/files/folders.h"
#include "core/language/texts.h"
#include "core/product.h"
#include "library/history/history_maintenance.h"
#include "platform/installation.h"
#include "platform/permissions.h"
#include "platform/restart.h"
#include "shell/database/file_guard.h"
#include "shell/database/replacement.h"
#include "shell/startup/rebuild_window.h"
#include "shell/startup/splash.h"
#include "shell/window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <utility>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using TMode = TFinalization::TMode;

namespace {

// Nobody may be there to read them, and they must not pile up for ever.
constexpr qsizetype AvertissementsMax = 10;

// The box gets an event loop of its own, since the application's may have been told to end.
void AfficherEchecFinal(const QString& message, QMessageBox::Icon icone = QMessageBox::Critical)
{
    QMessageBox boite(icone, Produit::Nom, message, QMessageBox::Ok);
    boite.setTextFormat(Qt::PlainText);
    // The word of every other box, which Qt's own translation would change.
    boite.button(QMessageBox::Ok)->setText(u"OK"_s);
    QObject::connect(&boite, &QDialog::finished, qApp, [] { QCoreApplication::exit(); });
    boite.show();
    QApplication::exec();
}

QString AvecCause(const QString& message, const std::exception& erreur)
{
    return message + u"\n\n"_s + MessageDe(erreur);
}

} // namespace

TProgramme::TProgramme(QStringList arguments)
    : m_arguments(std::move(arguments)), m_installation(RepertoireDonnees()), m_instance(RepertoireDonnees())
{
    connect(&m_session, &TSessionSysteme::FinDeSession, this, [this] {
        m_sansTemoin = true;
        Terminer({});
    });
    // Until the station runs there is nothing to ask about, and no main window to do it.
    connect(&m_instance, &TInstanceUnique::QuitterDemande, this, [this] {
        if (m_pret || !m_instance.QuitterAttendu()) return;
        m_instance.AnnoncerFin();
        m_sansTemoin = true;
        Terminer({});
    });
}

TProgramme::~TProgramme() = default;

int TProgramme::Executer()
{
    if (!EstAdministrateur()) return EXIT_SUCCESS;
    if (const std::optional<int> code = PasserLaMain()) return *code;

    AppliquerApparence();
    InstallerRegleMolette();
    QApplication::setWindowIcon(Icone(u"app_tarvolen"));
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        if (Avec(u"/R"))
            Reconstruire();
        else
            Vivre();
    } catch (const EAdminRights& erreur) {
        m_finalisation = {TMode::EcritureImpossible, MessageDe(erreur)};
    } catch (const std::exception& erreur) {
        qWarning("%s", erreur.what());
        m_splash.reset();
        // A quit asked from outside before the station ran, which cut its start short, is what ended it.
        if (!m_sansTemoin || !m_finalisation) {
            AfficherDialogue(AvecCause(Texte(Msg::BaseInaccessible).replace(u'%', Produit::Nom), erreur),
                             TGenreDialogue::Erreur);
            m_finalisation = {TMode::Echec};
        }
    }
    m_splash.reset();
    return Finaliser();
}

bool TProgramme::Avec(QStringView option) const
{
    return option.compare(m_arguments.value(1), Qt::CaseInsensitive) == 0;
}

std::optional<int> TProgramme::PasserLaMain()
{
    const bool quitter = Avec(u"/Q");
    // Another user is told nothing of this user's instance: whether one runs is then unknown.
    const bool inconnu = quitter && m_instance.VerrouInaccessible();
    const bool lance = !inconnu && m_instance.DejaLance();
    if (quitter && (lance || inconnu)) {
        const TIssueFin issue = lance ? m_instance.DemanderFin() : TIssueFin();
        if (issue.Code) return *issue.Code;
        if (!issue.Jointe) qWarning("%s", qUtf8Printable(Texte(Msg::StationInjoignable).replace(u'%', Produit::Nom)));
        return EXIT_FAILURE;
    }
    if (!lance) return quitter ? std::optional{EXIT_SUCCESS} : std::nullopt;
    if (!Avec(u"/P")) m_instance.Transmettre(DemandeInstance::Montrer);
    return EXIT_SUCCESS;
}

void TProgramme::PreparerInstallation()
{
    const bool reprise = ReprendreDonneesAnciennes(m_arguments);
    if (QDir().mkpath(RepertoireDonnees())) {
        ReserverAuProprietaire(RepertoireDonnees());
    } else {
        DefinirRepertoireDonnees(DossierProgramme());
        m_installation = TInstallation(RepertoireDonnees());
    }
    m_installation.ReprendreFichiers(DossierProgramme());
    InscrireInstallation(Produit::Editeur, Produit::Nom, DossierProgramme(), RepertoireDonnees());

    m_premierLancement = !QFileInfo::exists(m_installation.CheminIni());
    if (m_installation.RenouvelerFichierLangue(Avec(u"/N"), DossierProgramme()))
        ReparerRaccourcis(LireDossierAncien(m_arguments));
    if (m_premierLancement) CreerRaccourcisInitiaux();
    if (m_installation.RaccourciDemarrageRetire() && RetablirRaccourciDemarrage())
        m_installation.OublierRaccourciDemarrageRetire();
    m_origineCle = m_installation.ChargerCleBrouillage(m_premierLancement);
    m_installation.ChargerLangue();
    MontrerMessageFin();
    if (!reprise)
        Avertir(Texte(Msg::RienAReprendre).replace(u'%', QDir::toNativeSeparators(LireDossierAncien(m_arguments))));
}

void TProgramme::ChangerDeBase()
{
    if (const QString message = ExecuterRemplacement(m_installation); !message.isEmpty()) Avertir(message);
}

std::unique_ptr<TSqliteBase> TProgramme::OuvrirLaBase()
{
    const QString chemin = m_installation.CheminBase();
    try {
        if (Avec(u"/N")) PrendreInstantaneSiModifiee(chemin);
    } catch (const EErreur& erreur) {
        Avertir(AvecCause(Texte(Msg::ErreurEnregistrement), erreur));
    }

    ConfirmerBasePlusRecente();
    const std::optional<TPreparationBase> preparer = ReglerCleBrouillage(chemin);
    if (!preparer) return nullptr;
    TBaseOuverte ouverte = OuvrirBase(chemin, NettoyerHistorique, *preparer);
    SignalerPertes(ouverte.Pertes);
    try {
        if (!*preparer) AdopterCleBrouillage(*ouverte.Base, CleBrouillage());
        m_installation.OublierLigneCleDisparue();
    } catch (const ESqlite& erreur) {
        // Without a check the station still runs; the next start tries again.
        qWarning("%s", erreur.what());
    }
    return std::move(ouverte.Base);
}

std::optional<TPreparationBase> TProgramme::ReglerCleBrouillage(const QString& chemin)
{
    // Settled before the upgrade writes anything: it may store a password under the key in force.
    if (CleReconnue(chemin)) return TPreparationBase();
    if (!AbandonnerSecretsIlisibles()) return std::nullopt;
    return [cle = CleBrouillage()](TSqliteBase& base) { AbandonnerSecrets(base, cle); };
}

bool TProgramme::CleReconnue(const QString& chemin) const
{
    // A file to be created holds nothing.
    if (QFileInfo(chemin).size() == 0) return true;
    TSqliteBase base(chemin, TSqliteBase::Ouverture::LectureSeule);
    return CleBrouillageReconnue(base, CleBrouillage(), m_origineCle);
}

void TProgramme::SignalerPertes(const TPertesMiseAJour& pertes)
{
    if (pertes.Tables.isEmpty()) return;
    Avertir(Texte(Msg::LignesNonReprises)
                .replace(u'%', pertes.Tables.join(u", "))
                .replace(u'$', QDir::toNativeSeparators(pertes.CopieDeSecours)));
}

bool TProgramme::AbandonnerSecretsIlisibles()
{
    // Asked before anything runs, so that no garbled password or key ever leaves, and none is stored beside them
    // under this installation's key.
    m_splash.reset();
    const QString question =
        Texte(m_installation.LigneCleDisparue() ? Msg::LigneCleDisparue : Msg::CleBrouillageDifferente)
            .replace(u'%', QDir::toNativeSeparators(m_installation.CheminIni()));
    qWarning("%s", qUtf8Printable(question));
    // Erasing cannot be taken back: Enter keeps them.
    if (AfficherDialogue(question, TGenreDialogue::Avertissement, TBoutonsDialogue::OuiNon, TReponseDialogue::Non) !=
        TReponseDialogue::Oui) {
        AfficherAvertissements();
        return false;
    }
    return true;
}

void TProgramme::ConfirmerBasePlusRecente()
{
    if (!BasePlusRecente(m_installation.CheminBase())) return;
    m_splash.reset();
    const auto reponse =
        AfficherDialogue(Texte(Msg::BasePlusRecente), TGenreDialogue::Avertissement, TBoutonsDialogue::OuiNon);
    if (reponse != TReponseDialogue::Oui) throw EErreur(m_installation.CheminBase());
}

void TProgramme::Reconstruire()
{
    PreparerInstallation();
    ConfirmerBasePlusRecente();
    std::optional<TPreparationBase> preparer;
    try {
        preparer = ReglerCleBrouillage(m_installation.CheminBase());
    } catch (const ESqlite& erreur) {
        // The rebuild meets the same file, fails before it writes anything, and reports it as its own failure.
        qWarning("%s", erreur.what());
        preparer = TPreparationBase();
    }
    if (!preparer) return;

    TFicheReconstruction fiche(m_installation.CheminBase(), *preparer);
    connect(&fiche, &TFicheReconstruction::Terminee, this, [this](const TPertesMiseAJour& pertes) {
        // The start that follows finds the layout current: this is the last chance to say what was dropped.
        SignalerPertes(pertes);
        AfficherAvertissements();
        Terminer({TMode::Relancer, u"/M"_s});
    });
    fiche.show();
    if (!m_finalisation) QApplication::exec();
}

void TProgramme::Vivre()
{
    if (!Avec(u"/P")) {
        m_splash = std::make_unique<TFicheSplash>();
        m_splash->show();
    }
    Avancer();
    PreparerInstallation();
    ChangerDeBase();
    Avancer();
    std::unique_ptr<TSqliteBase> base = OuvrirLaBase();
    if (!base) return;
    Avancer();
    {
        TServicesProgramme services(*base, m_installation.Parametres());
        Animer(services);
        NoterPassagesNonEcrits(services);
    }
    // An abandoned copy still reading the file would keep the log from being folded back.
    LibererFilsAbandonnes(2s);
    RemettreBaseEnPlace(*base);
    FermerBase(std::move(base));
}

void TProgramme::NoterPassagesNonEcrits(TServicesProgramme& services)
{
    const auto [gardes, perdus, reserve, raison] = services.Station.Historique.PassagesNonEcrits();
    const QString fichier = QDir::toNativeSeparators(reserve);
    if (gardes > 0)
        m_bilanFin << Texte(Msg::PassagesGardes).replace(u'%', QString::number(gardes)).replace(u'$', fichier);
    if (perdus == 0) return;
    m_perteFin = true;
    QString perte = Texte(Msg::PassagesPerdus).replace(u'%', QString::number(perdus)).replace(u'$', fichier);
    if (!raison.isEmpty()) perte += u"\n\n"_s + raison;
    m_bilanFin << perte;
}

void TProgramme::RemettreBaseEnPlace(TSqliteBase& base)
{
    if (!base.FichierDeplace()) return;
    try {
        if (const QString misDeCote = base.RemettreEnPlace(); !misDeCote.isEmpty())
            m_bilanFin << TexteBaseRemplacee(Msg::BaseRemplaceeFin, base.DatabaseName(), misDeCote);
    } catch (const ESqlite& erreur) {
        m_perteFin = true;
        m_bilanFin << AvecCause(
            Texte(Msg::BaseNonReecriteFin).replace(u'%', QDir::toNativeSeparators(base.DatabaseName())), erreur);
    }
}

void TProgramme::Animer(TServicesProgramme& services)
{
    THorlogeStation& horloge = services.Horloge;
    connect(&horloge, &THorlogeStation::Avertir, this, &TProgramme::Avertir);
    horloge.Charger();
    Avancer();

    TFicheTarvolen fiche(services, m_installation);
    connect(&fiche, &TFicheTarvolen::FinDemandee, this, &TProgramme::Terminer);
    connect(&m_instance, &TInstanceUnique::MontrerDemande, &fiche, &TFicheTarvolen::MontrerApplication);
    connect(&m_instance, &TInstanceUnique::QuitterDemande, &fiche, [this, &fiche] {
        // The question goes with the request: an installer that gave up has withdrawn it, and no answer would count.
        const QMetaObject::Connection retrait = connect(&m_instance, &TInstanceUnique::QuitterRetire, &fiche, [] {
            for (QWidget* fenetre : QApplication::topLevelWidgets())
                if (auto* boite = qobject_cast<QMessageBox*>(fenetre);
                    boite && boite->isVisible() && boite->text() == Texte(Msg::QuestionInterrompreOperations))
                    boite->close();
        });
        const bool accepte = fiche.PoserQuestionOperationLongues();
        disconnect(retrait);
        if (!accepte) return m_instance.RefuserFin();
        if (!m_instance.QuitterAttendu()) return;
        m_quitterAccepte = true;
        m_sansTemoin = true;
        QCoreApplication::exit();
    });
    connect(&m_session, &TSessionSysteme::FinAnnoncee, &horloge, &THorlogeStation::EnregistrerParametres);
    connect(&m_session, &TSessionSysteme::HorlogeChangee, &horloge, &THorlogeStation::SignalerChangementHeure);
    Avancer();

    m_splash.reset();
    const bool cachee = Avec(u"/P") || (!Avec(u"/M") && services.Options.Fenetre.Cachee.Valeur());
    fiche.Presenter(cachee && !m_premierLancement);
    horloge.Demarrer();
    m_pret = true;
    if (!m_avertissements.isEmpty()) QTimer::singleShot(0, this, &TProgramme::AfficherAvertissements);
    // A system's own dialog, such as its file dialog, holds the loop up until it is closed. A later start's "/Q" ends
    // the run only if that start still waits then: one that gave up has withdrawn it, and the station stays on air.
    while (!m_finalisation) {
        QApplication::exec();
        if (std::exchange(m_quitterAccepte, false) && m_instance.QuitterAttendu()) m_finalisation = TFinalization{};
    }
    m_instance.AnnoncerFin();

    m_pret = false;
    fiche.Retirer();
    horloge.Arreter();
    ArreterActivites();
}

void TProgramme::Terminer(const TFinalization& finalisation)
{
    if (!m_finalisation) m_finalisation = finalisation;
    QCoreApplication::exit();
}

int TProgramme::Finaliser()
{
    const auto [mode, parametre] = m_finalisation.value_or(TFinalization{});
    bool reussi = mode == TMode::Normal;
    if (mode == TMode::Relancer)
        reussi = RedemarrerProgramme(parametre.isEmpty() ? QStringList() : QStringList(parametre));
    QStringList pourLaSuite;
    if (mode == TMode::EcritureImpossible) {
        if (m_sansTemoin)
            pourLaSuite << MessageEcritureImpossible(parametre);
        else
            AfficherEchecFinal(MessageEcritureImpossible(parametre));
    }
    if (!m_bilanFin.isEmpty()) {
        const QString bilan = m_bilanFin.join(u"\n\n");
        qWarning("%s", qUtf8Printable(bilan));
        if (m_sansTemoin)
            pourLaSuite << bilan;
        else
            AfficherEchecFinal(bilan, m_perteFin ? QMessageBox::Critical : QMessageBox::Warning);
        reussi = reussi && !m_perteFin;
    }
    // Nobody may be at the screen: a box would hold the end up until someone came.
    if (!pourLaSuite.isEmpty()) GarderPourLeDemarrageSuivant(pourLaSuite.join(u"\n\n"));

    const int code = reussi ? EXIT_SUCCESS : EXIT_FAILURE;
    m_instance.Conclure(code);
    if (!LibererFilsAbandonnes(0s)) std::_Exit(code);
    return code;
}

QString TProgramme::FichierMessageFin() const
{
    return QDir(RepertoireDonnees()).filePath(u"Tarvolen.quit"_s);
}

void TProgramme::GarderPourLeDemarrageSuivant(const QString& message) const
{
    try {
        EcrireFichier(FichierMessageFin(), message.toUtf8(), AccesFichier::ProprietaireSeul);
    } catch (const EFichier& erreur) {
        // The message is in the log all the same.
        qWarning("%s", erreur.what());
    }
}

void TProgramme::MontrerMessageFin()
{
    const QString fichier = FichierMessageFin();
    if (!QFileInfo::exists(fichier)) return;
    try {
        const QString message = QString::fromUtf8(LireFichier(fichier)).trimmed();
        if (!message.isEmpty()) Avertir(message);
    } catch (const EFichier& erreur) {
        qWarning("%s", erreur.what());
    }
    QFile::remove(fichier);
}

void TProgramme::Avancer()
{
    if (m_splash) m_splash->Next();
}

void TProgramme::Avertir(const QString& message)
{
    qWarning("%s", qUtf8Printable(message));
    if (m_avertissements.contains(message) || m_avertissements.size() >= AvertissementsMax) return;
    m_avertissements << message;
    if (m_pret && m_avertissements.size() == 1) QTimer::singleShot(0, this, &TProgramme::AfficherAvertissements);
}

void TProgramme::AfficherAvertissements()
{
    for (; !m_avertissements.isEmpty() && !m_finalisation; m_avertissements.removeFirst())
        AfficherDialogue(QString(m_avertissements.first()), TGenreDialogue::Avertissement);
}
