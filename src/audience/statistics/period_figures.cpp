#include "audience/statistics/period_figures.h"

#include "audience/monitoring/server.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;

namespace {

class TCumul
{
public:
    void Ajouter(qint64 auditeurs)
    {
        m_mini = m_nombre == 0 ? auditeurs : std::min(m_mini, auditeurs);
        m_maxi = std::max(m_maxi, auditeurs);
        m_somme += auditeurs;
        ++m_nombre;
    }

    bool Vide() const { return m_nombre == 0; }
    qint64 Maxi() const { return m_maxi; }
    TStatGlobal Tronque() const { return {m_mini, m_somme / Diviseur(), m_maxi}; }
    TStatGlobal Arrondi() const
    {
        return {m_mini, Arrondir(static_cast<double>(m_somme) / static_cast<double>(Diviseur())), m_maxi};
    }

private:
    qint64 Diviseur() const { return std::max<qint64>(m_nombre, 1); }

    qint64 m_mini = 0;
    qint64 m_maxi = 0;
    qint64 m_somme = 0;
    qint64 m_nombre = 0;
};

} // namespace

TBilanAudience CalculerBilanAudience(TSqliteBase& base, std::optional<TDateTime> debut, TDateTime fin,
                                     const TContexteFil& fil)
{
    if (!debut) debut = UnixVersDate(base.Entier(u"SELECT MIN(date) FROM statistiques"_s).value_or(0));
    TBilanAudience bilan{.Debut = *debut, .Fin = fin};

    QHash<int, TCumul> serveurs;
    for (auto ligne = base.Prepare(u"SELECT id FROM serveurs"_s); ligne.Step();)
        serveurs.insert(ligne.Column_Int(0), {});

    TCumul totaux;
    std::optional<TDateTime> releve;
    qint64 total = 0;
    const auto clore = [&] {
        if (!releve) return;
        if (total >= totaux.Maxi()) bilan.HeureMaxi = releve;
        totaux.Ajouter(std::exchange(total, 0));
    };

    auto ligne = base.Prepare(u"SELECT date, serveur_id, auditeurs FROM statistiques "
                              "WHERE date BETWEEN ? AND ? AND etat = ? ORDER BY date"_s,
                              *debut, fin, EtatServeurSuivi::EnLigne);
    while (!fil.ArretDemande() && ligne.Step()) {
        const auto serveur = serveurs.find(ligne.Column_Int(1));
        if (serveur == serveurs.end()) continue;
        if (const TDateTime date = ligne.Column_Date(0); date != releve) {
            clore();
            releve = date;
        }
        const qint64 auditeurs = ligne.Column_Int64(2);
        serveur->Ajouter(auditeurs);
        total += auditeurs;
    }
    if (fil.ArretDemande()) {
        // What was read stands for its servers; the totals and the record would be those of another period.
        for (auto serveur = serveurs.cbegin(); serveur != serveurs.cend(); ++serveur)
            if (!serveur->Vide()) bilan.Serveurs[serveur.key()] = serveur->Tronque();
        return bilan;
    }
    clore();

    for (auto serveur = serveurs.cbegin(); serveur != serveurs.cend(); ++serveur)
        bilan.Serveurs[serveur.key()] = serveur->Tronque();
    bilan.Total = totaux.Arrondi();
    return bilan;
}

QString ResumeBilan(const TBilanAudience& bilan)
{
    if (!bilan.HeureMaxi) return {};
    return Texte(Msg::ResumeStatistiques)
        .replace(u'§', FormaterDate(*bilan.HeureMaxi, {.Heure = u"(hh:mm)"_s}))
        .replace(u'$', FormaterDate(bilan.Fin))
        .replace(u'%', FormaterDate(bilan.Debut));
}
