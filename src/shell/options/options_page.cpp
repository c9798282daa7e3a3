/*
 * Builds the settings page: the station's identity on top, the program's behaviour below. Most
 * fields are tied to their setting by Lier, so the page has no save step of its own. The script
 * key, the banner and the language need more: a warning when a key is replaced, a check that the
 * file is a picture, and a signal that leaves the change of language to the page's user.
 */
#include "shell/options/options_page.h"

#include "components/page.h"
#include "shell/options/options.h"
#include "shell/options/shortcuts.h"
#include "shell/startup/installation.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int LongueurIdentite = 50;
constexpr QSize TailleBanniere{468, 60};

QLineEdit* CreerIdentite(QAnyStringView nom, TReglageTexte& reglage)
{
    return Lier(CreerSaisie(nom, LongueurIdentite), reglage);
}

// The image is null both without a path and when the file cannot be read as a picture; callers
// test isNull for the two cases together.
QImage ChargerBanniere(const QString& fichier)
{
    return fichier.isEmpty() ? QImage() : QImage(fichier);
}

/// A click on the line that explains a check box ticks it, as a click on its own caption does.
class TNoteDeCase : public QObject
{
public:
    // The note is the parent, so the filter is deleted with it. The check box is only pointed to,
    // and has to live as long as the note can be clicked.
    TNoteDeCase(QLabel* note, QCheckBox* caseACocher) : QObject(note), m_case(caseACocher)
    {
        note->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // Acts on the release of the left button, and leaves a disabled box alone. The event is
        // then passed on, not swallowed, so the label still handles it.
        if (evenement->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton && m_case->isEnabled())
            m_case->click();
        return QObject::eventFilter(objet, evenement);
    }

private:
    QCheckBox* m_case;
};

QLabel* CreerNoteDe(QCheckBox* caseACocher, QAnyStringView nom, Msg texte)
{
    QLabel* note = CreerNote(nom, texte);
    new TNoteDeCase(note, caseACocher);
    return note;
}

} // namespace

TPageOptions::TPageOptions(TServiceOptions& options, TRaccourcis& raccourcis, const TInstallation& installation)
    : TFondPage(u"PageOptions"), m_radio(options.Station().Radio)
{
    auto* site = (new TChampAdresse(u"Options_URLRadio"))->SiteWeb();
    site->Saisie()->setMaxLength(LongueurIdentite);
    auto* radio = CreerGroupe(u"GroupeRadio", Msg::Radio,
                              {EnFormulaire({
                                  {Msg::NomDeLaRadio, CreerIdentite(u"Options_NomRadio", m_radio.Nom)},
                                  {Msg::LibelleSiteWeb, Lier(site, m_radio.URL)},
                                  {Msg::Mail, CreerIdentite(u"Options_MailRadio", m_radio.Mail)},
                                  {Msg::Telephone, CreerIdentite(u"Options_TelephoneRadio", m_radio.Telephone)},
                                  {Msg::Responsable, CreerIdentite(u"Options_ResponsableRadio", m_radio.Responsable)},
                                  {Msg::CleScriptsPhp, CreerCleScripts()},
                                  {Msg::Banniere, EnLigne({CreerBanniere()})},
                              })});

    auto* couleur = Lier(new TBoutonCouleur(u"Option6_Couleur", Msg::Couleur), options.Fenetre.Couleur);
    couleur->Proposer({CouleurFenetreDefaut, QColor(240, 240, 240)});
    // Created ahead of the group because the explanatory note below needs the box that it ticks.
    QCheckBox* shift = Lier(CreerCase(u"Options_Option3", Msg::ShiftPourQuitter), options.Fenetre.ShiftPourQuitter);
    auto* configuration =
        CreerGroupe(u"GroupeConfiguration", Msg::Configuration,
                    {
                        Lier(CreerCase(u"Options_Option1", Msg::LancerAvecWindows), raccourcis.AuDemarrage),
                        Lier(CreerCase(u"Options_Option2", Msg::IconeSurBureau), raccourcis.SurLeBureau),
                        shift,
                        EnRetrait(CreerNoteDe(shift, u"Options_Option3Label2", Msg::InfoShiftPourQuitter)),
                        EnLigne({Msg::Langue, CreerLangues(installation), couleur}),
                    });

    Disposer({Ressort, EnLigne({Ressort, Etirer(EnColonne({radio, configuration}), 3), Ressort}), Ressort});
}

