/*
 * Writes the journal as one text, by following the state of each server through the stored polls.
 * The known servers are read first, since polls are matched against them; then each change of
 * state closes the incident under way and opens the next. What is still open at the end is closed
 * at the last poll read, and a total follows. One object carries the text, the servers and the
 * sums through a single run.
 */
#include "audience/statistics/state_journal.h"

#include "audience/monitoring/poll_times.h"
#include "audience/monitoring/server.h"
#include "core/language/punctuation.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;

namespace {

QString Horodater(TDateTime date)
{
    return FormaterDate(date, {.Heure = u"- hh:mm:ss"_s});
}

QString Duree(std::chrono::seconds duree)
{
    return FormaterDuree(duree, FormeDuree::UnitesAvecSecondes);
}

/// State, start, end and duration, with their colons in one column.
QStringList LibellesAlignes()
{
    QStringList libelles{TexteEtat(), Texte(Msg::Debut), Texte(Msg::Fin), Texte(Msg::LibelleDuree)};
    // The extra 1 leaves the longest label a space before its colon.
    const qsizetype largeur = 1 + std::ranges::max(libelles, {}, &QString::size).size();
    for (QString& libelle : libelles) {
        libelle = Rogner(libelle);
        // The label's one space is widened. With a longest label of 8 characters the width is 9,
        // so a label of 5 gets 9 - 5 = 4 spaces in place of one and also ends up 8 long. A label
        // without a space is unchanged.
        libelle.replace(u' ', QString(largeur - libelle.size(), u' '));
    }
    return libelles;
}

class TRedacteur
{
public:
    TRedacteur(TSqliteBase& base, const TSelectionAudience& selection) : m_base(base), m_selection(selection) {}

    // LireServeurs must come before LireReleves, which skips the rows of servers missing from
    // m_suivis. A chosen server that is no longer in the table leaves the map empty, and the
    // report ends there.
    QString Rediger(TDateTime maintenant)
    {
        Souligner(Texte(Msg::EnteteLog).replace(u'%', Horodater(maintenant)));
        Ajouter();
        LireServeurs();
        if (m_suivis.empty())
            Ajouter(Texte(Msg::AucunIncident));
        else
            Conclure(LireReleves());
        return m_texte;
    }

private:
    /// A row's reading, and the true instant of its poll.
    struct TReleveLu
    {
        TDateTime Date;
        // In seconds. Durations are taken from it rather than from Date, whose wall clock jumps
        // when the time changes.
        qint64 Instant = 0;
    };

    struct TSuivi
    {
        QString Nom;
        // Starting on air, a server whose first row says otherwise opens an incident at that row.
        // Debut has a meaning only while the state is another one.
        EtatServeurSuivi Etat = EtatServeurSuivi::EnLigne;
        TReleveLu Debut;
    };

    void Ajouter(const QString& ligne = {}) { m_texte += ligne + u"\r\n"_s; }

    void Souligner(const QString& ligne)
    {
        Ajouter(ligne);
        Ajouter(QString(ligne.size(), u'-'));
    }

    void LireServeurs()
    {
        // A null id gives id = id, hence every server.
        auto ligne = m_base.Prepare(u"SELECT id, pseudo, adresse FROM serveurs WHERE id = IFNULL(?, id)"_s,
                                    m_selection.IDServeur);
        while (ligne.Step()) {
            const TServeur serveur{.Pseudo = ligne.Column_Str(1), .IPPort = ligne.Column_Str(2)};
            m_suivis[ligne.Column_Int(0)].Nom = NomServeur(serveur);
            if (m_selection.IDServeur)
                Souligner(u"%1 %2 (%3)"_s.arg(Texte(Msg::JournalDuServeur), serveur.Pseudo, serveur.IPPort));
        }
        if (!m_selection.IDServeur) Souligner(Texte(Msg::JournalDesServeurs));
        Ajouter();
    }

