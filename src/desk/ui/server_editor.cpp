/*
 * Ties the address box, the settings fields and the monitor to one optional current server.
 * Choosing a listed address, or using a button, leads to ChoisirServeur, which rereads the server
 * from the file, fills the fields and restarts the monitor; an unlisted address clears the current
 * server and stops the monitor instead. Signals from the fields save nothing: they enable Valider.
 * Filling the fields by code fires those same signals, so the order of the steps matters.
 */
#include "desk/ui/server_editor.h"

#include "core/text/text.h"
#include "desk/monitor.h"

using namespace Qt::StringLiterals;

namespace {

/// Tells the user when the settings file cannot be read or written.
void Tenter(const std::function<void()>& action)
{
    // Only EErreur is caught. The rest of the action is skipped, so a failed save leaves the typed
    // settings in the fields.
    try {
        action();
    } catch (const EErreur& erreur) {
        AfficherDialogue(MessageDe(erreur), TGenreDialogue::Erreur);
    }
}

} // namespace

TEditeurServeur::TEditeurServeur(TListeServeursAnimateur& liste, TMoniteurAntenne& moniteur)
    : m_liste(liste), m_moniteur(moniteur), m_adresse(CreerListe("Adresse")),
      m_ajouter(CreerBouton("Ajouter", u"&Ajouter"_s, "add", [this] { AjouterClick(); })),
      m_supprimer(CreerBouton("Supprimer", u"&Supprimer"_s, "remove", [this] { SupprimerClick(); })),
      m_genre(CreerListe("Genre", {u"Shoutcast 1"_s, u"Shoutcast 2"_s, u"Icecast"_s, u"Steamcast"_s})),
      m_labelMontage(CreerEtiquette("LabelMontage")), m_montage(CreerSaisie("Montage")),
      m_identifiant(CreerSaisie("Identifiant")), m_motDePasse(CreerSaisieSecrete("MotDePasse")),
      m_delai(CreerCompteur("Delai", TServeurAnimateur::DelaiMin, TServeurAnimateur::DelaiMax)),
      m_labelSecondes(CreerEtiquette("LabelSecondes", u"secondes"_s)),
      m_prefere(CreerCase("Prefere", u"Serveur choisi à l'ouverture"_s)),
      m_valider(CreerBouton("Valider", u"&Valider"_s, "validate", [this] { ValiderClick(); }))
{
    m_adresse->setEditable(true);
    GarderSurUneLigne(m_adresse->lineEdit());
    m_adresse->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Completion could turn a half-typed address into a listed one, which AdresseChange would then
    // follow.
    m_adresse->setCompleter(nullptr);
    // Enter must not add the typed text to the box; the items come from the saved list.
    m_adresse->setInsertPolicy(QComboBox::NoInsert);
    MontrerNomsEntiers(m_adresse);
    // However long an address is, it must not widen the window.
    for (QComboBox* choix : {m_adresse, m_genre}) {
        choix->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        choix->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    Disposer();
    // Runs before Relier, so the first filling triggers no slot. With no server yet, it shows
    // disabled fields holding the defaults.
    AfficherServeur();
    Relier();
}

void TEditeurServeur::Disposer()
{
    QFormLayout* formulaire = EnFormulaire({
        {u"Adresse (IP:port) :"_s, m_adresse},
        {QString(), CoteACote({m_ajouter, m_supprimer})},
        {u"Type de serveur :"_s, m_genre},
        {m_labelMontage, m_montage},
        {u"Identifiant :"_s, m_identifiant},
        {u"Mot de passe :"_s, m_motDePasse},
        {u"Actualisation toutes les"_s, EnLigne({m_delai, m_labelSecondes})},
    });
    setLayout(EnColonne({CreerGroupe("GroupeServeur", u" Serveur de diffusion "_s,
                                     {formulaire, EnLigne({m_prefere, Ressort, m_valider})})}));
}

void TEditeurServeur::Relier()
{
    // The address and the kind answer the user alone; filling the controls ends by disabling Valider.
    connect(m_adresse->lineEdit(), &QLineEdit::textEdited, this, &TEditeurServeur::AdresseChange);
    // This signal comes from a user's choice, not from setCurrentIndex, so ChoisirServeur does not
    // start itself again through it.
    connect(m_adresse, &QComboBox::activated, this, &TEditeurServeur::AdresseChange);
    // A click does nothing while Ajouter is disabled, so Enter on a listed address adds nothing.
    connect(m_adresse->lineEdit(), &QLineEdit::returnPressed, m_ajouter, &QAbstractButton::click);
    connect(m_genre, &QComboBox::currentIndexChanged, this, &TEditeurServeur::GenreChange);
    for (QLineEdit* saisie : {m_montage, m_identifiant, m_motDePasse})
        connect(saisie, &QLineEdit::textChanged, this, &TEditeurServeur::ReglageChange);
    connect(m_delai, &QSpinBox::valueChanged, this, &TEditeurServeur::ReglageChange);
    connect(m_prefere, &QCheckBox::toggled, this, &TEditeurServeur::ReglageChange);
}

void TEditeurServeur::Demarrer()
{
    Tenter([this] {
        m_liste.ChargerListe();
        AfficherListe();
        ChoisirServeur(m_liste.AdressePreferee());
    });
}

void TEditeurServeur::AdresseChange()
{
    QLineEdit* saisie = m_adresse->lineEdit();
    const QString adresse = saisie->text().remove(u' ');
    if (adresse != saisie->text()) {
        // setText sends the cursor to the end. It emits textChanged but not textEdited, so this
        // slot is not entered again.
        const int curseur = saisie->cursorPosition();
        saisie->setText(adresse);
        saisie->setCursorPosition(curseur);
    }
    if (m_liste.Adresses().contains(adresse, Qt::CaseInsensitive)) return Tenter([&] { ChoisirServeur(adresse); });

    // Only the current server is dropped; the typed text stays, ready for Ajouter.
    m_courant.reset();
    AfficherServeur();
    m_moniteur.Arreter(adresse.isEmpty() ? TEtat::Aucun : TEtat::NonEnregistre);
}

void TEditeurServeur::GenreChange()
{
    AfficherGenre();
    // Shoutcast 1 uses neither field: its URL has no mount and its login is fixed.
    if (GenreChoisi() == TGenreServeur::Shoutcast1) {
        m_montage->clear();
        m_identifiant->clear();
    }
    ReglageChange();
}

void TEditeurServeur::ReglageChange()
{
    m_valider->setEnabled(m_courant.has_value());
}

void TEditeurServeur::AjouterClick()
{
    Tenter([this] {
        const QString adresse = Rogner(m_adresse->currentText());
        m_liste.Ajouter(adresse);
        AfficherListe();
        ChoisirServeur(adresse);
        m_genre->setFocus();
    });
}

void TEditeurServeur::SupprimerClick()
{
    Tenter([this] {
        // m_courant holds a value here, since AfficherServeur disables the button without one.
        m_liste.Supprimer(m_courant->Adresse);
        AfficherListe();
        ChoisirServeur(m_liste.AdressePreferee());
    });
}

void TEditeurServeur::ValiderClick()
{
    Tenter([this] {
        // The address comes from the current server, not from the box, so saving does not rename
        // it.
        m_liste.Enregistrer({.Adresse = m_courant->Adresse,
                             .Genre = GenreChoisi(),
                             .Montage = m_montage->text(),
                             .Identifiant = m_identifiant->text(),
                             .MotDePasse = m_motDePasse->text(),
                             .Delai = std::chrono::seconds{m_delai->value()}},
                            m_prefere->isChecked());
        AfficherListe();
        ChoisirServeur(m_courant->Adresse);
    });
}

void TEditeurServeur::AfficherListe()
{
    RemplirListe(m_adresse, m_liste.Adresses());
}

// The address is taken by value because ValiderClick passes the one inside m_courant, which the
// first line replaces.
void TEditeurServeur::ChoisirServeur(QString adresse)
{
    m_courant = m_liste.Lire(adresse);
    if (!m_courant) adresse.clear();
    // Text that already matches is left alone, so the cursor stays put while the user types.
    if (m_adresse->currentText() != adresse) {
        m_adresse->setCurrentIndex(m_adresse->findText(adresse, Qt::MatchFixedString));
        AfficherNom(m_adresse, adresse);
    }
    AfficherServeur();

    if (m_courant)
        m_moniteur.Suivre(*m_courant);
    else
        m_moniteur.Arreter(TEtat::Aucun);
}

void TEditeurServeur::AfficherServeur()
{
    const bool enregistre = m_courant.has_value();
    const TServeurAnimateur serveur = m_courant.value_or(TServeurAnimateur{});
    // The kind goes first: a change to Shoutcast 1 runs GenreChange, which would wipe the mount
    // and the login if they were filled before it.
    m_genre->setCurrentIndex(static_cast<int>(serveur.Genre));
    m_montage->setText(serveur.Montage);
    m_identifiant->setText(serveur.Identifiant);
    m_motDePasse->setText(serveur.MotDePasse);
    m_delai->setValue(static_cast<int>(serveur.Delai.count()));
    m_prefere->setChecked(enregistre && serveur.Adresse == m_liste.AdressePreferee());

    // Called even when the index did not change and no signal came, since m_courant may have
    // changed.
    AfficherGenre();
    m_ajouter->setEnabled(!enregistre && !Rogner(m_adresse->currentText()).isEmpty());
    for (QWidget* controle :
         std::initializer_list<QWidget*>{m_supprimer, m_genre, m_motDePasse, m_delai, m_labelSecondes})
        controle->setEnabled(enregistre);
    // A lone server is preferred already.
    m_prefere->setEnabled(enregistre && m_liste.Adresses().size() > 1);
    // Comes last, because each change of a field above may have enabled it.
    m_valider->setEnabled(false);
}

void TEditeurServeur::AfficherGenre()
{
    const TGenreServeur genre = GenreChoisi();
    m_labelMontage->setText(genre == TGenreServeur::Shoutcast2 ? u"Numéro de flux (SID) :"_s : u"Point de montage :"_s);
    for (QWidget* controle : std::initializer_list<QWidget*>{m_labelMontage, m_montage, m_identifiant})
        controle->setEnabled(m_courant && genre != TGenreServeur::Shoutcast1);
}

TGenreServeur TEditeurServeur::GenreChoisi() const
{
    // The entries of m_genre must keep the order of the enum: index 2 is Icecast.
    return TGenreServeur{m_genre->currentIndex()};
}
