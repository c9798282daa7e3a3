/*
 * Loads Qt's own translation file for the current language, and swaps it when the language
 * changes.
 */
#include "components/desktop/qt_language.h"

#include "core/language/texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

void TraduireQt()
{
    auto* traducteur = new QTranslator(qApp);
    SuivreLangue(traducteur, [traducteur] {
        // Taken out first, so a language without a file leaves Qt's built-in texts.
        QCoreApplication::removeTranslator(traducteur);
        if (traducteur->load(LocaleDeLaLangue(), u"qtbase"_s, u"_"_s,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(traducteur);
    });
}
