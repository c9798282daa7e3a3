#pragma once

#include <QString>

/// A script for the station's web server, as it is saved: the digest of its key in place of "@@CLE@@", and the
/// station's time zone in place of "@@FUSEAU@@", so that it shows the station's times wherever it is hosted.
QString PreparerScriptWeb(QString texte, const QString& cle);
