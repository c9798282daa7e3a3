/*
 * Checks, under a French default locale, that the overlap value after a name's last tilde is read
 * with either decimal sign and written back with a comma, and that a negative, infinite or
 * unreadable one counts as none.
 */
#include "shows/crossfade/overlap_name.h"

#include "support/support.h"

#include <QScopeGuard>

TEST(OverlapName, TheSuffixIsReadEitherWayAndWrittenInTheLocalesForm)
{
    // Puts the former default locale back at the end, since it is shared by the whole process.
    const auto retablir = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
    QLocale::setDefault(QLocale::French);

    // name, its value, a new value, the name with that one
    const QString cas[][4] = {
        {"Song~4.50", "4,5", "4.5", "Song~4,5"}, {"Song~abc", "", " 2 ", "Song~2"}, {"Song", "", "3,0", "Song~3"},
        {"A~B~1,25", "1,25", "", "A~B"},         {"Song~-1", "", "-1", "Song"},     {"Song~inf", "", "nan", "Song"},
    };
    for (const auto& [nom, valeur, nouvelle, renomme] : cas) {
        EXPECT_EQ(ValeurChevauchement(nom), valeur);
        EXPECT_EQ(NomFichierChevauchement(nom, nouvelle), renomme);
    }
}