QWidget* TPageOptions::CreerCleScripts()
{
    QLineEdit* cle = Lier(CreerSaisieSecrete(u"Options_CleScripts", LongueurIdentite), m_radio.CleScripts);
    // The key as it stands when the page is built, against which the first edit is compared.
    m_cleEnPlace = m_radio.CleScripts.ValeurRognee();
    // Queued, so that the check runs after the handlers connected directly to the same signal, and
    // the dialog does not open in the middle of the focus change that may have raised it.
    connect(
        cle, &QLineEdit::editingFinished, this,
        [this] {
            // The new key is remembered before any dialog opens. QLineEdit can signal the end of
            // one edit twice, on Enter and on losing the focus; the second time both values are
            // equal and nothing is shown.
            const QString ancienne = std::exchange(m_cleEnPlace, m_radio.CleScripts.ValeurRognee());
            // Entering a first key is silent; going from "abc" to "abd", or from "abc" to nothing,
            // warns.
            if (!ancienne.isEmpty() && ancienne != m_cleEnPlace)
                AfficherDialogue(Texte(Msg::CleScriptsModifiee), TGenreDialogue::Avertissement);
        },
        Qt::QueuedConnection);
    return cle;
}

QWidget* TPageOptions::CreerBanniere()
{
    // Cancelling the dialog is the way to remove the banner.
    auto* banniere = CreerBouton(u"Options_BanniereRadio", {}, {}, [this] {
        const TDemandeFichier demande{Msg::DialogueChoisirBanniere, {FiltreImages()}};
        const QString fichier = ChoisirFichier(this, demande, m_radio.CheminBanniere.Valeur());
        // A file that does not load as a picture ends like a cancelled dialog: the path is
        // emptied.
        m_radio.CheminBanniere.Definir(ChargerBanniere(fichier).isNull() ? QString() : fichier);
    });
    banniere->setIconSize(TailleBanniere);
    // Leaves a margin around the icon: 468 + 16 by 60 + 12 makes a button of 484 by 72.
    banniere->setFixedSize(TailleBanniere + QSize(16, 12));

    // A banner that is gone, or no longer a picture, is forgotten: the reports would print nothing in its place.
    SuivreReglages(this, {&m_radio.CheminBanniere}, [this, banniere] {
        const QImage image = ChargerBanniere(m_radio.CheminBanniere.Valeur());
        // An empty path gives a null image too, but has to go on to the lines below, which clear
        // the icon and show the text. Without the second test it would be set to empty again and
        // never reach them.
        if (image.isNull() && !m_radio.CheminBanniere.Valeur().isEmpty()) return m_radio.CheminBanniere.Definir({});
        banniere->setIcon(QPixmap::fromImage(image));
        banniere->setText(image.isNull() ? Texte(Msg::Vide) : QString());
    });
    return banniere;
}

QWidget* TPageOptions::CreerLangues(const TInstallation& installation)
{
    QComboBox* langues = CreerListe(u"ListeLangues");
    langues->addItems(installation.Langues());
    // The match covers the whole name and ignores case. A language that is not in the list gives
    // -1, which leaves nothing selected.
    langues->setCurrentIndex(langues->findText(installation.Langue(), Qt::MatchFixedString));
    // Connected last: filling the list and selecting the current language also change the text,
    // and would otherwise emit LangueChoisie as if the user had chosen.
    connect(langues, &QComboBox::currentTextChanged, this, &TPageOptions::LangueChoisie);
    return langues;
}
