#include "audience/statistics/grid_rows.h"

#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using Genre = TLigneAudience::Genre;

namespace {

using TCellules = std::vector<TCelluleAudience>;

constexpr int ChiffresActuels = ColonneEtatAudience;
constexpr int ChiffresCumul = 3;
const TCelluleAudience Inconnue{u"?"_s};

TCelluleAudience Nombre(qint64 valeur)
{
    return {QString::number(valeur), static_cast<double>(valeur)};
}

TCelluleAudience Charge(qint64 auditeurs, qint64 capacite)
{
    if (capacite < 1) return Inconnue;
    const double part = static_cast<double>(auditeurs) * 100 / static_cast<double>(capacite);
    return {QString::number(Arrondir(part)), part};
}

TCelluleAudience Ecoute(qint64 secondes)
{
    return {FormaterDuree(std::chrono::seconds{secondes}, FormeDuree::UnitesAvecSecondes),
            static_cast<double>(secondes)};
}

TCellules NonTeste()
{
    TCellules cellules(ChiffresActuels);
    cellules.back().Texte = Texte(Msg::NonTeste);
    return cellules;
}

TCellules Chiffres(const TServeur& serveur)
{
    const TMesureServeur& mesure = serveur.Mesure;
    if (mesure.Etat == EtatServeurSuivi::Inconnu) return TCellules(ChiffresActuels, Inconnue);
    const int capacite = mesure.Capacite.value_or(0);
    return {Nombre(mesure.Auditeurs),
            capacite < 1 ? Inconnue : Nombre(capacite),
            Charge(mesure.Auditeurs, capacite),
            Nombre(mesure.Bitrate),
            mesure.Moyenne ? Ecoute(*mesure.Moyenne) : Inconnue,
            serveur.UpTime ? TCelluleAudience{QLocale().toString(*serveur.UpTime), *serveur.UpTime}
                           : TCelluleAudience{},
            {serveur.EstEnLigne() ? QString() : TexteIncident(mesure.Etat), static_cast<double>(mesure.Etat)}};
}

TCellules Totaux(const TServeurs& serveurs)
{
    qint64 auditeurs = 0;
    qint64 capacite = 0;
    qint64 avecCapacite = 0;
    double avecMoyenne = 0;
    double secondes = 0;
    for (const TServeur& serveur : serveurs) {
        if (!serveur.EstEnLigne()) continue;
        const TMesureServeur& mesure = serveur.Mesure;
        auditeurs += mesure.Auditeurs;
        if (mesure.Capacite) {
            capacite += *mesure.Capacite;
            avecCapacite += mesure.Auditeurs;
        }
        if (mesure.Moyenne) {
            avecMoyenne += mesure.Auditeurs;
            secondes += static_cast<double>(*mesure.Moyenne) * mesure.Auditeurs;
        }
    }
    return {Nombre(auditeurs),
            capacite < 1 ? TCelluleAudience{} : Nombre(capacite),
            Charge(avecCapacite, capacite),
            {},
            Ecoute(avecMoyenne > 0 ? Arrondir(secondes / avecMoyenne) : 0),
            {},
            {}};
}

TCellules Chiffres(const TStatGlobal& stat)
{
    return {Nombre(stat.Mini), Nombre(stat.Moyenne), Nombre(stat.Maxi)};
}

TLigneAudience Ligne(Genre nature, const QString& nom, const QString& adresse, TCellules cellules)
{
    cellules.insert(cellules.begin(), {nom});
    return {nature, adresse, std::move(cellules)};
}

TLigneAudience Ligne(const TServeur& serveur, bool outilActif, TCellules cellules)
{
    Genre nature = Genre::NonTeste;
    if (outilActif && serveur.Actif) nature = serveur.EstEnLigne() ? Genre::EnLigne : Genre::EnDefaut;
    return Ligne(nature, NomServeur(serveur), serveur.IPPort, std::move(cellules));
}

} // namespace

TLignesAudience LignesActuelles(const TServeurs& serveurs, bool outilActif)
{
    TLignesAudience lignes;
    for (const TServeur& serveur : serveurs)
        lignes.push_back(Ligne(serveur, outilActif, outilActif && serveur.Actif ? Chiffres(serveur) : NonTeste()));
    lignes.push_back(Ligne(Genre::Total, Texte(Msg::Total), {}, outilActif ? Totaux(serveurs) : NonTeste()));
    return lignes;
}

TLignesAudience LignesCumul(const TServeurs& serveurs, bool outilActif, const std::optional<TBilanAudience>& bilan)
{
    const TCellules vides(ChiffresCumul);
    TLignesAudience lignes;
    for (const TServeur& serveur : serveurs) {
        const bool calcule = bilan && bilan->Serveurs.contains(serveur.IDBase);
        lignes.push_back(Ligne(serveur, outilActif, calcule ? Chiffres(bilan->Serveurs.at(serveur.IDBase)) : vides));
    }
    lignes.push_back(Ligne(Genre::Total, Texte(Msg::Total), {}, Chiffres(bilan ? bilan->Total : TStatGlobal{})));
    return lignes;
}

void TrierLignes(TLignesAudience& lignes, int colonne, Qt::SortOrder ordre)
{
    const auto cle = [colonne](const TLigneAudience& ligne) {
        const TCelluleAudience& cellule = ligne.Cellules.at(colonne);
        return std::tuple(ligne.Nature == Genre::Total, cellule.Valeur,
                          colonne == 0 ? cellule.Texte.toCaseFolded() : QString());
    };
    std::stable_sort(lignes.begin(), lignes.end(), [&](const TLigneAudience& a, const TLigneAudience& b) {
        return ordre == Qt::AscendingOrder ? cle(a) < cle(b) : cle(b) < cle(a);
    });
}
