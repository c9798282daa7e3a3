#include "platform/shortcuts.h"

#include "platform/paths.h"
#include "platform/special_folders.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

using namespace Qt::StringLiterals;

// A desktop entry escapes twice: each word of the command line, then every value as a whole.
namespace {

QString EchapperValeur(QString valeur)
{
    return valeur.replace(u'\\', uR"(\\)"_s).replace(u'\n', uR"(\n)"_s).replace(u'\r', uR"(\r)"_s);
}

QString CiterMot(QString mot)
{
    static const QRegularExpression simple(uR"(\A[\w/.+=:,@%-]+\z)"_s);
    static const QRegularExpression reserve(uR"((["`$\\]))"_s);
    mot.replace(u'%', u"%%"_s);
    return simple.match(mot).hasMatch() ? mot : u'"' + mot.replace(reserve, uR"(\\1)"_s) + u'"';
}

QString PremierMot(QString commande)
{
    static const QRegularExpression premier(uR"re(^"((?:[^"\\]|\\.)*)"|^(\S+))re"_s);
    static const QRegularExpression echappe(uR"(\\(.))"_s);
    const QRegularExpressionMatch mot = premier.match(commande.replace(uR"(\\)"_s, uR"(\)"_s));
    return mot.captured(mot.lastCapturedIndex()).replace(echappe, uR"(\1)"_s).replace(u"%%"_s, u"%"_s);
}

} // namespace

QString ExtensionRaccourci()
{
    return u".desktop"_s;
}

bool CreerRaccourci(const QString& cible, const QString& fichier, const QString& description,
                    const QStringList& arguments)
{
    const QFileInfo raccourci(fichier.endsWith(ExtensionRaccourci()) ? fichier : fichier + ExtensionRaccourci());
    QStringList commande{CiterMot(cible)};
    for (const QString& argument : arguments)
        commande += CiterMot(argument);

    // The entry stays in the user's folders once the package is removed: TryExec has the session and the menu skip it
    // then, rather than start a program that is gone.
    const QByteArray contenu =
        u"[Desktop Entry]\nType=Application\nName=%1\nComment=%2\nTryExec=%3\nExec=%4\nIcon=%5\n"
        "Categories=AudioVideo;Audio;\n"_s
            .arg(EchapperValeur(raccourci.completeBaseName()), EchapperValeur(description), EchapperValeur(cible),
                 EchapperValeur(commande.join(u' ')), EchapperValeur(QFileInfo(cible).fileName().toLower()))
            .toUtf8();
    QSaveFile sortie(raccourci.filePath());
    if (!QDir().mkpath(raccourci.absolutePath()) || !sortie.open(QIODevice::WriteOnly)) return false;
    // Desktops launch only the icons that are executable.
    if (MemeChemin(raccourci.absolutePath(), ChercherDossierSpecial(GenreDossier::Bureau)))
        sortie.setPermissions(sortie.permissions() | QFile::ExeOwner);
    return sortie.write(contenu) == contenu.size() && sortie.flush() && sortie.commit();
}

QString CibleRaccourci(const QString& fichier)
{
    static const QRegularExpression commande(uR"(^Exec *= *(.*)$)"_s, QRegularExpression::MultilineOption);
    QFile entree(fichier);
    if (!entree.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return PremierMot(commande.match(QString::fromUtf8(entree.readAll())).captured(1));
}
