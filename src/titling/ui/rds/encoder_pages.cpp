/*
 * Builds the settings pages of one encoder and gathers them in a tab widget. Most fields are tied
 * to a setting with Lier, so edits go straight into diffuseur.Reglages without a save button.
 * Changes that must act at once also call the encoder, for instance Titrer or AppliquerLiaison
 * when an edit is finished. In return, the encoder's EtatChange, ReponseEssai and LigneJournal
 * signals drive the lights, the test reply and the log. Handlers keep references to the encoder
 * and its settings, so both must outlive the pages.
 */
#include "titling/ui/rds/encoder_pages.h"

#include "components/page.h"
#include "core/files/files.h"
#include "titling/rds/encoder.h"
#include "titling/ui/rds/light.h"

#include <QApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Lines kept in the log of an encoder. With 500 present, the next one pushes out the oldest.
constexpr int LignesJournal = 500;

/// A list whose items are the lines of one text.
QComboBox* CreerChoix(QAnyStringView nom, Msg lignes, TReglageEntier& reglage)
{
    QComboBox* liste = CreerListe(nom);
    // The setting holds the rank of the chosen line, so each translation must list the same
    // choices in the same order, or a saved rank would change its meaning with the language.
    SuivreLangue(liste, [liste, lignes] { RemplirListe(liste, Texte(lignes).split(u'\n')); });
    return Lier(liste, reglage);
}

/// A list that stores its item's text, not its rank. The stored value is added when the list lacks it.
QComboBox* CreerValeurs(QAnyStringView nom, QStringList valeurs, const QString& valeur,
                        std::function<void(const QString&)> choisir)
{
    // A saved serial port may be unplugged today. Without this line, setCurrentText on a list that
    // is not editable would find no match, and the first item would show although the setting says
    // otherwise.
    if (!valeurs.contains(valeur)) valeurs << valeur;
    QComboBox* liste = CreerListe(nom);
    liste->addItems(valeurs);
    liste->setCurrentText(valeur);
    // Connected after the initial selection, so that building the list does not write to the
    // setting.
    QObject::connect(liste, &QComboBox::currentTextChanged, liste, std::move(choisir));
    return liste;
}

// Numbers are matched as text and turned back with toInt when chosen. With "5 6 7 8" and a stored
// 7, item "7" is selected, while a stored 9 would be appended after "8" and selected.
QComboBox* CreerNombres(QAnyStringView nom, const QString& valeurs, TReglageEntier& reglage)
{
    return CreerValeurs(nom, valeurs.split(u' '), QString::number(reglage.Valeur()),
                        [&reglage](const QString& texte) { reglage.Definir(texte.toInt()); });
}

QSpinBox* CreerMillisecondes(QAnyStringView nom, Msg bulle, TReglageEntier& reglage)
{
    QSpinBox* compteur = AvecBulle(Lier(CreerCompteur(nom), reglage), bulle);
    // The step affects the arrows: from 100 one click gives 150. A value such as 120 can still be
    // typed.
    compteur->setSingleStep(50);
    compteur->setSuffix(u" ms"_s);
    return compteur;
}

// Object names derive from the memo's own, so "MemoOuverture" gives "MemoOuvertureGroupe" and
// "MemoOuvertureInfo". The memo therefore needs a name that is unique among the pages.
QWidget* CreerCommandes(Msg titre, Msg explication, QPlainTextEdit* memo)
{
    return CreerGroupe(memo->objectName() + u"Groupe"_s, titre,
                       {memo, CreerNote(memo->objectName() + u"Info"_s, explication)});
}

