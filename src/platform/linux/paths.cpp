/*
 * Answers questions about paths under Linux rules: letter case, validity, network location and
 * canonical form. Only EstCheminReseau needs outside knowledge, which it takes from the mount
 * table.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

#include <mntent.h>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool EstSystemeDistant(const QString& type)
{
    static const QStringList distants{u"nfs"_s, u"nfs4"_s,   u"cifs"_s, u"smb3"_s, u"9p"_s,
                                      u"afs"_s, u"autofs"_s, u"ceph"_s, u"fuse"_s};
    // Only what precedes the first dot counts: "fuse.sshfs" becomes "fuse", so every FUSE mount
    // with such a type is held to be remote.
    return distants.contains(type.section(u'.', 0, 0));
}

} // namespace

Qt::CaseSensitivity CasseChemins()
{
    return Qt::CaseSensitive;
}

bool CheminValide(const QString& chemin)
{
    const QString rogne = chemin.trimmed();
    // Demands an absolute path that names something: "/" alone fails, as does "/music/".
    return rogne.startsWith(u'/') && !rogne.endsWith(u'/') && !rogne.contains(QChar::Null);
}

// The table of mounts comes from the kernel; statfs() would ask the very server that may be down.
bool EstCheminReseau(const QString& chemin)
{
    if (chemin.startsWith(u"//") || chemin.startsWith(uR"(\\)")) return true;

    const std::unique_ptr<FILE, int (*)(FILE*)> table(setmntent("/proc/self/mounts", "re"), endmntent);
    // Relative parts and ".." are resolved as text, without touching the path's own file system.
    const QString complet = QDir::cleanPath(QDir::current().absoluteFilePath(chemin));
    mntent montage{};
    std::array<char, 8192> ligne{};
    while (table && getmntent_r(table.get(), &montage, ligne.data(), ligne.size())) {
        if (EstSystemeDistant(QString::fromLatin1(montage.mnt_type)) &&
            complet.startsWith(QFile::decodeName(montage.mnt_dir) + u'/'))
            return true;
    }
    return false;
}

QString CheminLong(const QString& chemin)
{
    // Follows symbolic links, and is empty when the file does not exist.
    return QFileInfo(chemin).canonicalFilePath();
}
