/*
 * Edits the list of title sources, with one page of fields for each type of source and an empty
 * page for when nothing is selected. The list editor drives it: it calls Afficher to load an
 * entry, Valider to store one, and the service to add or delete. The chosen type picks both the
 * visible page and the TChamps record through which the fields are filled and read. Icecast
 * sources can also run an offset test, whose answer comes back later by a signal.
 */
#include "titling/ui/sources_page.h"

#include "components/controls/list_editor.h"
#include "components/forms/editing.h"
#include "core/text/text.h"
#include "core/text/url.h"
#include "titling/sources/sources.h"
#include "titling/ui/list_lines.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

// The range, in seconds, of the delay counters on the server pages. A QSpinBox clamps what it is
// given, so a stored 5 would show, and then be saved, as 10.
constexpr int DelaiMinimum = 10;
constexpr int DelaiMaximum = 300;

// The port may be left out for a remote file but is required for the other types. One test colours
// the address, lets it be opened and enables the offset test, so the three agree.
bool AdresseTestable(TypeSource type, const QString& adresse)
{
    return URLValideProtocole(Rogner(adresse), u"http"_s,
                              type == TypeSource::FichierDistant ? PortURL::Facultatif : PortURL::Exige);
}

QLineEdit* CreerMontage(const QString& nom)
{
    QLineEdit* montage = AvecBulle(CreerSaisie(nom, 255), Msg::AideMontage);
    // Typing "l" in an empty field gives "/l". setText emits textChanged again, and the first test
    // ends that second call. The cursor is put back one place further, from 1 to 2 here, because
    // setText leaves it at the end, which would disturb typing in the middle.
    QObject::connect(montage, &QLineEdit::textChanged, montage, [montage](const QString& texte) {
        if (texte.startsWith(u'/')) return;
        const int curseur = montage->cursorPosition();
        montage->setText(u'/' + texte);
        montage->setCursorPosition(curseur + 1);
    });
    return montage;
}

QLabel* CreerExplicationDelai(const QString& nom, QSpinBox* delai)
{
    QLabel* note = CreerNote(nom);
    const auto expliquer = [note, delai] {
        note->setText(RemplacerTout(u"%", QString::number(delai->value()), Texte(Msg::InfoSourceDistante)));
    };
    QObject::connect(delai, &QSpinBox::valueChanged, note, expliquer);
    SuivreLangue(note, expliquer);
    return note;
}

} // namespace

TPageSources::TPageSources(TServiceSources& sources)
    : TFondPage("PageSource"), m_sources(sources), m_nom(CreerSaisie("Source_Nom", 255)),
      m_type(CreerListe("Source_Type", {Msg::SourceFichierLocal, Msg::SourceFichierDistant, Msg::SourceShoutcast,
                                        Msg::SourceIcecast, Msg::SourceSteamcast})),
      m_defaut(CreerCase("Source_Defaut", Msg::SourceParDefaut)), m_pages(new QStackedWidget),
      m_offset(AvecBulle(CreerCompteur("Source_IceCastOffset", 1, 9'999'999), Msg::AideOffset)),
      m_tag(CreerSaisie("Source_IceCastTag", 255)),
      m_testOffset(CreerBoutonIcone("Source_IceCastOffsetTest", "test", Msg::AideOffset, [this] { TesterOffset(); }))
{
    // The pages are added in the order of the entries of m_type and of the values of TypeSource,
    // because one number serves for each: index 3 is Icecast in the list, here and in m_champs.
    // The empty page must stay last, where ChangerType looks for it.
    m_pages->setObjectName("ClasseurSelectionSource");
    m_pages->addWidget(CreerPageFichier());
    m_pages->addWidget(CreerPageServeur(TypeSource::FichierDistant, u"Source_PHP"_s, Msg::AidePrefixeHttp));
    m_pages->addWidget(CreerPageServeur(TypeSource::Shoutcast, u"Source_ShoutCast"_s, Msg::AideUrlShoutcast));
    m_pages->addWidget(CreerPageServeur(TypeSource::Icecast, u"Source_IceCast"_s, Msg::AideUrlIcecast));
    m_pages->addWidget(CreerPageServeur(TypeSource::Steamcast, u"Source_SteamCast"_s, Msg::SyntaxeAdresseServeur));
    m_pages->addWidget(CreerPanneau("PageSourceVide", {}));

    m_editeur = new TEditeurListe("Source_",
                                  {EnFormulaire({{Msg::NomDeLaSource, EnLigne({Etirer(m_nom), m_defaut})},
                                                 {Msg::TypeDeSource, EnLigne({m_type, Ressort})}}),
                                   m_pages},
                                  {
                                      .Lignes = [this] { return LignesDe(m_sources.Liste(), &TTitreSource::Nom); },
                                      .Afficher = [this](int index) { Afficher(index); },
                                      .Valider = [this](int index) { return Valider(index); },
                                      .Ajouter = [this] { m_sources.Ajouter(); },
                                      .Supprimer = [this](int index) { m_sources.Supprimer(index); },
                                      .Decorer =
                                          [this](int index, QListWidgetItem& ligne) {
                                              QFont police = font();
                                              police.setBold(m_sources.Liste()[index].Defaut);
                                              ligne.setFont(police);
                                          },
                                  });
    Disposer({m_editeur});

    // Connected once the editor exists, since ChangerType reads m_editeur. Recharger comes after
    // the connections, when the pages and fields are ready to be filled.
    connect(m_type, &QComboBox::currentIndexChanged, this, &TPageSources::ChangerType);
    connect(ChampsDe(TypeSource::FichierLocal).Lien, &TChampSaisie::Change, m_editeur, &TEditeurListe::MarquerModifie);
    connect(&sources, &TServiceSources::OffsetTeste, this, &TPageSources::AfficherOffset);
    m_editeur->Recharger();
    ActualiserTestOffset();
}

