/*
 * Sends titles, announcements and event commands to an RDS encoder and keeps the resulting state
 * in m_etat. Titles come from NouveauTitre or a watched file and meet in Titrer; announcements
 * come from another file through AppliquerAnnonce, and hold titles back while they have text. Both
 * go out through Diffuser and EnvoyerCommande to m_liaison, whose signals bring back link states,
 * replies and log lines. Titles are not queued while the link is down: a new connection sends what
 * is in force then. Demarrer makes the connections that drive this, so titles received before it
 * are only remembered.
 */
#include "titling/rds/encoder.h"

#include "core/files/text_file.h"
#include "core/text/encoding.h"
#include "core/text/text.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Each connection brings commands, and each command may bring a connection: without a limit, an encoder that hangs up
// at once, as one busy with another client does, would be called ever faster.
constexpr int ReprisesMax = 3;
constexpr std::chrono::seconds DureeAccalmie{10};

/// Nothing when the file is not there.
std::optional<QString> LirePremiereLigne(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.exists()) return std::nullopt;
    // A file that exists but cannot be opened gives an empty line rather than nothing. Only the
    // first 8192 bytes are looked at, and the line ends at the first CR or LF.
    const QString debut = fichier.open(QIODevice::ReadOnly) ? DecoderOctets(fichier.read(8192)) : QString();
    return debut.section(u'\r', 0, 0).section(u'\n', 0, 0);
}

} // namespace

void TDiffuseurRDS::Demarrer()
{
    m_demarre = true;
    // Whatever opens the link first, it opens with these settings, never with the link's own defaults.
    AppliquerReglages();
    SuivreReglages();
    SuivreLiaison();
    connect(&m_source.Notification, &TATFileNotification::Change, this, &TDiffuseurRDS::LireSource);
    connect(&m_fichierAnnonce.Notification, &TATFileNotification::Change, this, &TDiffuseurRDS::LireFichierAnnonce);

    LireFichierAnnonce();
    LireSource();
    SuivreActif();
}

void TDiffuseurRDS::SuivreReglages()
{
    const auto suivre = [this](std::initializer_list<const TReglage*> reglages, auto action) {
        for (const TReglage* reglage : reglages)
            connect(reglage, &TReglage::Change, this, action);
    };
    const TReglagesDiffuseur& r = Reglages;
    suivre({&r.Actif}, &TDiffuseurRDS::SuivreActif);
    suivre({&r.Source, &r.Fichier}, &TDiffuseurRDS::LireSource);
    suivre({&r.AnnonceFichier}, &TDiffuseurRDS::LireFichierAnnonce);
    // These options only shape the text, so the current title is prepared again without a new read
    // of its source.
    suivre({&r.Majuscules, &r.SansAccents, &r.Nettoyer, &r.Tronquer}, &TDiffuseurRDS::Titrer);
    suivre({&r.Liaison, &r.Port, &r.Vitesse, &r.Bits, &r.Parite, &r.BitsArret, &r.Flux},
           &TDiffuseurRDS::AppliquerLiaison);
    suivre({&r.SansReponse}, [this] {
        m_etat.Emis.reset();
        m_etat.Lecture = false;
        emit EtatChange();
    });
}

void TDiffuseurRDS::SuivreLiaison()
{
    connect(&m_liaison, &TFilLiaison::Etat, this, &TDiffuseurRDS::LiaisonEtat);
    m_accalmie.setSingleShot(true);
    // With five connections within 10 s, the first three send everything and the last two nothing.
    // When the timer ends, the count of 5 returns to 0 and contact is made once more, if the link
    // is up.
    connect(&m_accalmie, &QTimer::timeout, this, [this] {
        if (std::exchange(m_connexions, 0) > ReprisesMax) ReprendreContact();
    });
    connect(&m_liaison, &TFilLiaison::Reponse, this, [this](CibleRDS cible, const QString& reponse) {
        // The reply to a trial request is passed on and leaves the titling state as it was.
        if (cible == CibleRDS::Essai) return emit ReponseEssai(reponse);
        m_etat.Emis = reponse;
        m_etat.Lecture = false;
        emit EtatChange();
    });
    connect(&m_liaison, &TFilLiaison::Journal, this, [this](QChar sens, QString texte) {
        // Each entry must stay on one line: a CR becomes a space and an LF vanishes, so a CR LF
        // pair leaves a single space.
        emit LigneJournal(
            u"%1  %2 %3"_s.arg(HeureDe(Maintenant()).toString(), sens, texte.replace(u'\r', u' ').remove(u'\n')));
    });
}

void TDiffuseurRDS::SuivreActif()
{
    // Switching on starts with the full allowance of reconnections, and the settings reach the
    // link before it is opened.
    m_connexions = 0;
    AppliquerReglages();
    Reglages.Actif.Valeur() ? m_liaison.Ouvrir() : m_liaison.Fermer();
    AppliquerAnnonce(false);
}

