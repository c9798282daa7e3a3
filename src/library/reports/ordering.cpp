/*
 * Keeps an ordering code consistent with its grouping and turns it into the SQL that sorts a
 * report.
 */
#include "library/reports/ordering.h"

#include "core/error.h"
#include "core/language/texts.h"

using namespace Qt::StringLiterals;

// The base is built before m_defauts is filled, so it takes its default from the parameter, which
// is moved only afterwards.
TReglageClassement::TReglageClassement(TGroupeReglages& groupe, QStringView cle, const TReglageEntier& regroupement,
                                       QStringList defauts)
    : TReglageTexte(groupe, cle, defauts.at(regroupement.Valeur())), m_regroupement(regroupement),
      m_defauts(std::move(defauts))
{
    connect(&regroupement, &TReglage::Change, this, [this] { Definir(m_defauts.at(m_regroupement.Valeur())); });
}

QString TReglageClassement::Admettre(const QString& code) const
{
    const QString& defaut = m_defauts.at(m_regroupement.Valeur());
    // With the default "012", "201" is kept, while "01" and "0012" give "012".
    return std::ranges::is_permutation(code, defaut) ? code : defaut;
}

QString ClauseClassement(const QString& code, std::span<const QStringView> termes)
{
    QStringList clause;
    for (const QChar chiffre : code) {
        // digitValue gives -1 for a character that is no digit. With three terms, "20" yields the
        // third, then the first.
        const int rang = chiffre.digitValue();
        if (rang < 0 || rang >= std::ssize(termes)) throw EErreur(Texte(Msg::ClassementInconnu).replace(u'%', code));
        clause << termes[rang].toString();
    }
    return clause.join(", "_L1);
}