QWidget* TPageSources::CreerPageFichier()
{
    auto* fichier =
        new TChampFichier("Source_Fichier", {Msg::DialogueFichierTitrage, {{Msg::FiltreFichierTexte, u"*.txt"_s}}});
    fichier->Saisie()->setReadOnly(true);
    // Montage and Delai stay null for this type, which is why RemplirChamps and Valider test them.
    ChampsDe(TypeSource::FichierLocal).Lien = fichier;
    return CreerPanneau("Source_FichierPage", {EnFormulaire({{AvecDeuxPoints(Msg::Fichier), fichier}}),
                                               CreerNote("Source_FichierInfos", Msg::InfoSourceFichier)});
}

QWidget* TPageSources::CreerPageServeur(TypeSource type, const QString& prefixe, const TLibelle& bulle)
{
    auto* adresse = AvecBulle(new TChampAdresse(prefixe + u"URL"_s), bulle);
    adresse->Saisie()->setMaxLength(255);
    OuvrableSi(adresse, [type](const QString& saisie) { return AdresseTestable(type, saisie); });
    connect(adresse, &TChampSaisie::Change, adresse, [adresse, type] {
        Colorer(adresse->Saisie(), AdresseTestable(type, adresse->Valeur()) ? TTon::Normal : TTon::Erreur);
    });
    if (type != TypeSource::FichierDistant)
        TLibelle(Msg::SyntaxeAdresseServeur).Suivre(adresse, [adresse](const QString& syntaxe) {
            adresse->Saisie()->setPlaceholderText(syntaxe);
        });

    TChamps& champs = ChampsDe(type);
    champs.Lien = adresse;
    champs.Delai = CreerCompteur(prefixe + u"Delai"_s, DelaiMinimum, DelaiMaximum);
    QBoxLayout* ligneAdresse = EnLigne({Etirer(adresse)});
    QFormLayout* formulaire = EnFormulaire({{AvecDeuxPoints(u"URL"_s), ligneAdresse}});
    if (type == TypeSource::Steamcast) {
        adresse->AvecDocument(u"status.xml"_s);
        ligneAdresse->addWidget(CreerEtiquette({}, u"/status.xml"_s));
    }
    if (type == TypeSource::Icecast || type == TypeSource::Steamcast) {
        champs.Montage = CreerMontage(prefixe + u"Montage"_s);
        formulaire->addRow(CreerEtiquette({}, Msg::Montage), champs.Montage);
    }
    if (type == TypeSource::Icecast) AjouterChampsIcecast(formulaire);
    formulaire->addRow(CreerEtiquette({}, Msg::DelaiSecondes), champs.Delai);
    return CreerPanneau(prefixe + u"Page"_s,
                        {formulaire, CreerExplicationDelai(prefixe + u"DelaiInfo"_s, champs.Delai)});
}

