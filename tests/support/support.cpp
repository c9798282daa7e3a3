/*
 * Gives tests readable failure output, waiting, dates, files, repeatable bytes and a temporary
 * time zone. Reading a file is lenient and writing one is strict: the servers rely on an absent
 * file reading as empty.
 */
#include "support/support.h"

#include "core/error.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

void PrintTo(const QString& texte, std::ostream* sortie)
{
    *sortie << '"' << texte.toStdString() << '"';
}

void PrintTo(const QByteArray& octets, std::ostream* sortie)
{
    *sortie << testing::PrintToString(octets.left(2000).toStdString());
}

bool Attendre(const std::function<bool()>& condition, std::chrono::milliseconds limite)
{
    return QTest::qWaitFor(condition, static_cast<int>(limite.count()));
}

TDateTime Le(const char* date)
{
    // In "2026-12-21 13:05:09" the date is the first 10 characters and the time starts at 11, past
    // the separator.
    const QString texte = QString::fromLatin1(date);
    const QTime heure = texte.size() > 10 ? QTime::fromString(texte.mid(11), Qt::ISODate) : QTime(0, 0);
    return ComposerDate(QDate::fromString(texte.left(10), Qt::ISODate), heure);
}

QByteArray ContenuDe(const QString& fichier)
{
    QFile source(fichier);
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

void Deposer(const QString& fichier, const QByteArray& contenu)
{
    QDir().mkpath(QFileInfo(fichier).path());
    QFile cible(fichier);
    if (!cible.open(QIODevice::WriteOnly) || cible.write(contenu) != contenu.size())
        throw EErreur(fichier + ": " + cible.errorString());
}

QByteArray OctetsAleatoires(qsizetype taille)
{
    // One word more than the division gives covers the remainder: 5 bytes take 2 words, of which 5
    // of the 8 bytes are kept.
    std::vector<quint32> mots(taille / sizeof(quint32) + 1);
    QRandomGenerator(static_cast<quint32>(taille)).generate(mots.begin(), mots.end());
    return {reinterpret_cast<const char*>(mots.data()), taille};
}

TFuseauEssai::TFuseauEssai(const char* fuseau) : m_ancien(qgetenv("TZ"))
{
    qputenv("TZ", fuseau);
}

TFuseauEssai::~TFuseauEssai()
{
    // A null value means that TZ was not set at all, which differs from an empty TZ and so is
    // restored by unsetting it.
    m_ancien.isNull() ? qunsetenv("TZ") : qputenv("TZ", m_ancien);
}
