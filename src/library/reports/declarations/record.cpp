#include "library/reports/declarations/record.h"

#include "core/language/texts.h"
#include "core/text/text.h"
#include "library/reports/declarations/normalisation.h"

TEnregistrementFixe::TEnregistrementFixe(int longueur, TSuiviRapport& suivi, QString nomTitre)
    : m_octets(longueur, ' '), m_suivi(suivi), m_nomTitre(std::move(nomTitre))
{
}

TEnregistrementFixe::TEnregistrementFixe(QByteArray modele, TSuiviRapport& suivi)
    : m_octets(std::move(modele)), m_suivi(suivi)
{
}

TEnregistrementFixe& TEnregistrementFixe::Ecrire(std::initializer_list<TChampFixe> champs)
{
    for (const TChampFixe& champ : champs)
        EcrireChamp(champ);
    return *this;
}

void TEnregistrementFixe::EcrireChamp(const TChampFixe& champ)
{
    Q_ASSERT(champ.Position + champ.Largeur <= m_octets.size());

    const bool nomme = !champ.NomChamp.isEmpty() && !m_nomTitre.isEmpty();
    if (champ.Valeur.size() > champ.Largeur && nomme && m_suivi.AccepteAvertissement()) {
        m_suivi.Signaler(TGenreSignalement::Avertissement,
                         FormaterSansErreur(Texte(Msg::ChampTronque), champ.NomChamp, m_nomTitre, champ.Largeur));
    }

    const QString texte = NormaliserTexte(champ.Valeur, champ.Format == TFormatChamp::Romain);
    const qsizetype longueur = std::min<qsizetype>(texte.size(), champ.Largeur);
    char* const place = m_octets.data() + champ.Position;
    if (champ.Format == TFormatChamp::Numerique) {
        std::ranges::transform(QStringView{texte}.last(longueur), std::fill_n(place, champ.Largeur - longueur, '0'),
                               &QChar::toLatin1);
    } else {
        std::ranges::transform(QStringView{texte}.first(longueur), place, &QChar::toLatin1);
    }
}