// The list has the title in progress at rank 0 and the chosen text file at rank 1. The Source
// setting stores that rank, so this order must not change.
QLayout* CreerSource(TReglagesDiffuseur& reglages)
{
    QComboBox* sources = CreerListe(u"ComboSource");
    // Keeps a long file path from widening the whole page.
    sources->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SuivreReglages(sources, {&reglages.Fichier}, [sources, &reglages] {
        QStringList lignes{Texte(Msg::RdsSourceTitreEnCours), reglages.Fichier.Valeur()};
        // Without a chosen file the second line is empty and is dropped, which leaves the title in
        // progress alone.
        lignes.removeAll(QString());
        RemplirListe(sources, lignes);
        // The colour belongs to the item, not to the list, so it is set again after each fill.
        sources->setItemData(0, QColor(Qt::yellow), Qt::BackgroundRole);
    });
    auto* choisir = CreerBouton(u"BoutonSource", u"..."_s, {}, [sources, &reglages] {
        const QString fichier =
            ChoisirFichier(sources, {{}, {{Msg::RdsFichiersTexte, u"*.txt"_s}}}, reglages.Fichier.Valeur());
        // A cancelled dialog leaves both the file and the source as they were.
        if (fichier.isEmpty()) return;
        // The file is set first because its change refills the list. Rank 1 must exist before
        // Source selects it.
        reglages.Fichier.Definir(fichier);
        reglages.Source.Definir(1);
    });
    choisir->setFixedWidth(32);
    return EnLigne({Etirer(Lier(sources, reglages.Source)), choisir});
}

QLayout* PageTitrage(TDiffuseurRDS& diffuseur)
{
    TReglagesDiffuseur& reglages = diffuseur.Reglages;
    QLineEdit* prefixe = Lier(CreerSaisie(u"EditPrefixe"), reglages.Prefixe);
    // Waits for the end of the edit, so a title is not sent at each keystroke.
    QObject::connect(prefixe, &QLineEdit::editingFinished, &diffuseur, &TDiffuseurRDS::Titrer);
    QPlainTextEdit* commandes = Lier(CreerMemo(u"MemoCommandesTitrage"), reglages.CommandeTitrage);
    // QPlainTextEdit has no editingFinished signal, so the application's focus changes stand in
    // for it. The handler acts when the memo is the widget losing the focus and is still visible,
    // which leaves out a focus lost because the page was hidden. Using the memo as context ends
    // the connection with it.
    QObject::connect(qApp, &QApplication::focusChanged, commandes, [commandes, &diffuseur](const QWidget* quitte) {
        if (quitte == commandes && commandes->isVisible()) diffuseur.Titrer();
    });

    return CoteACote({
        CreerGroupe(u"GroupeTitre", {},
                    {
                        EnFormulaire({{Msg::RdsSource, CreerSource(reglages)}, {Msg::RdsPrefixe, prefixe}}),
                        Lier(CreerCase(u"CheckMajuscules", Msg::RdsMajuscules), reglages.Majuscules),
                        Lier(CreerCase(u"CheckSansAccents", Msg::RdsSansAccents), reglages.SansAccents),
                        Lier(CreerCase(u"CheckTronquer", Msg::RdsTronquer), reglages.Tronquer),
                        Lier(CreerCase(u"CheckNettoyer", Msg::RdsNettoyer), reglages.Nettoyer),
                    }),
        CreerCommandes(Msg::RdsCommandesTitrage, Msg::RdsInfoCommandesTitrage, commandes),
    });
}