void TDiffuseurRDS::LireSource()
{
    const QString fichier = Reglages.FichierSource();
    if (fichier != m_source.Notification.Fichier()) m_source.Notification.Surveiller(fichier);
    if (fichier.isEmpty()) {
        // Titrer does nothing while a read is running, so a read of the former file is cancelled
        // before going there.
        m_source.Lecture.Annuler();
        return Titrer();
    }
    m_source.Lecture.Lancer([fichier](const TContexteFil&) { return LirePremiereLigne(fichier); },
                            [this](const TResultat<std::optional<QString>>& titre) {
                                // A failed read counts like an absent file: both leave no title,
                                // which Titrer turns into an empty one.
                                m_titreFichier = titre.Valeur.value_or(std::nullopt);
                                Titrer();
                            });
}

void TDiffuseurRDS::LireFichierAnnonce()
{
    const QString fichier = Reglages.AnnonceFichier.ValeurRognee();
    if (fichier != m_fichierAnnonce.Notification.Fichier()) m_fichierAnnonce.Notification.Surveiller(fichier);
    m_fichierAnnonce.Lecture.Lancer([fichier](const TContexteFil&) { return LireAnnonce(LireTexteFichier(fichier)); },
                                    [this](const TResultat<TAnnonceRDS>& annonce) {
                                        // If the read fails, an empty announcement takes over,
                                        // which ends the one in force and lets titles through
                                        // again.
                                        m_annonce = annonce.Valeur.value_or(TAnnonceRDS{});
                                        AppliquerAnnonce(false);
                                    });
}

void TDiffuseurRDS::NouveauTitre(const QString& titre)
{
    // With a source file set, the title is still stored, so that it is at hand when that setting
    // is emptied.
    if (std::exchange(m_titreTVL, titre) != titre && m_demarre && Reglages.FichierSource().isEmpty()) Titrer();
}

bool TDiffuseurRDS::PeutTitrer() const
{
    return Reglages.Actif.Valeur() && !CommandesTitrage(Reglages.CommandeTitrage.Valeur()).isEmpty();
}

void TDiffuseurRDS::Titrer()
{
    // A read of the source ends by coming here.
    if (m_source.Lecture.EnCours()) return;

    const bool fichier = !Reglages.FichierSource().isEmpty();
    m_etat.TitreCourant = fichier ? m_titreFichier : m_titreTVL;
    // Until the program has a title, the encoder keeps what it shows; a missing file still sends an empty one.
    const bool connu = fichier || m_titreTVL;
    if (connu && PeutTitrer() && m_annonce.Texte.isEmpty()) {
        const QString source = m_etat.TitreCourant.value_or(QString());
        // DetecterEvenement must stay on the left, where it is called whatever PasTitrer says,
        // because it also sends the opening and closing commands.
        if (!DetecterEvenement(source) || !Reglages.PasTitrer.Valeur()) Diffuser(source);
    }
    emit EtatChange();
}

/// True only at the moment when the trigger appears.
bool TDiffuseurRDS::DetecterEvenement(const QString& source)
{
    const QString declencheur = Reglages.Declencheur.ValeurRognee();
    // A first title with the trigger opens the event and gives true, a second one with it changes
    // nothing and gives false, and one without it closes the event and gives false as well.
    if (declencheur.isEmpty() || source.contains(declencheur) == m_etat.EvenementActif) return false;

    m_etat.EvenementActif = !m_etat.EvenementActif;
    AppliquerEvenement();
    return m_etat.EvenementActif;
}

/// While the link is down nothing counts as sent, or the encoder could stay in its event for good.
void TDiffuseurRDS::AppliquerEvenement()
{
    // m_evenementOuvert is what the encoder was last told, and EvenementActif what the title says.
    // The link is tested first so that the two stay different while it is down, and the next
    // connection sends the missing lines.
    if (m_etat.Connecte && std::exchange(m_evenementOuvert, m_etat.EvenementActif) != m_etat.EvenementActif)
        EnvoyerLignes(m_etat.EvenementActif ? Reglages.Ouverture : Reglages.Fermeture);
}

void TDiffuseurRDS::AppliquerAnnonce(bool renvoyer)
{
    const bool enCours = !m_annonce.Texte.isEmpty();
    m_etat.Annonce = enCours && PeutTitrer();

    // While the link is down nothing counts as sent: the next connection catches up.
    if (PeutTitrer() && m_etat.Connecte) {
        const TAnnonceRDS ancienne = std::exchange(m_ancienneAnnonce, m_annonce);
        const bool importante = enCours && m_annonce.Importante;
        // When an important announcement begins, importante is true and departEnvoye false:
        // AnnonceDepart goes out, then the text. When it ends the two are reversed: AnnonceArret
        // goes out, then Titrer brings the title back.
        const bool departEnvoye = std::exchange(m_etat.AnnonceImportante, importante);
        if (importante && (renvoyer || !departEnvoye)) TransmettreTitre(Reglages.AnnonceDepart.Valeur());
        if (!importante && departEnvoye) TransmettreTitre(Reglages.AnnonceArret.Valeur());

        // A change of letter case alone does not count as a new announcement.
        const bool changee = !EgalSansCasse(m_annonce.Texte, ancienne.Texte) || importante != departEnvoye;
        if (renvoyer || changee) enCours ? Diffuser(m_annonce.Texte) : Titrer();
    }
    emit EtatChange();
}

