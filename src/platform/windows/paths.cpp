#include "platform/paths.h"

#include "platform/windows/win32.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

Qt::CaseSensitivity CasseChemins()
{
    return Qt::CaseInsensitive;
}

bool CheminValide(const QString& chemin)
{
    // A drive or a share, the folders, then a name, which may be a pattern.
    static const QRegularExpression forme(QRegularExpression::anchoredPattern(
        uR"(([A-Za-z]:|//[^/"*<>?|\0]+/[^/"*<>?|\0]+)/([^"*<>?|\0]*/)?[^/"<>|\0]+)"_s));
    return forme.match(QDir::fromNativeSeparators(chemin.trimmed())).hasMatch();
}

bool EstCheminReseau(const QString& chemin)
{
    const QString complet = CheminNatif(QDir::current().absoluteFilePath(chemin));
    return complet.startsWith(uR"(\\)") || GetDriveTypeW(Large(complet.left(2) + u'\\')) == DRIVE_REMOTE;
}

QString CheminLong(const QString& chemin)
{
    if (!QFileInfo::exists(chemin)) return {};
    const QString complet = CheminNatif(QFileInfo(chemin).absoluteFilePath());
    std::wstring tampon(GetLongPathNameW(Large(complet), nullptr, 0), L'\0');
    GetLongPathNameW(Large(complet), tampon.data(), static_cast<DWORD>(tampon.size()));
    // The long form needs the right to list every folder on the way.
    return QDir::cleanPath(tampon.empty() ? complet : QString::fromWCharArray(tampon.c_str()));
}
