/*
 * Starts a virtual X server, then a window manager on it, and drives the windows there with
 * command-line X tools. The constructor waits for each stage, since the display number must be
 * known before any client can connect. The tools get that display through Executer, which leaves
 * this process's own DISPLAY alone.
 */
#include "support/linux/screen.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

TEcranPrive::TEcranPrive()
{
    m_serveur.Lancer(u"Xvfb"_s, u"-displayfd 1 -noreset -nolisten tcp -screen 0 1280x860x24"_s.split(u' '));
    QRegularExpressionMatch numero;
    // With -displayfd the server picks a free display and prints its number. Requiring the newline
    // keeps a half-written "12" from being read as 1.
    Patienter([&] { return (numero = QRegularExpression(u"(?m)^(\\d+)\\n"_s).match(m_serveur.Journal())).hasMatch(); },
              u"Xvfb does not start"_s);
    m_nom = u':' + numero.captured(1);

    m_gestionnaire.Lancer(u"icewm-session"_s, {u"--nobg"_s}, {u"DISPLAY="_s + m_nom, u"HOME="_s + m_maison.path()});
    Patienter(
        [&] {
            return Executer(u"xwininfo"_s, {u"-root"_s, u"-tree"_s}).contains(u"YXTrayProxy");
        },
        u"The notification area does not start"_s);
}

QString TEcranPrive::Executer(const QString& programme, const QStringList& arguments) const
{
    QProcess client;
    client.start(u"env"_s, QStringList{u"DISPLAY="_s + m_nom, u"LC_ALL=C.UTF-8"_s, programme} + arguments);
    client.waitForFinished();
    return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
}

QString TEcranPrive::Fenetre(const QString& titre) const
{
    return Executer(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--limit"_s, u"1"_s, u"--name"_s, titre});
}

void TEcranPrive::Taper(const QString& titre, const QStringList& touches) const
{
    QString fenetre;
    Patienter([&] { return !(fenetre = Fenetre(titre)).isEmpty(); }, u"No window is called "_s + titre);
    // --sync holds the keys back until the window is active; they could otherwise land in another
    // one.
    Executer(u"xdotool"_s, QStringList{u"windowactivate"_s, u"--sync"_s, fenetre, u"key"_s} + touches);
}

void TEcranPrive::Capturer(const QString& nom) const
{
    const QString dossier = qEnvironmentVariable("TARVOLEN_SCREENSHOTS");
    if (!dossier.isEmpty()) Executer(u"import"_s, {u"-window"_s, u"root"_s, u"%1/%2.png"_s.arg(dossier, nom)});
}