void TPageSources::AjouterChampsIcecast(QFormLayout* formulaire)
{
    formulaire->addRow(CreerEtiquette({}, Msg::Tag), EnLigne({Etirer(m_tag), Msg::Offset, m_offset, m_testOffset}));
    m_tag->setPlaceholderText(TagParDefaut);
    // Uses the Icecast Lien, so CreerPageServeur must record it before it calls this method.
    connect(ChampsDe(TypeSource::Icecast).Lien, &TChampSaisie::Change, this, &TPageSources::ActualiserTestOffset);
}

void TPageSources::Afficher(int index)
{
    const TTitreSource source = index < 0 ? TTitreSource() : m_sources.Liste().at(index);
    m_nom->setText(source.Nom);
    m_type->setCurrentIndex(index < 0 ? -1 : static_cast<int>(source.Typ));
    m_defaut->setChecked(source.Defaut);
    // The box of the default source is disabled while ticked, so the user cannot simply untick it.
    m_defaut->setEnabled(!source.Defaut);
    // Called directly because setCurrentIndex emits nothing when the type stays the same: going
    // from one Shoutcast source to another would keep the address of the first.
    ChangerType();
}

void TPageSources::ChangerType()
{
    if (m_editeur->Index() < 0 || m_type->currentIndex() < 0) return m_pages->setCurrentIndex(m_pages->count() - 1);

    const TypeSource type{m_type->currentIndex()};
    const TTitreSource& stockee = m_sources.Liste().at(m_editeur->Index());
    // Stored values are shown for the stored type alone. If the entry is saved as Shoutcast,
    // choosing Icecast shows default values, and going back to Shoutcast loads the saved address
    // again, dropping what was typed but not stored.
    RemplirChamps(stockee.Typ == type ? stockee : TTitreSource{.Typ = type});
    m_pages->setCurrentIndex(m_type->currentIndex());
}

void TPageSources::RemplirChamps(const TTitreSource& source)
{
    const TChamps& champs = ChampsDe(source.Typ);
    champs.Lien->Definir(source.Lien);
    if (champs.Montage) champs.Montage->setText(source.Montage);
    if (champs.Delai) champs.Delai->setValue(source.Duree);
    // m_offset and m_tag exist once, outside TChamps, so they are set whatever the type.
    m_offset->setValue(source.OffSet);
    m_tag->setText(source.Tag);
}

bool TPageSources::Valider(int index)
{
    if (!ExigerSaisie(m_nom->text())) return false;
    TTitreSource source{.Nom = m_nom->text(),
                        .Defaut = m_defaut->isChecked(),
                        .Typ = TypeSource{m_type->currentIndex()},
                        .OffSet = m_offset->value(),
                        .Tag = m_tag->text()};
    // The page of the chosen type is the one read: a mount typed on the Icecast page does not
    // follow a source saved as Shoutcast.
    const TChamps& champs = ChampsDe(source.Typ);
    source.Lien = champs.Lien->Valeur();
    if (champs.Montage) source.Montage = champs.Montage->text();
    if (champs.Delai) source.Duree = champs.Delai->value();
    m_sources.Modifier(index, source);
    return true;
}

// Sends the address and mount as typed, saved or not, with the IDBase of the stored source so that
// AfficherOffset can match the answer. The button sits on the Icecast page, which ChangerType
// shows only for a selected entry, so there is an index to read.
void TPageSources::TesterOffset()
{
    const TChamps& champs = ChampsDe(TypeSource::Icecast);
    m_sources.LancerTestOffset(m_sources.Liste().at(m_editeur->Index()).IDBase, champs.Lien->Valeur(),
                               champs.Montage->text());
    ActualiserTestOffset();
}

void TPageSources::AfficherOffset(int idSource, int offset)
{
    // The selection may have moved while the test ran, so an offset found for another source is
    // dropped. The button is refreshed in either case.
    if (m_editeur->Index() >= 0 && m_sources.Liste().at(m_editeur->Index()).IDBase == idSource)
        m_offset->setValue(offset);
    ActualiserTestOffset();
}

void TPageSources::ActualiserTestOffset()
{
    m_testOffset->setEnabled(!m_sources.TestOffsetEnCours() &&
                             AdresseTestable(TypeSource::Icecast, ChampsDe(TypeSource::Icecast).Lien->Valeur()));
}
