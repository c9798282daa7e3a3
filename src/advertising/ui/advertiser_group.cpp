/*
 * Lets the user pick an advertiser and edit its web login, password, comment and suspension. Data
 * runs both ways: RemplirChamps copies the chosen advertiser from the service into the fields, and
 * LireChamps sends the fields back to the service as soon as one changes, without a save button.
 * m_remplissage keeps the first direction from setting off the second.
 */
#include "advertising/ui/advertiser_group.h"

#include "advertising/campaigns/campaigns.h"
#include "advertising/ui/name_picker.h"
#include "components/page.h"
#include "core/text/text.h"

#include <QScopedValueRollback>

namespace {

// The functions keep a reference to the service, which must outlive the picker. Elements builds
// its list anew from the service whenever it is called.
TChoixNomme::TActions ActionsAnnonceurs(TServiceCampagnes& service)
{
    return {
        .Ajouter = std::bind_front(&TServiceCampagnes::AjouterAnnonceur, &service),
        .Renommer = std::bind_front(&TServiceCampagnes::RenommerAnnonceur, &service),
        .Supprimer = std::bind_front(&TServiceCampagnes::SupprimerAnnonceur, &service),
        .Elements =
            [&service] {
                QList<TChoixNomme::TElement> elements;
                for (const TAnnonceur& annonceur : service.Annonceurs())
                    elements.append({annonceur.IDBase, annonceur.Nom});
                return elements;
            },
        .QuestionSupprimer = Msg::QuestionSupprimerAnnonceur,
        .Aucun = [] { return TexteAutopromotion(); },
    };
}

} // namespace

TEditeurAnnonceur::TEditeurAnnonceur(TServiceCampagnes& service)
    : m_service(service),
      m_choix(new TChoixNomme("ListeAnnonceurs", "PubCampagnesAnnonceurs", ActionsAnnonceurs(service)))
{
    Colorer(m_loginPris, TTon::Erreur);
    auto* accesWeb = CreerEtiquette("PubCampagnes_GroupeAnnonceurInternet", Msg::AccesWebAnnonceur);
    MettreEnValeur(accesWeb);
    m_champs =
        CreerPanneau("PubCampagnesAnnonceurs_Champs", {
                                                          EnLigne({accesWeb, Ressort, m_suspendre}),
                                                          EnFormulaire({
                                                              {Msg::Login, EnLigne({Etirer(m_login), m_loginPris})},
                                                              {Msg::MotDePasse, m_passe},
                                                              {Msg::CommentaireAnnonceur, m_commentaire},
                                                          }),
                                                      });
    setLayout(EnColonne({CreerGroupe("PubCampagnes_GroupeAnnonceur", Msg::Annonceur, {m_choix, m_champs})}));
    layout()->setContentsMargins({});

    // The fields are filled before Choisi is sent, so that its receivers find them up to date.
    connect(m_choix, &TChoixNomme::Change, this, [this] {
        RemplirChamps();
        emit Choisi();
    });
    connect(m_commentaire, &QPlainTextEdit::textChanged, this, &TEditeurAnnonceur::LireChamps);
    connect(m_login, &QLineEdit::textChanged, this, &TEditeurAnnonceur::LireChamps);
    connect(m_passe, &QLineEdit::textChanged, this, &TEditeurAnnonceur::LireChamps);
    connect(m_suspendre, &QCheckBox::toggled, this, &TEditeurAnnonceur::LireChamps);
}

int TEditeurAnnonceur::IDAnnonceur() const
{
    return m_choix->ID().value_or(IDAutopromotion);
}

// The picker moves first, because RemplirChamps reads the choice back through IDAnnonceur.
void TEditeurAnnonceur::AfficherAnnonceur(int id)
{
    m_choix->Montrer(id);
    RemplirChamps();
}

void TEditeurAnnonceur::RemplirChamps()
{
    // Set before the fields change, since a change calls LireChamps. Without it, the new comment
    // would be sent to the service together with the previous advertiser's login and password,
    // still in their fields.
    const QScopedValueRollback remplissage{m_remplissage, true};
    const TAnnonceur* choisi = ChercherParID(m_service.Annonceurs(), IDAnnonceur());
    // When no advertiser is found, the fields show the defaults and are disabled.
    const TAnnonceur annonceur = choisi ? *choisi : TAnnonceur{};
    m_champs->setEnabled(choisi && m_choix->EstChoisi());
    m_commentaire->setPlainText(annonceur.Commentaire);
    m_login->setText(annonceur.Login);
    m_passe->setText(annonceur.Passe);
    m_suspendre->setChecked(!annonceur.Actif);
    // Needed here because LireChamps, which also does this, returns early during the filling.
    MarquerLogin();
}

void TEditeurAnnonceur::LireChamps()
{
    const TAnnonceur* choisi = ChercherParID(m_service.Annonceurs(), IDAnnonceur());
    if (m_remplissage || !choisi) return;
    // The whole record is sent, so the name, which is not edited here, is copied from the service;
    // a field added to TAnnonceur must be carried over too, or its default is sent. The login goes
    // out trimmed, the password as typed.
    m_service.ModifierAnnonceur({
        .IDBase = choisi->IDBase,
        .Nom = choisi->Nom,
        .Commentaire = m_commentaire->toPlainText(),
        .Login = Rogner(m_login->text()),
        .Passe = m_passe->text(),
        .Actif = !m_suspendre->isChecked(),
    });
    MarquerLogin();
}

void TEditeurAnnonceur::MarquerLogin()
{
    m_loginPris->setVisible(m_choix->EstChoisi() && m_service.LoginPris(m_login->text(), IDAnnonceur()));
}
