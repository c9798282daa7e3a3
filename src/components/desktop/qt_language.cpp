#include "components/desktop/qt_language.h"

#include "core/language/texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

QLocale LocaleDeLaLangue()
{
    // A language has only a name, which the user may change; its months tell which one it is.
    for (const auto langue : {QLocale::French, QLocale::English, QLocale::Spanish})
        if (QLocale(langue).monthName(1).compare(NomMois(1), Qt::CaseInsensitive) == 0) return QLocale(langue);
    return {};
}

void TraduireQt()
{
    auto* traducteur = new QTranslator(qApp);
    SuivreLangue(traducteur, [traducteur] {
        QCoreApplication::removeTranslator(traducteur);
        if (traducteur->load(LocaleDeLaLangue(), u"qtbase"_s, u"_"_s,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(traducteur);
    });
}