    /// Writes the incidents that end within the selection, and gives its last row.
    std::optional<TReleveLu> LireReleves()
    {
        TFenetreReleves fenetre =
            m_selection.ToutePeriode() ? TFenetreReleves() : TFenetreReleves(m_selection.Debut, m_selection.Fin);
        std::optional<TReleveLu> dernier;
        auto ligne = m_base.Prepare(u"SELECT date, etat, serveur_id FROM %1 WHERE %2 ORDER BY rowid"_s.arg(
                                        fenetre.Table(m_base), ConditionSelection),
                                    fenetre.DebutLecture(), fenetre.FinLecture(), m_selection.IDServeur);
        while (ligne.Step()) {
            const TDateTime date = ligne.Column_Date(0);
            // Asked for each row before anything else is tested, because the window follows the
            // repeated hour from one poll to the next. No instant means that the row lies outside
            // the selection.
            const std::optional<qint64> instant = fenetre.Instant(date);
            if (!instant) continue;
            // The exchange gives back the previous row, which is missing only the first time: the
            // heading is written once. Rows of unknown servers also move the last row forward.
            if (!std::exchange(dernier, TReleveLu{date, *instant})) {
                Ajouter(Texte(Msg::PremierEnregistrement) + u' ' + Horodater(date));
                Ajouter();
            }
            const auto suivi = m_suivis.find(ligne.Column_Int(2));
            const auto etat = static_cast<EtatServeurSuivi>(ligne.Column_Int(1));
            if (suivi == m_suivis.end() || suivi->second.Etat == etat) continue;
            // Clore reads the old state and its start, so it comes before both are replaced. Polls
            // on air at 10:00, off at 10:05 and 10:10, and on again at 10:15 give one incident of
            // 10 minutes. Passing from one fault to another ends the first and starts the second
            // at the same instant.
            Clore(suivi->second, *dernier);
            suivi->second.Etat = etat;
            suivi->second.Debut = *dernier;
        }
        return dernier;
    }

    void Clore(const TSuivi& suivi, const TReleveLu& fin)
    {
        if (suivi.Etat == EtatServeurSuivi::EnLigne) return;
        if (!m_selection.IDServeur) Ajouter(TexteServeur() + u' ' + suivi.Nom);
        const std::chrono::seconds duree{fin.Instant - suivi.Debut.Instant};
        // In the order of m_libelles, which is read with the same index.
        const QStringList valeurs{TexteIncident(suivi.Etat), Horodater(suivi.Debut.Date), Horodater(fin.Date),
                                  Duree(duree)};
        for (int i = 0; i < valeurs.size(); ++i)
            Ajouter(m_libelles[i] + u' ' + valeurs[i]);
        Ajouter();
        ++m_incidents;
        // Summed over servers: two of them off air during the same 5 minutes count for 10.
        m_duree += duree;
    }

    void Conclure(const std::optional<TReleveLu>& derniere)
    {
        // The last row of any server serves as the end for all the incidents still open.
        if (derniere)
            for (const auto& [id, suivi] : m_suivis)
                Clore(suivi, *derniere);
        if (m_incidents == 0) {
            Ajouter(Texte(Msg::AucunIncident));
            Ajouter();
        }
        // An incident that starts at the very last row lasts 0 seconds: it is written and counted,
        // but alone it brings no total.
        if (m_duree.count() > 0) Ajouter(SujetEtCause(Rogner(Texte(Msg::Total)), Duree(m_duree)));
        if (derniere) Souligner(Texte(Msg::DernierEnregistrement) + u' ' + Horodater(derniere->Date));
    }

    TSqliteBase& m_base;
    // Held by reference, so the selection must outlive the writer, which here lives for one
    // expression.
    const TSelectionAudience& m_selection;
    const QStringList m_libelles = LibellesAlignes();
    std::map<int, TSuivi> m_suivis;
    QString m_texte;
    qint64 m_incidents = 0;
    std::chrono::seconds m_duree{};
};

} // namespace

QString RedigerJournalEtats(TSqliteBase& base, const TSelectionAudience& selection, TDateTime maintenant)
{
    return TRedacteur(base, selection).Rediger(maintenant);
}
