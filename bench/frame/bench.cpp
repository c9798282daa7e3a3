/*
 * Turns times and counts into printed lines and one verdict. The public measures format their
 * figures, test them against a limit and end in Noter, which prints the line and updates the
 * verdict. The choice of the small station is a flag for the whole process, so it has to be made
 * before the first figure is noted.
 */
#include "frame/bench.h"

#include <QLocale>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

bool Petite = false;

// Keeps two decimals at most and no trailing zeros: 12.3456 gives 12.35, and 100 stays 100.
// Trimming removes the space that an empty unit leaves.
QString Valeur(double valeur, const QString& unite)
{
    return u"%1 %2"_s.arg(QString::number(qRound64(valeur * 100) / 100.0, 'g', 12), unite).trimmed();
}

QString Duree(TDureeBanc duree)
{
    return Valeur(duree.count(), u"ms"_s);
}

} // namespace

bool PetiteStation()
{
    return Petite;
}

void ChoisirPetiteStation()
{
    Petite = true;
}

QString EnClair(qint64 nombre)
{
    return QLocale(QLocale::English).toString(nombre);
}

void TBanc::Comparer(const QString& nom, TDureeBanc mesure, const QString& nomReference, TDureeBanc reference,
                     double facteur)
{
    Noter(nom,
          u"%1 = %2 %3 (%4), at most %5"_s.arg(Duree(mesure), Valeur(mesure / reference, u"x"_s), nomReference,
                                               Duree(reference), Valeur(facteur, u"x"_s)),
          mesure <= facteur * reference);
}

void TBanc::AuPlus(const QString& nom, double valeur, double limite, const QString& unite)
{
    Noter(nom, u"%1, at most %2"_s.arg(Valeur(valeur, unite), Valeur(limite, unite)), valeur <= limite);
}

void TBanc::AuMoins(const QString& nom, double valeur, double limite, const QString& unite)
{
    Noter(nom, u"%1, at least %2"_s.arg(Valeur(valeur, unite), Valeur(limite, unite)), valeur >= limite);
}

void TBanc::Lineaire(const QString& nom, int taille, const std::function<TDureeBanc(int)>& travail)
{
    // Linear work gives 8 and quadratic work 64; the margin is for caches and a busy machine.
    constexpr double limite = 24;
    // The division drops the remainder: 32 gives 4, but 31 gives 3, and linear work would then
    // cost over ten times as much.
    const TDureeBanc huitieme = travail(taille / 8);
    Comparer(nom, travail(taille), u"an eighth of it"_s, huitieme, limite);
}

void TBanc::Reactif(const QString& nom, const TReactivite& reactivite)
{
    AuPlus(nom + u": longest hold"_s, reactivite.PlusLongBlocage.count(), 100, u"ms"_s);
    AuPlus(nom + u": ticks lost"_s, reactivite.TopsPerdus, 0);
}

void TBanc::Noter(const QString& nom, const QString& detail, bool tenu)
{
    const char* marque = "  --    ";
    if (!PetiteStation()) {
        // A miss is final, as no later figure can bring the verdict back to true.
        m_reussi = m_reussi && tenu;
        marque = tenu ? "  ok    " : "  MISS  ";
    }
    QTextStream(stdout) << marque << nom.leftJustified(48) << ' ' << detail << Qt::endl;
}