QWidget* CreerLiaison(TDiffuseurRDS& diffuseur)
{
    TReglagesDiffuseur& reglages = diffuseur.Reglages;
    QLineEdit* hote = Lier(CreerSaisie(u"EditHote"), reglages.Hote);
    QSpinBox* portTcp = Lier(CreerCompteur(u"EditPortTcp"), reglages.PortTcp);
    // Qt shows this text in place of the minimum value, so a port at its minimum looks blank. It
    // has to be a space, since an empty text turns the feature off.
    portTcp->setSpecialValueText(u" "_s);
    // The address and port are applied once an edit is finished, so the encoder is not sent to a
    // half-typed host.
    QObject::connect(hote, &QLineEdit::editingFinished, &diffuseur, &TDiffuseurRDS::AppliquerLiaison);
    QObject::connect(portTcp, &QSpinBox::editingFinished, &diffuseur, &TDiffuseurRDS::AppliquerLiaison);

    QFormLayout* champs = EnFormulaire({
        {Msg::RdsLiaison, CreerChoix(u"ComboLiaison", Msg::RdsChoixLiaison, reglages.Liaison)},
        {Msg::RdsAdresse, hote},
        {Msg::RdsPortTcp, portTcp},
        {Msg::RdsPort, CreerValeurs(u"ComboPort", ListerPortsSerie(), reglages.Port.Valeur(),
                                    [&reglages](const QString& port) { reglages.Port.Definir(port); })},
        {Msg::RdsVitesse,
         CreerNombres(u"ComboVitesse",
                      u"110 300 600 1200 2400 4800 9600 14400 19200 38400 56000 57600 115200 128000 256000"_s,
                      reglages.Vitesse)},
        {Msg::RdsBitsDonnees, CreerNombres(u"ComboBits", u"5 6 7 8"_s, reglages.Bits)},
        {Msg::RdsParite, CreerChoix(u"ComboParite", Msg::RdsChoixParite, reglages.Parite)},
        {Msg::RdsBitsArret, Lier(CreerListe(u"ComboBitsArret", {u"1"_s, u"1,5"_s, u"2"_s}), reglages.BitsArret)},
        {Msg::RdsFlux, CreerChoix(u"ComboFlux", Msg::RdsChoixFlux, reglages.Flux)},
    });
    // Row 0, the kind of link, stays visible. On a network link, rows 1 and 2 show and the serial
    // rows from 3 on are hidden; on a serial link it is the reverse. For row 2 the test gives true
    // == Reseau, for row 3 false == Reseau. A row added before the serial port must raise
    // PremiereLigneSerie.
    const auto disposer = [champs, &reglages] {
        constexpr int PremiereLigneSerie = 3;
        for (int ligne = 1; ligne < champs->rowCount(); ++ligne)
            champs->setRowVisible(ligne, (ligne < PremiereLigneSerie) == reglages.ReglagesLiaison().Reseau);
    };
    // The rows need their parent first, or showing one would open a window.
    QWidget* panneau = CreerGroupe(u"PanelLiaison", {}, {champs});
    // The lists are found through the panel, so this has to come after CreerGroupe has made them
    // its children. They then fill the width of their column.
    for (QComboBox* liste : panneau->findChildren<QComboBox*>())
        liste->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SuivreReglages(panneau, {&reglages.Liaison}, disposer);
    return panneau;
}

// A small question and answer loop: the button passes the request to Essayer, and the reply comes
// back later through ReponseEssai. One function keeps the fields in step with the connection, the
// SansReponse setting and the typed text.
QWidget* CreerEssai(TDiffuseurRDS& diffuseur)
{
    QLineEdit* requete = CreerSaisie(u"EditRequete");
    QLineEdit* reponse = CreerAfficheur(u"EditReponse");
    auto* envoyer = CreerBoutonIcone(u"BoutonRequete", u"send", Msg::RdsEnvoyer,
                                     [requete, &diffuseur] { diffuseur.Essayer(requete->text()); });

    const auto actualiser = [=, &diffuseur] {
        const bool avecReponse = !diffuseur.Reglages.SansReponse.Valeur();
        // Sending needs an encoder that answers, a live connection and a request. Spaces alone do
        // not count as a request.
        envoyer->setEnabled(avecReponse && diffuseur.Etat().Connecte && !requete->text().trimmed().isEmpty());
        reponse->setEnabled(avecReponse);
        if (!avecReponse) reponse->clear();
    };
    SuivreReglages(envoyer, {&diffuseur.Reglages.SansReponse}, actualiser);
    QObject::connect(&diffuseur, &TDiffuseurRDS::EtatChange, envoyer, actualiser);
    QObject::connect(&diffuseur, &TDiffuseurRDS::ReponseEssai, reponse, &QLineEdit::setText);
    QObject::connect(requete, &QLineEdit::textChanged, envoyer, actualiser);
    // An edited request wipes the old reply, so the answer on display is not taken for that of the
    // new text.
    QObject::connect(requete, &QLineEdit::textChanged, reponse, &QLineEdit::clear);
    // Enter goes through the button rather than calling Essayer. Since click does nothing on a
    // disabled button, the conditions above hold for the keyboard too.
    QObject::connect(requete, &QLineEdit::returnPressed, envoyer, &QAbstractButton::click);

    return CreerGroupe(
        u"GroupeEssai", Msg::RdsEssai,
        {EnFormulaire({{Msg::RdsRequete, EnLigne({Etirer(requete), envoyer})}, {Msg::RdsReponse, reponse}})});
}

