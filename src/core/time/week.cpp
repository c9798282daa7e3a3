/*
 * Converts weekday choices and daily time ranges to and from their stored forms, a bit mask and a
 * text. In both, the position of a day in the array gives its place. Reading is lenient: bad input
 * gives default or clamped values and no error.
 */
#include "core/time/week.h"

#include "core/text/text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

int EntierEntre(QStringView texte, QChar ouvrant, QChar fermant)
{
    // Gives -1 when a mark is missing, when they stand in the wrong order or when no number lies
    // between them.
    const qsizetype debut = texte.indexOf(ouvrant);
    const qsizetype fin = texte.indexOf(fermant);
    return debut < 0 || fin <= debut ? -1 : LireEntier(texte.sliced(debut + 1, fin - debut - 1), -1);
}

} // namespace

int JoursVersMasque(const TListeBool7Jours& jours)
{
    int masque = 0;
    // Monday and Wednesday give 1 + 4 = 5.
    for (size_t jour = 0; jour < jours.size(); ++jour)
        if (jours[jour]) masque |= 1 << jour;
    return masque;
}

TListeBool7Jours MasqueVersJours(int masque)
{
    TListeBool7Jours jours{};
    // The shift binds tighter than `&`, so each day tests its own bit of the clamped mask.
    for (size_t jour = 0; jour < jours.size(); ++jour)
        jours[jour] = (std::clamp(masque, 0, MasqueTousLesJours) & 1 << jour) != 0;
    return jours;
}

QString ProgrammationVersTexte(const TProgrammation7Jours& jours)
{
    QString texte;
    for (const TProgrammation& jour : jours)
        texte += u"%1*%2$%3|"_s.arg(jour.Active ? 1 : 0).arg(jour.Debut).arg(jour.Fin);
    return texte;
}

TProgrammation7Jours TexteVersProgrammation(QStringView texte)
{
    TProgrammation7Jours jours;
    for (TProgrammation& jour : jours) {
        jour = {.Active = LireEntier(texte.left(1), 0) != 0,
                .Debut = EntierEntre(texte, u'*', u'$'),
                .Fin = EntierEntre(texte, u'$', u'|')};
        const qsizetype barre = texte.indexOf(u'|');
        // Without a closing bar no group can follow, so the remaining days keep their defaults.
        if (barre < 0) break;
        texte = texte.sliced(barre + 1);
    }
    return jours;
}
