/*
 * Builds entry fields with buttons beside them: addresses, folders, files, and a button that picks
 * a colour. TChampSaisie wraps the line edit and relays its changes as Change, and the derived
 * fields add buttons that act on the current text. For paths, TChampChemin holds the common course
 * of browsing, opening and menu, and calls Choisir, Dossier and Ouvrir of the derived class for
 * the parts that differ between a folder and a file.
 */
#include "components/controls/fields.h"

#include "components/dialogs/code_viewer.h"
#include "components/dialogs/opening.h"
#include "components/forms/layouts.h"
#include "components/look/look.h"
#include "components/look/painting.h"
#include "core/text/url.h"

#include <QColorDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize TailleEchantillon{30, 16};

QIcon Echantillon(const QColor& couleur)
{
    // Drawn at twice the size, 60 by 32 pixels, and marked as such, so the sample stays sharp on
    // dense screens while coordinates remain 30 by 16.
    constexpr int finesse = 2;
    QPixmap image(TailleEchantillon * finesse);
    image.setDevicePixelRatio(finesse);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    PeindreBoite(&peintre, QRect({}, TailleEchantillon), couleur, MelangerCouleurs(couleur, Qt::black, 30), 3);
    // The painter must let go of the pixmap before it is turned into the returned icon.
    peintre.end();
    return image;
}

/// Opening needs something to open. Whether it exists is asked at the click: a share may take long to answer.
void ActiverSiRempli(QAbstractButton* bouton, TChampSaisie* champ)
{
    // A new field is empty, and no Change has come yet to disable the button.
    bouton->setEnabled(false);
    QObject::connect(champ, &TChampSaisie::Change, bouton,
                     [=] { bouton->setEnabled(!champ->Valeur().trimmed().isEmpty()); });
}

} // namespace

TChampSaisie::TChampSaisie(QAnyStringView nom) : m_saisie(CreerSaisie(nom))
{
    setObjectName(nom.toString() + u"Champ"_s);
    setSizePolicy(m_saisie->sizePolicy());
    // Focus given to the whole field goes to its line edit, so callers need not know about the
    // inner control.
    setFocusProxy(m_saisie);
    setLayout(EnLigne({m_saisie}));
    layout()->setSpacing(4);
    connect(m_saisie, &QLineEdit::textChanged, this, &TChampSaisie::Change);
}

void TChampSaisie::Definir(const QString& valeur)
{
    m_saisie->setText(valeur);
    // Shows the start of a long value; setText leaves the cursor at the end.
    m_saisie->setCursorPosition(0);
}

TSocleBouton* TChampSaisie::AjouterBouton(TSocleBouton* bouton)
{
    layout()->addWidget(bouton);
    return bouton;
}

TChampAdresse::TChampAdresse(QAnyStringView nom)
    : TChampSaisie(nom), m_ouvrir(AjouterBouton(CreerBoutonIcone(nom.toString() + u"Test"_s, "open_link",
                                                                 Msg::MenuOuvrir, [this] { Ouvrir(); })))
{
    ActiverSiRempli(m_ouvrir, this);
}

TChampAdresse* TChampAdresse::SiteWeb()
{
    // Removes the rule set by the constructor, under which any text enables the button. Left in
    // place, both handlers would run at each change.
    disconnect(this, &TChampSaisie::Change, m_ouvrir, nullptr);
    const auto actualiser = [this] {
        const QString adresse = Valeur().trimmed();
        // Behind "http://", a mailto address would pass for a login at a web host.
        const bool avecSchema = adresse.contains(u"://"_s) || adresse.startsWith(u"mailto:"_s, Qt::CaseInsensitive);
        m_ouvrir->setEnabled(URLWebValide(avecSchema ? adresse : u"http://"_s + adresse));
    };
    connect(this, &TChampSaisie::Change, m_ouvrir, actualiser);
    // The field may already hold a value, and no signal will come for it.
    actualiser();
    return this;
}

TChampAdresse* TChampAdresse::AvecScript(QAnyStringView nomBouton, const QString& script, TSourceCle cle)
{
    // The key and the address are read at the click, so the script shown matches what the field
    // holds then.
    AjouterBouton(CreerBouton(nomBouton, u"PHP..."_s, "script",
                              [this, script, cle = std::move(cle)] { AfficherScript(this, script, cle(), Valeur()); }));
    return this;
}

TChampAdresse* TChampAdresse::AvecDocument(const QString& document)
{
    m_document = document;
    return this;
}

void TChampAdresse::Ouvrir() const
{
    QString adresse = Valeur().trimmed();
    // With a document set, "host/dir" and "host/dir/" both open "host/dir/" followed by the
    // document. Without one, the address is opened as typed.
    if (!m_document.isEmpty() && !adresse.endsWith(u'/')) adresse += u'/';
    OuvrirAdresse(adresse + m_document);
}

TChampChemin::TChampChemin(QAnyStringView nom, QAnyStringView icone) : TChampSaisie(nom)
{
    AjouterBouton(CreerBouton(nom.toString() + u'2', u"..."_s, {}, [this] { Parcourir(); }))->setFixedWidth(32);
    ActiverSiRempli(
        AjouterBouton(CreerBoutonIcone(nom.toString() + u"Test"_s, icone, Msg::MenuOuvrir, [this] { Ouvrir(); })),
        this);
    PartagerMenu(Saisie());
}

