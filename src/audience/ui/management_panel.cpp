/*
 * Lets the user pick a server and a period, then produce a journal of incidents or run maintenance
 * on the records. Both tabs read the same selection and hand the work to the statistics service,
 * whose signals bring the results back. Maintenance goes in steps: probe for data, ask for
 * confirmation, execute, report. The panel is locked from the probe to the end, so the selection
 * cannot change on the way.
 */
#include "audience/ui/management_panel.h"

#include "audience/ui/server_choice.h"
#include "components/forms/editing.h"
#include "core/files/files.h"
#include "core/text/encoding.h"

using namespace Qt::StringLiterals;

namespace {

/// A year of incidents enters the memo in slices, so that the clock keeps ticking.
constexpr qsizetype CaracteresParTranche = 20'000;

} // namespace

TGestionAudience::TGestionAudience(TServiceStatistiques& statistiques, const TServiceSurveillance& surveillance)
    : m_statistiques(statistiques),
      m_serveur(CreerChoixServeur("Serveurs_SelectionServeurJournal", Msg::TousLesServeurs, surveillance))
{
    setObjectName("GroupeGestion");
    m_selection = CreerSelection();
    auto* classeur = new TClasseur("ClasseurStats");
    classeur->AjouterPage("PageJournal", Msg::OngletJournalIncidents, CreerJournal());
    classeur->AjouterPage("PageServeursMaintenance", Msg::Maintenance, CreerMaintenance());
    setLayout(EnLigne({m_selection, Etirer(classeur)}));

    // The label is looked up as the lambda is made, so this must come after setLayout, which makes
    // the tabs and their contents descendants of this panel.
    const auto expliquer = [this, explication = findChild<QLabel*>(u"Serveurs_LabelMaintenanceInfo"_s)] {
        explication->setText(Maintenance().Explication());
    };
    TReglagesStatistiques& reglages = statistiques.Reglages;
    SuivreReglages(this, {&reglages.ToutePeriode, &reglages.Debut, &reglages.Fin}, expliquer);
    connect(m_serveur, &QComboBox::currentIndexChanged, this, expliquer);
    connect(m_operations, &QButtonGroup::idToggled, this, expliquer);
    // A deletion puts another server under the same index.
    connect(&surveillance, &TServiceSurveillance::ListeChange, this, expliquer);
}

QWidget* TGestionAudience::CreerSelection()
{
    TReglagesStatistiques& reglages = m_statistiques.Reglages;
    auto* tout = CreerRadio("Serveurs_Periode1", Msg::DepuisLeDebut);
    auto* periode = CreerRadio("Serveurs_Periode2", Msg::PeriodeConcernee);
    Lier(tout, periode, reglages.ToutePeriode);
    QDateEdit* debut = Lier(CreerDate("Serveurs_DateDebutArchiver"), reglages.Debut);
    QDateEdit* fin = Lier(CreerDate("Serveurs_DateFinArchiver"), reglages.Fin);
    for (QDateEdit* date : {debut, fin}) {
        // The settings keep the period in order: a day typed over one end would drag the other along.
        date->setKeyboardTracking(false);
        date->installEventFilter(this);
        // Changing a date selects the period option, so that the date entered is the one that
        // counts.
        connect(date, &QDateEdit::dateChanged, periode, [periode] { periode->setChecked(true); });
    }
    return CreerGroupe("GroupeSelection", {},
                       {m_serveur, tout, periode, EnRetrait(EnFormulaire({{Msg::Debut, debut}, {Msg::Fin, fin}}))});
}

// A click into a date field chooses the period even if the date stays the same. Focus gained by
// the keyboard is left out, so tabbing through the fields does not alter the choice.
bool TGestionAudience::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(evenement)->reason() == Qt::MouseFocusReason)
        m_statistiques.Reglages.ToutePeriode.Definir(false);
    return QWidget::eventFilter(objet, evenement);
}

QLayout* TGestionAudience::CreerJournal()
{
    m_memo->setReadOnly(true);
    // The memo is filled by program and read-only, so an undo history would only use memory.
    m_memo->setUndoRedoEnabled(false);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setFont(PoliceFixe());
    m_enregistrer =
        CreerBouton("Serveurs_EnregistrerJournal", Msg::Enregistrer, "save", [this] { EnregistrerJournal(); });
    m_vider = CreerBouton("Serveurs_ViderJournal", Msg::Vider, "clear", [this] { AfficherJournal({}); });
    connect(&m_remplissage, &QTimer::timeout, this, &TGestionAudience::RemplirMemo);
    // The first call sets the empty state through the same path as the clear button. It uses both
    // buttons, so they must exist by now.
    AfficherJournal({});

    auto* generer = CreerBouton("Serveurs_GenererJournal", Msg::Generer, "validate");
    connect(generer, &QPushButton::clicked, this, [this, generer] {
        // The button stays off until JournalGenere arrives, so one click cannot start a second
        // journal meanwhile.
        generer->setEnabled(false);
        m_statistiques.GenererJournal(m_statistiques.Selection(m_serveur->currentIndex()), Maintenant());
    });
    connect(&m_statistiques, &TServiceStatistiques::JournalGenere, this,
            [this, generer](const TResultat<QString>& journal) {
                // The button comes back in every case, interruption included. An interrupted run
                // leaves the journal on display; a failed one empties it, then shows the error.
                generer->setEnabled(true);
                if (journal.Interrompu) return;
                AfficherJournal(journal.Valeur.value_or(QString()));
                if (!journal) AfficherDialogue(journal.Erreur, TGenreDialogue::Erreur);
            });
    return EnColonne({EnLigne({Etirer(CreerNote("Serveurs_LabelJournalInfo", Msg::InfoJournalIncidents)), generer,
                               m_enregistrer, m_vider}),
                      m_memo});
}

