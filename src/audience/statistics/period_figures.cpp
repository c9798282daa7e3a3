#include "audience/statistics/period_figures.h"

#include "audience/monitoring/server.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;

namespace {

/// A worker's connection breaks off a read when the stop comes; what was read before it still stands.
bool LireSuivante(TSqliteRequete& ligne, const TContexteFil& fil)
{
    try {
        return ligne.Step();
    } catch (const ESqlite&) {
        if (fil.ArretDemande()) return false;
        throw;
    }
}

} // namespace

void TCumulAudience::TCumul::Ajouter(qint64 auditeurs)
{
    m_mini = m_nombre == 0 ? auditeurs : std::min(m_mini, auditeurs);
    m_maxi = std::max(m_maxi, auditeurs);
    m_somme += auditeurs;
    ++m_nombre;
}

TStatGlobal TCumulAudience::TCumul::Tronque() const
{
    return {m_mini, m_somme / Diviseur(), m_maxi};
}

TStatGlobal TCumulAudience::TCumul::Arrondi() const
{
    return {m_mini, Arrondir(static_cast<double>(m_somme) / static_cast<double>(Diviseur())), m_maxi};
}

TCumulAudience::TCumulAudience(TDateTime debut, TDateTime fin, const std::vector<int>& serveurs)
    : m_debut(debut), m_fin(fin)
{
    for (const int serveur : serveurs)
        m_serveurs.try_emplace(serveur);
}

void TCumulAudience::Noter(TDateTime date, int serveur, qint64 auditeurs)
{
    const auto cumul = m_serveurs.find(serveur);
    if (cumul == m_serveurs.end()) return;
    if (date != m_releve) {
        if (m_releve) {
            if (m_total >= m_totaux.Maxi()) m_heureMaxi = m_releve;
            m_totaux.Ajouter(std::exchange(m_total, 0));
        }
        m_releve = date;
    }
    cumul->second.Ajouter(auditeurs);
    m_total += auditeurs;
}

TBilanAudience TCumulAudience::Bilan(bool complet) const
{
    TBilanAudience bilan{.Debut = m_debut, .Fin = m_fin};
    // The polls come in airing order, so every server may have more of them after the last one read: its figures,
    // like the totals and the record, would be those of the start of the period.
    if (!complet) return bilan;

    TCumul totaux = m_totaux;
    bilan.HeureMaxi = m_heureMaxi;
    if (m_releve) {
        if (m_total >= totaux.Maxi()) bilan.HeureMaxi = m_releve;
        totaux.Ajouter(m_total);
    }
    for (const auto& [serveur, cumul] : m_serveurs)
        bilan.Serveurs[serveur] = cumul.Tronque();
    bilan.Total = totaux.Arrondi();
    return bilan;
}

TBilanAudience CalculerBilanAudience(TSqliteBase& base, std::optional<TDateTime> debut, TDateTime fin,
                                     const TContexteFil& fil)
{
    return CalculerBilanAudience(base, TFenetreReleves(debut, fin), fil);
}

TBilanAudience CalculerBilanAudience(TSqliteBase& base, TFenetreReleves fenetre, const TContexteFil& fil)
{
    std::optional<TDateTime> debut = fenetre.Debut();
    const TDateTime fin = fenetre.Fin().value_or(TDateTime::max());
    if (!debut) debut = UnixVersDate(base.Entier(u"SELECT MIN(date) FROM statistiques"_s).value_or(0));

    std::vector<int> serveurs;
    for (auto ligne = base.Prepare(u"SELECT id FROM serveurs"_s); ligne.Step();)
        serveurs.push_back(ligne.Column_Int(0));
    TCumulAudience cumul(*debut, fin, serveurs);

    auto ligne = base.Prepare(u"SELECT date, serveur_id, auditeurs, etat = ? FROM %1 "
                              "WHERE date BETWEEN ? AND ? ORDER BY rowid"_s.arg(fenetre.Table(base)),
                              EtatServeurSuivi::EnLigne, fenetre.DebutLecture(), fenetre.FinLecture());
    while (!fil.ArretDemande() && LireSuivante(ligne, fil)) {
        // Every row goes through the window, which follows the passes of the repeated hour from one poll to the next.
        const TDateTime date = ligne.Column_Date(0);
        if (fenetre.Instant(date) && ligne.Column_Bool(3))
            cumul.Noter(date, ligne.Column_Int(1), ligne.Column_Int64(2));
    }
    return cumul.Bilan(!fil.ArretDemande());
}

QString ResumeBilan(const TBilanAudience& bilan)
{
    if (!bilan.HeureMaxi) return {};
    return Texte(Msg::ResumeStatistiques)
        .replace(u'§', FormaterDate(*bilan.HeureMaxi, {.Heure = u"(hh:mm)"_s}))
        .replace(u'$', FormaterDate(bilan.Fin))
        .replace(u'%', FormaterDate(bilan.Debut));
}
