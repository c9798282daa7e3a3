#include "library/ui/reports/pdf_command.h"

#include "components/dialogs/message_box.h"
#include "components/dialogs/opening.h"
#include "core/files/file_names.h"
#include "library/ui/reports/report_fields.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

TCommandeRapportPdf::TCommandeRapportPdf(QWidget* page, TThreadRapportArtisteAnnonceur& fil,
                                         const TIdentiteRadio& radio)
    : QObject(page), m_page(page), m_fil(fil), m_radio(radio),
      m_dossier(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    connect(&fil, &TThreadRapportArtisteAnnonceur::Termine, this, &TCommandeRapportPdf::Conclure);
}

void TCommandeRapportPdf::Generer(TDemandeRapportPdf demande)
{
    demande.Radio = CoordonneesDe(m_radio);
    if (!demande.Radio.Completes() &&
        AfficherDialogue(Texte(Msg::CompleterIdentiteRadio), TGenreDialogue::Avertissement,
                         TBoutonsDialogue::OKAnnuler) != TReponseDialogue::OK) {
        emit ParametresDemandes();
        return;
    }

    demande.Fichier =
        ChoisirFichierAEnregistrer(m_page, DemandeFichierRapport(u"pdf"_s, Msg::DialogueEnregistrerPdf),
                                   QDir{m_dossier}.filePath(NettoyerNomFichier(demande.Sujet) + u".pdf"_s));
    if (demande.Fichier.isEmpty()) return;
    m_dossier = QFileInfo{demande.Fichier}.path();

    demande.Moment = Maintenant();
    demande.InstantMoment = InstantSysteme();
    m_fil.Lancer(demande);
    m_page->setCursor(Qt::BusyCursor);
    emit Change();
}

void TCommandeRapportPdf::Conclure(bool reussite, const QString& fichier)
{
    m_page->unsetCursor();
    emit Change();

    if (!reussite) {
        AfficherDialogue(Texte(Msg::ErreurRapport), TGenreDialogue::Erreur);
        return;
    }
    const QString question = Texte(Msg::RapportCree) + u"\n\n"_s + Texte(Msg::QuestionOuvrirRapport);
    if (AfficherDialogue(question, TGenreDialogue::Information, TBoutonsDialogue::OuiNon) == TReponseDialogue::Oui)
        OuvrirFichier(fichier);
}