// m_reste is a view into m_journal, so the text is stored first and must not change while slices
// remain. The first slice goes in at once, without waiting for the timer, and the cursor then
// returns to the top.
void TGestionAudience::AfficherJournal(const QString& journal)
{
    m_journal = journal;
    m_reste = m_journal;
    m_enregistrer->setEnabled(!journal.isEmpty());
    m_vider->setEnabled(!journal.isEmpty());
    m_memo->clear();
    RemplirMemo();
    m_memo->moveCursor(QTextCursor::Start);
}

void TGestionAudience::RemplirMemo()
{
    // A slice ends just after the first line break found from position 20,000 on. A break at
    // 20,050 gives 20,051 characters, so the next slice starts on a new line. With no such break,
    // as in a text of 5,000 characters, the rest goes in whole.
    const qsizetype finDeLigne = m_reste.indexOf(u'\n', CaracteresParTranche);
    const qsizetype longueur = finDeLigne < 0 ? m_reste.size() : finDeLigne + 1;
    // A separate cursor appends the text, so the memo's own cursor need not be moved to the end.
    QTextCursor curseur(m_memo->document());
    curseur.movePosition(QTextCursor::End);
    curseur.insertText(m_reste.first(longueur).toString());
    m_reste = m_reste.sliced(longueur);
    // The timer runs only while text is left; an empty journal takes nothing and stops any filling
    // under way.
    m_reste.isEmpty() ? m_remplissage.stop() : m_remplissage.start();
}

void TGestionAudience::EnregistrerJournal()
{
    const QString fichier =
        ChoisirFichierAEnregistrer(this, {Msg::DialogueEnregistrerLog, {{Msg::FichiersLog, u"*.log"_s}}});
    // The text comes from m_journal and not from the memo, which may still be filling, so the file
    // gets the whole journal.
    if (!fichier.isEmpty()) TenterEnregistrement([&] { EcrireFichier(fichier, VersAnsi(m_journal)); });
}

QLayout* TGestionAudience::CreerMaintenance()
{
    // Maintenance() casts the id of the checked radio to OperationAudience, so the ids of these
    // radios have to match that enum.
    const QList<QAbstractButton*> radios{CreerRadio("Serveurs_Maintenance1", Msg::PurgerIncidents),
                                         CreerRadio("Serveurs_Maintenance2", Msg::ReinitialiserUptime),
                                         CreerRadio("Serveurs_Maintenance3", Msg::SupprimerTousEnregistrements),
                                         CreerRadio("Serveurs_Maintenance4", Msg::SupprimerServeursObsoletes)};
    m_operations = GrouperRadios(radios);
    auto* lancer = CreerBouton("Serveurs_BaseVider", u"&OK"_s, "validate", [this] {
        // The lock is set before the probe starts; ConfirmerMaintenance or TerminerMaintenance
        // lifts it.
        Occuper(true);
        m_statistiques.SonderMaintenance(Maintenance());
    });
    connect(&m_statistiques, &TServiceStatistiques::MaintenanceSondee, this, &TGestionAudience::ConfirmerMaintenance);
    connect(&m_statistiques, &TServiceStatistiques::MaintenanceTerminee, this, &TGestionAudience::TerminerMaintenance);
    m_maintenance = CreerGroupe("GroupeMaintenance", {},
                                {radios[0], radios[1], radios[2], radios[3],
                                 EnLigne({lancer, Etirer(CreerNote("Serveurs_LabelMaintenanceInfo"))})});
    return EnColonne({m_maintenance});
}

// Built from the widgets at the moment of the call, so the result is a snapshot that later clicks
// do not alter.
TMaintenanceAudience TGestionAudience::Maintenance() const
{
    return {static_cast<OperationAudience>(m_operations->checkedId()),
            m_statistiques.Selection(m_serveur->currentIndex())};
}

// Works on the request that was probed, as the signal returns it, and does not read the widgets
// again. A failed probe is reported like a failed operation.
void TGestionAudience::ConfirmerMaintenance(const TMaintenanceAudience& maintenance, const TResultat<bool>& donnees)
{
    if (!donnees) return TerminerMaintenance({.Erreur = donnees.Erreur});
    if (!*donnees)
        AfficherDialogue(Texte(Msg::AucuneDonneeATraiter), TGenreDialogue::Information);
    else if (AfficherDialogue(Texte(Msg::QuestionMaintenance), TGenreDialogue::Avertissement,
                              TBoutonsDialogue::OuiNon) == TReponseDialogue::Oui)
        return m_statistiques.ExecuterMaintenance(maintenance);
    Occuper(false);
}

void TGestionAudience::TerminerMaintenance(const TResultat<void>& resultat)
{
    // Unlocks before the dialog, so the panel is not left busy while the message waits for an
    // answer.
    Occuper(false);
    if (resultat)
        AfficherDialogue(Texte(Msg::OperationTerminee), TGenreDialogue::Information);
    else
        AfficherDialogue(Texte(Msg::ErreurMaintenance) + u"\n\n"_s + resultat.Erreur, TGenreDialogue::Erreur);
}

// Locks the selection and the maintenance group, which contains the start button. The journal tab
// is not disabled.
void TGestionAudience::Occuper(bool occupe)
{
    m_selection->setEnabled(!occupe);
    m_maintenance->setEnabled(!occupe);
    occupe ? setCursor(Qt::BusyCursor) : unsetCursor();
}
