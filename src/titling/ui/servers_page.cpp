/*
 * Edits the list of broadcast servers through a TEditeurListe, which drives the page by callbacks.
 * Afficher fills the form from the entry at an index, Valider writes the form back to
 * TServiceDiffusion, and Decorer colours a line by its state. When the service emits EtatChange,
 * AfficherRetour refreshes the lines and the reply of the entry on display. The lists for type and
 * encoding rely on their ranks matching the enum values, because the code casts between the two.
 */
#include "titling/ui/servers_page.h"

#include "components/controls/list_editor.h"
#include "components/forms/editing.h"
#include "core/text/text.h"
#include "titling/sending/broadcast_servers.h"
#include "titling/ui/list_lines.h"

using namespace Qt::StringLiterals;

TPageServeursDiffusion::TPageServeursDiffusion(TServiceDiffusion& diffusion)
    : TFondPage("PageListeServeursDiffusion"), m_diffusion(diffusion),
      m_type(CreerListe("ServeurType", {u"Shoutcast"_s, u"Icecast"_s, u"Steamcast"_s, u"Shoutcast 2"_s})),
      m_actif(CreerCase("ServeurActif", Msg::ServeurActif)), m_adresse(new TChampAdresse("ServeurIPPort")),
      m_libelleMontage(CreerEtiquette("ServeurMontageLabel")), m_montage(CreerSaisie("ServeurMontage", 255)),
      m_login(CreerSaisie("ServeurLogin", 255)), m_passe(CreerSaisieSecrete("ServeurPasse", 255)),
      m_encodage(CreerListe("ServeurEncodage", {u"Latin1"_s, u"UTF-8"_s})),
      m_retour(CreerMemo("ServeurDernierRetour", 2))
{
    m_adresse->Saisie()->setMaxLength(255);
    m_retour->setReadOnly(true);
    // The callbacks capture the page and read m_diffusion at each call, so the editor works on the
    // service's current list and not on a copy. An index it passes must therefore be that of the
    // service's list.
    m_editeur = new TEditeurListe(
        "Serveur",
        {
            EnLigne({m_type, m_actif, Ressort, Msg::Encodage, m_encodage}),
            CoteACote({EnFormulaire({{Msg::IpPort, m_adresse}, {m_libelleMontage, m_montage}}),
                       EnFormulaire({{Msg::LoginServeur, m_login}, {Msg::MotDePasseServeur, m_passe}})}),
            EnFormulaire({{Msg::DernierRetour, m_retour}}),
        },
        {
            .Lignes = [this] { return LignesDe(m_diffusion.Liste(), &TServeurDiffusion::IPPort); },
            .Afficher = [this](int index) { Afficher(index); },
            .Valider = [this](int index) { return Valider(index); },
            .Ajouter = [this] { m_diffusion.Ajouter(); },
            .Supprimer = [this](int index) { m_diffusion.Supprimer(index); },
            .Decorer = [this](int index, QListWidgetItem& ligne) { Decorer(index, ligne); },
            .Question = Msg::QuestionEnregistrerServeur,
            .QuestionSuppression = Msg::QuestionSupprimerServeur,
            .Maximum = TServiceDiffusion::NombreMax,
        });
    Disposer({CreerNote("LabelServeurs", Msg::InfoServeursDiffusion), m_editeur});

    connect(m_type, &QComboBox::currentIndexChanged, this, &TPageServeursDiffusion::SuivreType);
    connect(&diffusion, &TServiceDiffusion::EtatChange, this, &TPageServeursDiffusion::AfficherRetour);
    // SuivreType is rerun because the mount label's text depends on both type and language. It may
    // also rewrite the mount field, hence SansMarquer: a language change is not an edit by the
    // user.
    SuivreLangue(this, [this] { m_editeur->SansMarquer([this] { SuivreType(); }); });
    m_editeur->Recharger();
}

void TPageServeursDiffusion::Afficher(int index)
{
    // A negative index means no entry, and the form is then filled from a blank server. This is a
    // copy, so the values stay the same while the widgets emit their signals.
    const TServeurDiffusion serveur =
        index < 0 ? TServeurDiffusion{.Login = {}, .Montage = {}, .Actif = false} : m_diffusion.Liste().at(index);
    // The type comes before the mount point. Its change runs SuivreType, which for Shoutcast 2
    // rewrites the mount field as a number; setText then puts the stored value in place. In the
    // other order the stored text itself would be rewritten on display.
    m_type->setCurrentIndex(index < 0 ? -1 : static_cast<int>(serveur.Typ));
    m_actif->setChecked(serveur.Actif);
    m_adresse->Definir(serveur.IPPort);
    m_montage->setText(serveur.Montage);
    m_login->setText(serveur.Login);
    m_passe->setText(serveur.Passe);
    m_encodage->setCurrentIndex(static_cast<int>(serveur.Encodage));
    m_retour->setPlainText(serveur.DernierRetour);
}

bool TPageServeursDiffusion::Valider(int index)
{
    // Without an address nothing is written, and false tells the editor that the entry was not
    // accepted.
    if (!ExigerSaisie(m_adresse->Valeur())) return false;
    m_diffusion.Modifier(index, {.Typ = TypeDiffusion{m_type->currentIndex()},
                                 .IPPort = m_adresse->Valeur(),
                                 .Login = m_login->text(),
                                 .Passe = m_passe->text(),
                                 .Montage = m_montage->text(),
                                 .Encodage = EncodageDiffusion{m_encodage->currentIndex()},
                                 .Actif = m_actif->isChecked()});
    return true;
}

// Accepted gives green and refused gives red. Any other state keeps the normal colour and an unlit
// icon.
void TPageServeursDiffusion::Decorer(int index, QListWidgetItem& ligne) const
{
    const EtatDiffusion etat = m_diffusion.Liste()[index].Etat;
    const bool accepte = etat == EtatDiffusion::Accepte;
    const bool refuse = etat == EtatDiffusion::Refuse;
    ligne.setForeground(CouleurDuTon(accepte ? TTon::Succes : refuse ? TTon::Erreur : TTon::Normal));
    ligne.setIcon(Icone(accepte ? "light_green" : refuse ? "light_red" : "light_off"));
}

void TPageServeursDiffusion::AfficherRetour(int index)
{
    m_editeur->ActualiserLignes();
    // Just the reply is rewritten, and just for the entry on display. Calling Afficher here would
    // overwrite what the user is typing in the other fields.
    if (index == m_editeur->Index()) m_retour->setPlainText(m_diffusion.Liste().at(index).DernierRetour);
}

void TPageServeursDiffusion::SuivreType()
{
    const TypeDiffusion type{m_type->currentIndex()};
    // The plain Shoutcast type uses neither mount point nor login. With no type selected the index
    // is -1, which leaves these fields disabled too.
    for (QWidget* champ : std::initializer_list<QWidget*>{m_libelleMontage, m_montage, m_login})
        champ->setEnabled(type > TypeDiffusion::Shoutcast);
    const bool identifiant = type == TypeDiffusion::Shoutcast2;
    m_libelleMontage->setText(Texte(identifiant ? Msg::Identifiant : Msg::Montage));
    // Shoutcast 2 uses this field for a numeric identifier, so a mount name left from another type
    // is replaced by a number.
    if (identifiant) m_montage->setText(QString::number(LireEntier(m_montage->text(), 0)));
}
