#pragma once

#include <QByteArray>
#include <QString>

// Both give the archive with one more deflated entry, and throw EErreur. An empty archive starts a new one.

QByteArray AjouterAuZip(QByteArrayView contenu, const QString& nomEntree, const QByteArray& archive = {});

/// The file is never held in memory whole.
QByteArray AjouterFichierAuZip(const QString& fichier, const QString& nomEntree, const QByteArray& archive = {});
