/*
 * Builds the page that edits the monitored servers and sets how they are polled and how their
 * failures are reported. The list editor drives the form through callbacks: Afficher copies a
 * server into the fields, and Valider hands the fields back to the monitoring service, which owns
 * the list. Changes of type and address pass through SuivreType and SuivreAdresse, which adapt the
 * form without saving anything. The service's EtatChange signal refreshes the rows of the list and
 * the state of the polling controls.
 */
#include "audience/ui/servers_page.h"

#include "audience/monitoring/monitoring.h"
#include "audience/ui/alert_popup.h"
#include "components/controls/alert_options.h"
#include "components/controls/list_editor.h"
#include "components/dialogs/code_viewer.h"
#include "components/forms/editing.h"
#include "core/text/text.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

/// The light still tells the state when the selection hides the colour of the text.
void Decorer(const TServeur& serveur, QListWidgetItem& ligne)
{
    // The colour and the light are chosen as a pair, so that they cannot disagree.
    auto [ton, voyant] =
        serveur.EstEnLigne() ? std::pair(TTon::Succes, "light_green") : std::pair(TTon::Erreur, "light_red");
    // This test comes second and overrides the first: an inactive server shows the light off even
    // if its last measure says it is online.
    if (!serveur.Actif || serveur.Mesure.Etat == EtatServeurSuivi::Inconnu)
        std::tie(ton, voyant) = std::pair(TTon::Normal, "light_off");
    ligne.setForeground(CouleurDuTon(ton));
    ligne.setIcon(Icone(voyant));
}

} // namespace

TPageServeursSuivis::TPageServeursSuivis(TServiceSurveillance& surveillance, const TServiceAlertes& alertes)
    : TFondPage("PageServeurs"), m_surveillance(surveillance),
      m_type(CreerListe("Serveurs_Type", {u"Shoutcast"_s, u"Icecast"_s, u"Steamcast"_s, u"Shoutcast 2"_s}))
{
    // The editor's callbacks read and write the fields of this page, which exist by now because
    // they are initialized before the constructor's body.
    TEditeurListe* editeur = CreerEditeur();
    Disposer({CreerNote("Serveurs_LabelInfos", Msg::InfoServeursAudience), Etirer(editeur),
              CoteACote({CreerGroupeAnalyse(), CreerGroupeAlertes(alertes)})});

    connect(m_type, &QComboBox::currentIndexChanged, this, &TPageServeursSuivis::SuivreType);
    // Choosing Shoutcast 2 again tidies a stream number typed since.
    connect(m_type, &QComboBox::activated, this, &TPageServeursSuivis::SuivreType);
    // The address field connected its own handler when it was built. Qt calls slots in the order
    // of connection, so SuivreAdresse runs after it and has the last word on the button.
    connect(m_adresse, &TChampSaisie::Change, this, &TPageServeursSuivis::SuivreAdresse);
    connect(&surveillance, &TServiceSurveillance::EtatChange, editeur, &TEditeurListe::ActualiserLignes);
    connect(&surveillance, &TServiceSurveillance::ReponseAMontrer, this,
            [this](const QString& reponse) { AfficherCode(this, reponse); });
    // SuivreType sets a translated title, so it must run again after a change of language. It can
    // also rewrite the stream number, which is why it goes through SansMarquer.
    SuivreLangue(this, [this, editeur] { editeur->SansMarquer([this] { SuivreType(); }); });
    editeur->Recharger();
}

TEditeurListe* TPageServeursSuivis::CreerEditeur()
{
    // The callbacks below keep this reference after the function has returned, so the service must
    // go on using the same list object for as long as the editor lives.
    const TServeurs& serveurs = m_surveillance.ListeServeurs();
    TActionsListe actions{
        .Lignes =
            [&serveurs] {
                QStringList noms;
                std::ranges::transform(serveurs, std::back_inserter(noms), NomServeur);
                return noms;
            },
        .Afficher = [this](int index) { Afficher(index); },
        .Valider = [this](int index) { return Valider(index); },
        .Ajouter = [this] { m_surveillance.AjouterServeur(); },
        .Supprimer = [this](int index) { m_surveillance.SupprimerServeur(index); },
        .Decorer = [&serveurs](int index, QListWidgetItem& ligne) { Decorer(serveurs[index], ligne); },
        .Cle = [&serveurs](int index) { return serveurs[index].IPPort; },
        .Question = Msg::QuestionEnregistrerServeur,
        .QuestionSuppression = Msg::QuestionSupprimerServeur,
        .Maximum = TServiceSurveillance::MaximumServeurs};
    return new TEditeurListe("Serveurs_",
                             {EnFormulaire({{Msg::LibelleNom, EnLigne({Etirer(m_pseudo), m_actif})},
                                            {Msg::IpPort, EnLigne({Etirer(m_adresse), m_type})},
                                            {m_titreMontage, m_montage},
                                            {Msg::LoginServeur, m_login},
                                            {Msg::MotDePasseServeur, m_passe}})},
                             std::move(actions));
}

TSourceCle TPageServeursSuivis::Cle() const
{
    // The key is read at each call, not when the button is built, so a key changed in the settings
    // is used at the next click.
    return [this] { return m_surveillance.Station().Radio.CleScripts.Valeur(); };
}