QLayout* PageConnexion(TDiffuseurRDS& diffuseur)
{
    TReglagesDiffuseur& reglages = diffuseur.Reglages;
    QSpinBox* delai = CreerMillisecondes(u"EditDelai", Msg::RdsAideDelaiReponse, reglages.Delai);
    // A reply timeout has no use when no reply is awaited, so the field is greyed while
    // SansReponse is set.
    SuivreReglages(delai, {&reglages.SansReponse},
                   [delai, &reglages] { delai->setEnabled(!reglages.SansReponse.Valeur()); });

    QLayout* delais = EnFormulaire({
        {Msg::RdsRetard, EnLigne({CreerMillisecondes(u"EditRetard", Msg::RdsAideRetard, reglages.Retard)})},
        {Msg::RdsDelaiReponse,
         EnLigne({delai, Lier(CreerCase(u"CheckSansReponse", Msg::RdsDesactiver), reglages.SansReponse)})},
    });
    return EnColonne({CoteACote(
        {CreerLiaison(diffuseur), EnColonne({CreerGroupe(u"GroupeDelais", {}, {delais}), CreerEssai(diffuseur)})})});
}

QLayout* PageEvenement(TDiffuseurRDS& diffuseur)
{
    TReglagesDiffuseur& reglages = diffuseur.Reglages;
    // Lit while the encoder reports an active event. The page itself does not compare titles with
    // the trigger.
    QLabel* voyant = CreerVoyant(u"VoyantEvenement", diffuseur,
                                 [&diffuseur] { return diffuseur.Etat().EvenementActif ? VoyantVert : VoyantEteint; });
    return EnColonne({
        CreerGroupe(
            u"GroupeDeclencheur", {},
            {EnLigne({voyant, Msg::RdsDeclencheur, Etirer(Lier(CreerSaisie(u"EditDeclencheur"), reglages.Declencheur)),
                      Msg::RdsSensibleCasse}),
             Lier(CreerCase(u"CheckPasTitrer", Msg::RdsPasTitrer), reglages.PasTitrer)}),
        Etirer(CoteACote({
            CreerCommandes(Msg::RdsCommandesOuverture, Msg::RdsInfoOuverture,
                           Lier(CreerMemo(u"MemoOuverture"), reglages.Ouverture)),
            CreerCommandes(Msg::RdsCommandesFermeture, Msg::RdsInfoFermeture,
                           Lier(CreerMemo(u"MemoFermeture"), reglages.Fermeture)),
        })),
    });
}

// Unlike the titling commands, these are not sent when the memo loses the focus. They wait for the
// button.
QLayout* PageCommandes(TDiffuseurRDS& diffuseur)
{
    return EnColonne({
        CreerNote(u"LabelCommandesInfo", Msg::RdsInfoCommandes),
        Lier(CreerMemo(u"MemoCommandes"), diffuseur.Reglages.Commande),
        EnLigne({Ressort, CreerBouton(u"BoutonEnvoyer", Msg::RdsEnvoyer, u"send",
                                      [&diffuseur] { diffuseur.EnvoyerCommandes(); })}),
    });
}

/// The file need not exist. Cancelling the dialog is the way to remove it.
void ChoisirAnnonce(QWidget* parent, TReglageTexte& reglage)
{
    // An empty result is stored below like any other, and this is how a cancelled dialog clears
    // the setting.
    const QString fichier = ChoisirFichierEventuel(parent, {{}, {{Msg::RdsFichiersIni, u"*.ini"_s}}}, reglage.Valeur());
    try {
        // The tests run from left to right, so the question is asked just for a name that was
        // given and does not exist yet.
        if (!fichier.isEmpty() && !QFileInfo::exists(fichier) && Confirmer(Texte(Msg::RdsQuestionCreerFichier)))
            CreerFichierAnnonce(fichier);
    } catch (const EFichier&) {
        AfficherDialogue(Texte(Msg::RdsErreurCreationFichier), TGenreDialogue::Erreur);
    }
    // Reached as well when the user declines the creation or when it fails with EFichier. The name
    // is kept then, since the file may appear later.
    reglage.Definir(fichier);
}