// Another line edit can be given the same menu: its editing commands act on that edit, while the
// folder command and the added actions stay those of this field.
void TChampChemin::PartagerMenu(QLineEdit* saisie)
{
    saisie->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(saisie, &QWidget::customContextMenuRequested, this,
            [this, saisie](const QPoint& position) { AfficherMenu(saisie, position); });
}

void TChampChemin::AjouterAuMenu(QAction* action)
{
    m_actions << action;
}

void TChampChemin::Parcourir()
{
    const QString chemin = Choisir();
    // An empty answer means nothing to change, and no signal is sent.
    if (chemin.isEmpty()) return;
    Definir(chemin);
    // Sent after the new value is in place, so a receiver can read it. Typing sends Change but not
    // this signal.
    emit Choisi();
}

void TChampChemin::AfficherMenu(QLineEdit* saisie, const QPoint& position)
{
    // Comes before the menu is built, so that receivers can first update the actions they added.
    emit MenuDemande();
    QMenu* menu = saisie->createStandardContextMenu();
    // The caller owns the menu that Qt creates here, and popup returns at once, so the menu must
    // delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    AjouterAction(menu, "OuvrirRepertoire", Msg::OuvrirDossier, "open_folder", [this] {
        OuvrirDossier(Dossier());
    })->setEnabled(QFileInfo(Dossier()).isDir());
    // Adding the actions does not give them to the menu, so they survive it and serve the next
    // one.
    menu->addActions(m_actions);
    menu->popup(saisie->mapToGlobal(position));
}

TChampDossier::TChampDossier(QAnyStringView nom) : TChampChemin(nom, "open_folder") {}

QString TChampDossier::Choisir()
{
    const QString dossier = SelectDirectory(this, Dossier());
    // Choosing the same folder again counts as no choice, so Parcourir does not send Choisi.
    return dossier == Dossier() ? QString() : dossier;
}

QString TChampDossier::Dossier() const
{
    return Valeur().trimmed();
}

void TChampDossier::Ouvrir() const
{
    OuvrirDossier(Dossier());
}

TChampFichier::TChampFichier(QAnyStringView nom, TDemandeFichier demande, TUsage usage)
    : TChampChemin(nom, "open_file"), m_demande(std::move(demande)), m_usage(usage)
{
}

QString TChampFichier::Choisir()
{
    // The use decides the dialog: choosing a file to read or naming one to save. Both start from
    // the present value.
    if (m_usage == TUsage::Lire) return ChoisirFichier(this, m_demande, Valeur().trimmed());
    return ChoisirFichierAEnregistrer(this, m_demande, Valeur().trimmed());
}

QString TChampFichier::Dossier() const
{
    // Works on the text alone, so the file need not exist: "music/a.mp3" gives "music".
    return Valeur().trimmed().isEmpty() ? QString() : QFileInfo(Valeur().trimmed()).path();
}

void TChampFichier::Ouvrir() const
{
    OuvrirFichier(Valeur().trimmed());
}

TBoutonCouleur::TBoutonCouleur(QAnyStringView nom, const TLibelle& libelle) : TSocleBouton(nom, libelle)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setIconSize(TailleEchantillon);
    DefinirCouleur(Qt::black);
    connect(this, &QPushButton::clicked, this, &TBoutonCouleur::Choisir);
}

void TBoutonCouleur::DefinirCouleur(const QColor& couleur)
{
    // Setting the same colour again sends no Change, so a receiver that sets the colour back does
    // not start a loop.
    if (couleur == m_couleur) return;
    m_couleur = couleur;
    setIcon(Echantillon(couleur));
    emit Change();
}

void TBoutonCouleur::Choisir()
{
    // The present colour is added to a copy, so the list of proposed colours does not grow with
    // each opening.
    QList<QColor> proposees = m_proposees;
    if (!proposees.contains(m_couleur)) proposees << m_couleur;
    for (int i = 0; i < proposees.size(); ++i)
        QColorDialog::setCustomColor(i, proposees[i]);

    // On the heap because exec runs an event loop: should the button be destroyed meanwhile, the
    // dialog goes with it as its child, which a local variable could not bear.
    auto* dialogue = new QColorDialog(m_couleur, this);
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    // Sent when the dialog is accepted; cancelling leaves the colour as it was.
    connect(dialogue, &QColorDialog::colorSelected, this, &TBoutonCouleur::DefinirCouleur);
    dialogue->exec();
}

// The counterpart of TChampAdresse::AvecScript for a button without an address field: the script
// is shown with the key read at the click, and no address is passed.
TSocleBouton* CreerBoutonScript(QAnyStringView nom, const QString& script, TSourceCle cle)
{
    TSocleBouton* bouton = CreerBouton(nom, u"PHP..."_s, "script");
    QObject::connect(bouton, &QPushButton::clicked, bouton,
                     [bouton, script, cle = std::move(cle)] { AfficherScript(bouton, script, cle()); });
    return bouton;
}
