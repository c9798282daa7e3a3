#pragma once

#include "titling/sources/source.h"

#include <stop_token>

/// The title that a source's text or page holds; empty when it holds none.
QString ExtraireTitre(const TTitreSource& source, const QString& reponse);

/// Reads a source once. Blocks, and throws EReseau.
QString LireSource(const TTitreSource& source, std::stop_token arret = {});

/// An offset that starts the reading of an Icecast status page a safe way ahead of the mount; 1 when it is not there.
int CalculerOffset(const QString& page, const QString& montage);

/// Fetches the whole page for CalculerOffset. Blocks; a server that cannot be read gives 1.
int TesterOffset(const QString& url, const QString& montage, std::stop_token arret = {});