QLayout* PageAnnonce(TDiffuseurRDS& diffuseur)
{
    TReglagesDiffuseur& reglages = diffuseur.Reglages;
    const TEtatDiffuseur& etat = diffuseur.Etat();
    QLabel* vert =
        CreerVoyant(u"VoyantAnnonceVerte", diffuseur, [&etat] { return etat.Annonce ? VoyantVert : VoyantEteint; });
    // The red light needs a current announcement as well as the important flag. An important one
    // lights both, an ordinary one the green alone, and the flag without an announcement lights
    // neither.
    QLabel* rouge = CreerVoyant(u"VoyantAnnonceRouge", diffuseur, [&etat] {
        return etat.Annonce && etat.AnnonceImportante ? VoyantRouge : VoyantEteint;
    });
    // The path is shown in a display field and changes through the dialog, so it passes through
    // ChoisirAnnonce and its offer to create the file.
    QLineEdit* fichier = Lier(CreerAfficheur(u"EditAnnonceFichier"), reglages.AnnonceFichier);
    auto* choisir = CreerBouton(u"BoutonAnnonceFichier", u"..."_s, {},
                                [fichier, &reglages] { ChoisirAnnonce(fichier, reglages.AnnonceFichier); });
    choisir->setFixedWidth(32);

    return EnColonne({CreerGroupe(
        u"GroupeAnnonce", {},
        {
            EnFormulaire({
                {Msg::RdsFichierAnnonce, EnLigne({Etirer(fichier), choisir, AvecBulle(vert, Msg::RdsAideAnnonceEnCours),
                                                  AvecBulle(rouge, Msg::RdsAideAnnonceImportante)})},
                {Msg::RdsCommandeDepart, Lier(CreerSaisie(u"EditAnnonceDepart"), reglages.AnnonceDepart)},
                {Msg::RdsCommandeArret, Lier(CreerSaisie(u"EditAnnonceArret"), reglages.AnnonceArret)},
            }),
            CreerNote(u"LabelAnnonceInfo", Msg::RdsInfoAnnonce),
        })});
}

QLayout* PageJournal(TDiffuseurRDS& diffuseur)
{
    QPlainTextEdit* journal = CreerMemo(u"MemoJournal");
    journal->setReadOnly(true);
    journal->setFont(PoliceFixe());
    journal->setMaximumBlockCount(LignesJournal);
    // The log starts empty and receives the lines emitted from now on. Nothing earlier is fetched.
    QObject::connect(&diffuseur, &TDiffuseurRDS::LigneJournal, journal, &QPlainTextEdit::appendPlainText);
    return EnColonne({journal, EnLigne({Ressort, CreerBouton(u"BoutonViderJournal", Msg::RdsVider, u"clear",
                                                             [journal] { journal->clear(); })})});
}

} // namespace

// Builds all the pages at once, so the log already collects lines and the lights follow the
// encoder before their tabs are first opened.
QWidget* CreerPagesDiffuseur(TDiffuseurRDS& diffuseur)
{
    auto* pages = new TClasseur(u"ClasseurPages");
    pages->AjouterPage(u"PageRdsTitrage", Msg::RdsOngletTitrage, PageTitrage(diffuseur));
    pages->AjouterPage(u"PageRdsConnexion", Msg::RdsOngletConnexion, PageConnexion(diffuseur));
    pages->AjouterPage(u"PageRdsEvenement", Msg::RdsOngletEvenement, PageEvenement(diffuseur));
    pages->AjouterPage(u"PageRdsCommandes", Msg::RdsOngletCommandes, PageCommandes(diffuseur));
    pages->AjouterPage(u"PageRdsAnnonce", Msg::RdsOngletAnnonce, PageAnnonce(diffuseur));
    pages->AjouterPage(u"PageRdsJournal", Msg::RdsOngletJournal, PageJournal(diffuseur));
    return pages;
}
