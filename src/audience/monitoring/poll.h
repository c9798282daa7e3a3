#pragma once

#include "audience/monitoring/server.h"
#include "core/threads/worker.h"

// Both ways to poll block, and give the answer that records.h reads.

/// Reads the status pages from this computer, one after the other.
QByteArray InterrogerDirectement(const TServeurs& serveurs, const TContexteFil& fil = {});

/// Has the station's analysis script read them. Throws EReseau.
QByteArray InterrogerParScript(const TServeurs& serveurs, const QString& adresse, const QString& cle,
                               const TContexteFil& fil = {});

/// Drops the XML declaration, the document type and the comments of a status page.
QString SupprimerPrologueXml(QStringView page);
