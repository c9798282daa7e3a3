#pragma once

#include "core/database/database.h"
#include "support/servers/ftp.h"

/// Monday's show from 8:00 to 8:59 is recorded in mono and podcast as soon as it ends.
void ProgrammerLaMatinale(TSqliteBase& base, const QString& dossier, const TServeurVsftpd& ftp);
