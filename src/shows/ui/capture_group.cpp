/*
 * Shows the settings of one capture source at a time, stores them as soon as the user changes one,
 * and runs a test recording with them. Choosing a source number fills the controls from the
 * capture service; a change by hand sends all of them back to it. The service's countdown drives
 * the test button, and its result ends in a dialog that offers to open the file.
 */
#include "shows/ui/capture_group.h"

#include "components/dialogs/opening.h"
#include "components/forms/editing.h"
#include "components/page.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QComboBox* CreerListeDeNombres(QAnyStringView nom, std::span<const int> nombres)
{
    QComboBox* liste = CreerListe(nom);
    // The texts are bare numbers, because the group selects entries by text and converts them back
    // with toInt.
    for (const int nombre : nombres)
        liste->addItem(QString::number(nombre));
    return liste;
}

/// One line for each characteristic of the file that is not the one asked for.
QString Differences(const TFormatMp3& demande, const TFormatMp3& obtenu)
{
    const auto mesure = [](Msg grandeur, int valeur, Msg unite) {
        return u"- %1 %2 %3\n"_s.arg(Texte(grandeur), QString::number(valeur), Texte(unite));
    };
    // Each line gives the value obtained: 44100 asked for and 48000 obtained gives a single line
    // with 48000. A file that matches gives an empty text.
    QString lignes;
    if (obtenu.Frequence != demande.Frequence) lignes += mesure(Msg::Frequence, obtenu.Frequence, Msg::Hertz);
    if (obtenu.Canaux != demande.Canaux) lignes += u"- %1\n"_s.arg(Texte(obtenu.Canaux == 1 ? Msg::Mono : Msg::Stereo));
    if (obtenu.Debit != demande.Debit) lignes += mesure(Msg::Bitrate, obtenu.Debit, Msg::KbitsParSeconde);
    return lignes;
}

void RendreCompte(const TBilanTestCapture& bilan)
{
    // No file name means that the test failed, and only then is the error text shown.
    if (bilan.Fichier.isEmpty()) {
        AfficherDialogue(Texte(Msg::TestCaptureEchoue) + u"\n\n"_s + bilan.Erreur, TGenreDialogue::Erreur);
        return;
    }
    const bool conforme = bilan.Obtenu == bilan.Demande;
    // The file name goes in last, so a dollar sign in it is not taken for the place of the
    // differences.
    const QString question = Texte(conforme ? Msg::TestCaptureReussi : Msg::TestCaptureDifferent)
                                 .replace(u'$', Differences(bilan.Demande, bilan.Obtenu))
                                 .replace(u'%', QFileInfo(bilan.Fichier).fileName());
    const auto genre = conforme ? TGenreDialogue::Confirmation : TGenreDialogue::Avertissement;
    if (AfficherDialogue(question, genre, TBoutonsDialogue::OuiNon) == TReponseDialogue::Oui)
        OuvrirFichier(bilan.Fichier);
}

} // namespace

TGroupeCapture::TGroupeCapture(TCaptureAudio& capture)
    : m_capture(capture), m_numero(CreerListe("PodCast_Type", {Msg::SourceCapture1, Msg::SourceCapture2})),
      m_peripherique(CreerListe("PodCast_Peripherique")), m_mono(CreerRadio("PodCast_Mono", Msg::Mono)),
      m_stereo(CreerRadio("PodCast_Stereo", Msg::Stereo)),
      m_frequence(CreerListeDeNombres("PodCast_Echantillonnage", FrequencesCapture)),
      m_debit(CreerListeDeNombres("PodCast_Bitrate", DebitsCapture)),
      m_tester(CreerBouton("PodCast_Recording", Msg::TesterCapture, "record",
                           [this] { m_capture.LancerTest(SourceAffichee()); }))
{
    // The devices are listed once, when the group is built.
    m_peripherique->addItems(capture.Peripheriques());
    m_peripherique->setEnabled(m_peripherique->count() > 0);
    // Keeps a long device name from setting the width of the page.
    m_peripherique->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_peripherique->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setLayout(EnColonne({Etirer(CreerGroupe("GroupBoxCaptureAudio", Msg::SourceAudio,
                                            {
                                                EnFormulaire({
                                                    {Msg::SourceDeCapture, EnLigne({m_numero})},
                                                    {Msg::Peripherique, m_peripherique},
                                                    {QString(), EnLigne({m_mono, m_stereo})},
                                                    {Msg::Frequence, EnLigne({m_frequence, Msg::Hertz})},
                                                    {Msg::Bitrate, EnLigne({m_debit, Msg::KbitsParSeconde})},
                                                    {QString(), EnLigne({m_tester})},
                                                }),
                                            }))}));

    // This one reacts to any change of index, so the controls follow the source number however it
    // is set.
    connect(m_numero, &QComboBox::currentIndexChanged, this, &TGroupeCapture::AfficherSource);
    // `activated` comes only from the user. With `currentIndexChanged`, filling the controls for
    // another source would store them halfway through, mixing the settings of both.
    for (QComboBox* liste : {m_peripherique, m_frequence, m_debit})
        connect(liste, &QComboBox::activated, this, &TGroupeCapture::Sauvegarder);
    // For the same reason this listens to clicks, which setChecked does not send.
    connect(GrouperRadios({m_mono, m_stereo}), &QButtonGroup::idClicked, this, &TGroupeCapture::Sauvegarder);
    connect(&capture, &TCaptureAudio::Decompte, this, &TGroupeCapture::AfficherDecompte);
    // Queued, so that the dialog opens after the service has finished emitting, not in the middle
    // of its work.
    connect(&capture, &TCaptureAudio::TestTermine, this, RendreCompte, Qt::QueuedConnection);
    // The signals tell only of later changes, so the initial state is filled in by hand.
    AfficherSource();
    AfficherDecompte();
}

void TGroupeCapture::AfficherSource()
{
    const TSourceCapture& source = m_capture.Source(m_numero->currentIndex());
    // A device that is not found gives -1, and the first one is shown instead. That alone stores
    // nothing; the next change by the user does. Case does not count in the search.
    m_peripherique->setCurrentIndex(std::max(m_peripherique->findText(source.Peripherique, Qt::MatchFixedString), 0));
    (source.Format.Canaux == 1 ? m_mono : m_stereo)->setChecked(true);
    m_frequence->setCurrentText(QString::number(source.Format.Frequence));
    m_debit->setCurrentText(QString::number(source.Format.Debit));
}

TSourceCapture TGroupeCapture::SourceAffichee() const
{
    // The format is filled by position: channels, frequency, bitrate. Any choice but mono counts
    // as two channels.
    return {m_peripherique->currentText(),
            {m_mono->isChecked() ? 1 : 2, m_frequence->currentText().toInt(), m_debit->currentText().toInt()}};
}

void TGroupeCapture::Sauvegarder()
{
    // The whole source is written whichever control changed, under the number now selected.
    TenterEnregistrement([this] { m_capture.DefinirSource(m_numero->currentIndex(), SourceAffichee()); });
}

void TGroupeCapture::AfficherDecompte()
{
    const auto secondes = m_capture.SecondesDeTest();
    // The width is read before the label changes: the button keeps it while it shows a short
    // number, and is freed once the countdown is over.
    m_tester->setMinimumWidth(secondes ? m_tester->width() : 0);
    m_tester->DefinirLibelle(secondes ? TLibelle(QString::number(*secondes)) : TLibelle(Msg::TesterCapture));
    // Stays off during a test, so a second one cannot be started from here, and when there is no
    // device to record from.
    m_tester->setEnabled(!secondes && m_peripherique->count() > 0);
}