/// While the link is down nothing goes, and the link is called again: the connection sends what is in force then, once.
void TDiffuseurRDS::Diffuser(const QString& texte)
{
    if (!m_etat.Connecte) return m_liaison.Ouvrir();
    const TNettoyageRDS options{Reglages.Majuscules.Valeur(), Reglages.SansAccents.Valeur(), Reglages.Nettoyer.Valeur(),
                                Reglages.Tronquer.Valeur()};
    // The prefix is joined before the cleaning, so the options apply to it too.
    TransmettreTitre(NettoyerTitre(Reglages.Prefixe.Valeur() + texte, options));
    Interroger(u"?");
}

void TDiffuseurRDS::TransmettreTitre(const QString& texte)
{
    for (const QString& commande : CommandesTitrage(Reglages.CommandeTitrage.Valeur()))
        EnvoyerCommande(LigneDeTitrage(commande, texte));
    if (m_etat.Connecte) m_etat.Transmis = texte;
}

void TDiffuseurRDS::DemanderTitreEmis()
{
    if (m_etat.Connecte) Interroger({});
}

// Only the first titling command is used for asking, with a question mark after a title was sent,
// or as it stands from DemanderTitreEmis. The reply comes back under CibleRDS::TitreEmis and ends
// in m_etat.Emis.
void TDiffuseurRDS::Interroger(QStringView suffixe)
{
    const QStringList commandes = CommandesTitrage(Reglages.CommandeTitrage.Valeur());
    if (!commandes.isEmpty() && !Reglages.SansReponse.Valeur())
        EnvoyerCommande(commandes.first() + suffixe.toString(), CibleRDS::TitreEmis);
}

// True only when the settings differ from those last handed to the link, so it can be called
// before any use without disturbing the link.
bool TDiffuseurRDS::AppliquerReglages()
{
    const TReglagesLiaison reglages = Reglages.ReglagesLiaison();
    if (std::exchange(m_reglagesAppliques, reglages) == reglages) return false;
    m_liaison.Regler(reglages);
    return true;
}

void TDiffuseurRDS::AppliquerLiaison()
{
    if (AppliquerReglages() && m_etat.Connecte) ToutRenvoyer();
}

void TDiffuseurRDS::LiaisonEtat(bool connecte, const QString& erreur)
{
    const bool etaitConnecte = std::exchange(m_etat.Connecte, connecte);
    // An empty text leaves the last error in place, so it outlives a reconnection until
    // OublierErreur clears it.
    if (!erreur.isEmpty()) m_etat.Erreur = erreur;
    if (!connecte) {
        m_etat.Emis.reset();
        m_etat.Transmis.reset();
        m_etat.Lecture = false;
    } else if (!etaitConnecte) {
        ReprendreContact();
    }
    emit EtatChange();
}

void TDiffuseurRDS::ReprendreContact()
{
    if (!m_etat.Connecte || !Reglages.Actif.Valeur()) return;
    // A running timer is left alone, so the 10 s count from the first connection of a burst and
    // cannot be put off by the next ones.
    if (!m_accalmie.isActive()) m_accalmie.start(DureeAccalmie);
    if (++m_connexions > ReprisesMax) return;
    // The question goes before the resend, so that it asks for what the encoder held before being
    // given the current title.
    DemanderTitreEmis();
    ToutRenvoyer();
}

void TDiffuseurRDS::ToutRenvoyer()
{
    m_etat.Lecture = PeutTitrer() && !Reglages.SansReponse.Valeur();
    // The event's lines go ahead of the announcement or title that belongs to it.
    AppliquerEvenement();
    AppliquerAnnonce(true);
}

void TDiffuseurRDS::Essayer(const QString& requete)
{
    AppliquerReglages();
    EnvoyerCommande(Rogner(requete), CibleRDS::Essai);
}

void TDiffuseurRDS::EnvoyerCommandes()
{
    AppliquerReglages();
    // With Actif off, the link is opened for these lines alone and then closed; with it on,
    // closing would cut off the titling.
    if (!Reglages.Actif.Valeur()) m_liaison.Ouvrir();
    EnvoyerLignes(Reglages.Commande);
    if (!Reglages.Actif.Valeur()) m_liaison.Fermer();
}

void TDiffuseurRDS::OublierErreur()
{
    m_etat.Erreur.reset();
    emit EtatChange();
}

void TDiffuseurRDS::EnvoyerLignes(const TReglageTexte& lignes)
{
    for (const QString& ligne : LignesDeCommande(lignes.Valeur()))
        EnvoyerCommande(ligne);
}

void TDiffuseurRDS::EnvoyerCommande(const QString& texte, CibleRDS cible)
{
    using std::chrono::milliseconds;
    // Both times are read for each command, so a changed setting applies from the next command on.
    m_liaison.Envoyer({texte, milliseconds{Reglages.Retard.Valeur()}, milliseconds{Reglages.Delai.Valeur()}, cible});
}
