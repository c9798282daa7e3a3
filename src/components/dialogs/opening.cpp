/*
 * Checks what an address, a folder or a file is before passing it to the desktop. The help goes
 * through OuvrirFichier, which itself falls back on OuvrirDossier, and each route ends in Ouvrir,
 * which shows a wait cursor during the call.
 */
#include "components/dialogs/opening.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

void Ouvrir(const QUrl& adresse)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QDesktopServices::openUrl(adresse);
    QGuiApplication::restoreOverrideCursor();
}

// The extension decides, in any case: "NOTES.TXT" is a document, "song.flac" is not. A folder
// named "a.txt" is refused by isFile.
bool EstDocument(const QFileInfo& fichier)
{
    static const QStringList extensions =
        u"txt ini log csv xml htm html pdf zip bmp gif jpg jpeg png emf wmf mp3 ogg wav wma m3u pls"_s.split(u' ');
    return fichier.isFile() && extensions.contains(fichier.suffix(), Qt::CaseInsensitive);
}

} // namespace

void OuvrirAdresse(const QString& adresse)
{
    // Typed without one of these schemes, an address is a web one. A malformed host is no reason to add one.
    static const QRegularExpression complete(u"^(?:(?:https?|ftp)://|mailto:)"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    const QString texte = adresse.trimmed();
    const QUrl url(complete.match(texte).hasMatch() ? texte : u"http://"_s + texte);
    static const QStringList protocoles{u"http"_s, u"https"_s, u"ftp"_s, u"mailto"_s};
    if (!texte.isEmpty() && url.isValid() && protocoles.contains(url.scheme())) Ouvrir(url);
}

void OuvrirDossier(const QString& dossier)
{
    if (const QFileInfo cible(dossier); cible.isDir()) Ouvrir(QUrl::fromLocalFile(cible.absoluteFilePath()));
}

void OuvrirFichier(const QString& fichier)
{
    const QFileInfo cible(fichier);
    // A path where nothing exists passes neither test, and nothing happens.
    if (EstDocument(cible))
        Ouvrir(QUrl::fromLocalFile(cible.absoluteFilePath()));
    else if (cible.exists())
        OuvrirDossier(cible.absolutePath());
}

void AfficherAide(const QString& sujet)
{
    const QDir aide(QCoreApplication::applicationDirPath() + u"/help"_s);
    // The empty subject is tested first because QDir::exists prints a warning for an empty name.
    OuvrirFichier(aide.filePath(!sujet.isEmpty() && aide.exists(sujet) ? sujet : u"Tarvolen.htm"_s));
}
