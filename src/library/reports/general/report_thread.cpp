/*
 * Runs a general report on a worker and turns what happens into log lines. Lancer builds the
 * TSuiviRapport whose callbacks emit the signals, GenererRapportGlobal calls Ecrire and settles
 * the outcome, and Conclusion words the end of the log. A std::exception thrown while writing
 * travels up to GenererRapportGlobal, which keeps its message as the cause.
 */
#include "library/reports/general/report_thread.h"

#include "core/database/database.h"
#include "core/files/files.h"
#include "core/language/texts.h"
#include "library/history/history_maintenance.h"
#include "library/reports/declarations/declaration.h"
#include "library/reports/general/custom_report.h"
#include "library/reports/output.h"

using namespace Qt::StringLiterals;

namespace {

using enum TBilanRapport::TIssue;

TBilanRapport::TIssue Ecrire(TSqliteBase& base, const TDemandeRapportGlobal& demande, TSuiviRapport& suivi)
{
    EffacerAncienRapport(demande.Fichier);
    NettoyerHistoriqueParTranches(base, suivi.Fil());
    // Opened after the cleaning, so that the report reads the history as the cleaning left it.
    const auto lecture = base.OuvrirLecture(suivi.Fil().Arret());
    if (demande.TypeRapport != TTypeRapportGlobal::rgNone) return EcrireDeclaration(*lecture, demande, suivi);
    EcrireRapportPerso(*lecture, demande, suivi);
    return Ecrit;
}

QString LigneJournal(TGenreSignalement genre, const QString& texte)
{
    const Msg nom = genre == TGenreSignalement::Erreur    ? Msg::Erreur
                    : genre == TGenreSignalement::Conseil ? Msg::Conseil
                                                          : Msg::Avertissement;
    // Both arguments go into one call of arg, so a "%1" inside the text stays as it is.
    return u"(%1) - %2"_s.arg(Texte(nom), texte);
}

QStringList Conclusion(const TBilanRapport& bilan)
{
    QStringList lignes;
    if (bilan.Issue == DonneesManquantes) {
        for (const QString& erreur : bilan.Erreurs)
            lignes << LigneJournal(TGenreSignalement::Erreur, erreur);
    }
    // A failed write is told in a message box; the log only closes the run.
    const bool aParle = !lignes.isEmpty() || bilan.NbAvertissements + bilan.NbConseils > 0;
    // The blank line sets the conclusion apart from the remarks above it. Two warnings and a
    // written report give a blank line, then RapportCreeAvecAvertissements.
    if (aParle && bilan.Issue != EchecEcriture) lignes << QString{};

    // A period with nothing to declare is no failure: it simply gives no file.
    if (bilan.Issue != Ecrit && bilan.Issue != RienADeclarer) return lignes << Texte(Msg::CompilationAnnulee);
    return lignes << Texte(bilan.NbAvertissements > 0 ? Msg::RapportCreeAvecAvertissements : Msg::CompilationReussie);
}

} // namespace

TBilanRapport GenererRapportGlobal(TSqliteBase& base, const TDemandeRapportGlobal& demande, TSuiviRapport& suivi)
{
    // Stays so when Ecrire throws, since the assignment is then never reached.
    TBilanRapport::TIssue issue = EchecEcriture;
    QString cause;
    try {
        issue = Ecrire(base, demande, suivi);
    } catch (const std::exception& erreur) {
        cause = MessageDe(erreur);
    }
    // A stop outranks any other outcome, even a file just completed or an exception, so this test
    // has to come after the try block.
    if (suivi.Fil().ArretDemande()) {
        SupprimerFichier(demande.Fichier);
        issue = Interrompu;
    }

    TBilanRapport bilan = suivi.Bilan();
    bilan.Issue = issue;
    bilan.Cause = cause;
    return bilan;
}

void TThreadRapportGlobal::Lancer(const TDemandeRapportGlobal& demande)
{
    m_fil.Lancer(
        [this, demande](const TContexteFil& fil) {
            const auto journaliser = [&](const QStringList& lignes) {
                fil.Synchroniser([this, lignes] { emit LignesAjoutees(lignes); });
            };
            // The callbacks hold references to `fil` and `journaliser`, which outlive `suivi` in
            // this scope. What they pass to Synchroniser is captured by value.
            TSuiviRapport suivi{
                fil, [&](TGenreSignalement genre, const QString& texte) { journaliser({LigneJournal(genre, texte)}); },
                [&](int position) { fil.Synchroniser([this, position] { emit Progression(position); }); }};
            const TBilanRapport bilan = GenererRapportGlobal(m_base, demande, suivi);
            journaliser(Conclusion(bilan));
            return bilan;
        },
        [this](const TResultat<TBilanRapport>& bilan) {
            // An error that reached the worker's result instead of the TBilanRapport is reported
            // as a failed write too.
            emit Termine(bilan ? *bilan : TBilanRapport{.Issue = EchecEcriture, .Cause = bilan.Erreur});
        });
}
