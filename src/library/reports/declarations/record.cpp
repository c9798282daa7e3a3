/*
 * Builds one record in a buffer that starts as blanks. Ecrire normalises and pads its fields, and
 * warns of a named value that is too long, while EcrireNombre puts digits straight into place.
 */
#include "library/reports/declarations/record.h"

#include "core/language/texts.h"
#include "core/text/text.h"
#include "library/reports/declarations/normalisation.h"

TEnregistrementFixe::TEnregistrementFixe(int longueur, TSuiviRapport& suivi, QString nomTitre)
    : m_octets(longueur, ' '), m_suivi(suivi), m_nomTitre(std::move(nomTitre))
{
}

TEnregistrementFixe& TEnregistrementFixe::Ecrire(std::initializer_list<TChampFixe> champs)
{
    for (const TChampFixe& champ : champs)
        EcrireChamp(champ);
    return *this;
}

// Fills the whole width from the right, so an earlier value leaves no trace: 42 in six places
// gives 000042. Digits beyond the width are lost on the left without a warning.
TEnregistrementFixe& TEnregistrementFixe::EcrireNombre(int position, int largeur, qint64 nombre)
{
    Q_ASSERT(nombre >= 0 && position + largeur <= m_octets.size());

    char* const place = m_octets.data() + position;
    for (int rang = largeur - 1; rang >= 0; --rang, nombre /= 10)
        place[rang] = static_cast<char>('0' + nombre % 10);
    return *this;
}

void TEnregistrementFixe::EcrireChamp(const TChampFixe& champ)
{
    Q_ASSERT(champ.Position + champ.Largeur <= m_octets.size());

    const bool nomme = !champ.NomChamp.isEmpty() && !m_nomTitre.isEmpty();
    // The length tested is that of the value as given, before normalisation.
    if (champ.Valeur.size() > champ.Largeur && nomme && m_suivi.AccepteAvertissement()) {
        m_suivi.Signaler(TGenreSignalement::Avertissement,
                         FormaterSansErreur(Texte(Msg::ChampTronque), champ.NomChamp, m_nomTitre, champ.Largeur));
    }

    const QString texte = NormaliserTexte(champ.Valeur, champ.Format == TFormatChamp::Romain);
    const qsizetype longueur = std::min<qsizetype>(texte.size(), champ.Largeur);
    char* const place = m_octets.data() + champ.Position;
    if (champ.Format == TFormatChamp::Numerique) {
        // fill_n returns the place after its zeros, where the copy starts: "10" in six places
        // gives 000010.
        std::ranges::transform(QStringView{texte}.last(longueur), std::fill_n(place, champ.Largeur - longueur, '0'),
                               &QChar::toLatin1);
    } else {
        std::ranges::transform(QStringView{texte}.first(longueur), place, &QChar::toLatin1);
    }
}
