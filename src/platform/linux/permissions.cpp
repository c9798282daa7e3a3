/*
 * Replaces a path's permissions with reading and writing for its owner alone.
 */
#include "platform/permissions.h"

#include <QFile>
#include <QFileInfo>

bool ReserverAuProprietaire(const QString& chemin)
{
    QFile::Permissions droits = QFile::ReadOwner | QFile::WriteOwner;
    // Without this right the owner could not enter the folder.
    droits.setFlag(QFile::ExeOwner, QFileInfo(chemin).isDir());
    return QFile::setPermissions(chemin, droits);
}