QWidget* TPageServeursSuivis::CreerGroupeAnalyse()
{
    TReglagesSurveillance& reglages = m_surveillance.Reglages;
    auto* ordinateur = CreerRadio("Serveurs_Ordinateur", Msg::ParOrdinateur);
    auto* script = CreerRadio("Serveurs_Serveur", Msg::ScriptPhp);
    // One boolean setting stands behind both radio buttons: polling by the script or by the
    // computer.
    Lier(script, ordinateur, reglages.ParScript);
    auto* adresse =
        (new TChampAdresse("Serveurs_URLEnvoi"))->AvecScript("Serveurs_EnvoiPHP", u"phpanalyse.php"_s, Cle());
    auto* avis = CreerNote("Serveurs_LabelPanel", Msg::InfoBandePassante);
    // Holding Ctrl during the click passes true to Interroger; a plain click passes false.
    auto* forcer = CreerBouton("Serveurs_ForcerMAJ", Msg::ForcerMaj, "refresh", [this] {
        m_surveillance.Interroger(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    });
    QWidget* groupe =
        CreerGroupe("Serveurs_Envoi", Msg::AnalyseAudience,
                    {ordinateur, EnRetrait(avis), EnLigne({script, Etirer(Lier(adresse, reglages.AdresseScript))}),
                     EnLigne({Msg::IntervalleMinutes, Lier(CreerCompteur("Serveurs_Intervalle"), reglages.Minutes),
                              Ressort, forcer})});

    // Runs once below for the first display, then at each EtatChange. The note about bandwidth
    // shows only while the computer does the polling.
    const auto actualiser = [this, avis, forcer] {
        avis->setVisible(!m_surveillance.Reglages.ParScript.Valeur());
        forcer->setEnabled(m_surveillance.InterrogationServeursPossible());
    };
    connect(&m_surveillance, &TServiceSurveillance::EtatChange, this, actualiser);
    actualiser();
    return groupe;
}

QWidget* TPageServeursSuivis::CreerGroupeAlertes(const TServiceAlertes& alertes)
{
    TReglagesSurveillance& reglages = m_surveillance.Reglages;
    QWidget* groupe =
        CreerGroupe("GroupeAlertes", Msg::AlertesAutomatisees,
                    {EnLigne({Msg::IncidentsAvantAlerte,
                              Lier(CreerCompteur("Serveurs_AlertesPannes"), reglages.IncidentsAvantAlerte)}),
                     CreerOptionsAlertes(u"Serveurs_Alertes"_s, reglages.AlerteParFenetre, reglages.AlerteParScript,
                                         reglages.AdresseAlerte, u"php_alerte_serveurs.php"_s, Cle())});
    SuivreAlertes(alertes, GenreAlerte::Serveurs, groupe);
    return groupe;
}

void TPageServeursSuivis::Afficher(int index)
{
    // A negative index means that no server is selected: the form then shows blank texts and an
    // unticked box. Any other index must exist in the list.
    const TServeur serveur =
        index < 0 ? TServeur{.Login = {}, .Montage = {}, .Actif = false} : m_surveillance.ListeServeurs().at(index);
    m_pseudo->setText(serveur.Pseudo);
    m_adresse->Definir(serveur.IPPort);
    // The items of the list must stay in the order of TypeServeurSuivi, because the index is cast
    // to the type here, in Valider and in SuivreType. If the index changes, SuivreType runs at
    // once, while m_montage still holds the text of the server shown before.
    m_type->setCurrentIndex(static_cast<int>(serveur.Typ));
    m_montage->setText(serveur.Montage);
    m_login->setText(serveur.Login);
    m_passe->setText(serveur.Passe);
    m_actif->setChecked(serveur.Actif);
    // Needed although the type's signal may already have called it: the signal is silent when two
    // servers have the same type, and it came before the new mount text was set.
    SuivreType();
}

bool TPageServeursSuivis::Valider(int index)
{
    // A refused address stops here, before the service is touched, and false tells the editor that
    // nothing was saved.
    if (!ExigerSaisie(m_adresse->Valeur())) return false;
    m_surveillance.ModifierServeur(index, {.Pseudo = m_pseudo->text(),
                                           .IPPort = m_adresse->Valeur(),
                                           .Login = m_login->text(),
                                           .Passe = m_passe->text(),
                                           .Montage = m_montage->text(),
                                           .Actif = m_actif->isChecked(),
                                           .Typ = static_cast<TypeServeurSuivi>(m_type->currentIndex())});
    return true;
}

// Shoutcast leaves only the password open, Steamcast only the mount, while Icecast and Shoutcast 2
// use mount, login and password. A disabled field keeps its text, and Valider still saves it.
void TPageServeursSuivis::SuivreType()
{
    using enum TypeServeurSuivi;
    const auto type = static_cast<TypeServeurSuivi>(m_type->currentIndex());
    m_montage->setEnabled(type != Shoutcast);
    m_login->setEnabled(type == Icecast || type == Shoutcast2);
    m_passe->setEnabled(type != Steamcast);
    m_titreMontage->setEnabled(type != Shoutcast);
    m_titreMontage->setText(Texte(type == Shoutcast2 ? Msg::Identifiant : Msg::Montage));
    // Shoutcast 2 identifies a stream by a number, so the text is replaced by the integer read
    // from it.
    if (type == Shoutcast2) m_montage->setText(QString::number(LireEntier(m_montage->text(), 0)));
}

void TPageServeursSuivis::SuivreAdresse()
{
    const QString adresse = Rogner(m_adresse->Valeur());
    // The address is expected bare, as in "host:8000". With a scheme, its "//" turns the text to
    // the error colour and disables the button, and so does a space inside or an empty field.
    const bool simple = !adresse.isEmpty() && !adresse.contains(u"//") && !adresse.contains(u' ');
    // Finds the button that opens the address. It is the one button this field has; adding
    // another, as AvecScript does, would make this search ambiguous.
    m_adresse->findChild<TSocleBouton*>()->setEnabled(simple);
    Colorer(m_adresse->Saisie(), simple ? TTon::Normal : TTon::Erreur);
}
