#pragma once

#include "audience/monitoring/server.h"

// The answer of a poll, whoever made it: a record per server, each followed by a NUL, then one more NUL.
// A record is "3|capacity|listeners|bitrate|average", or the state alone.

QByteArray EcrireReleve(const std::vector<TMesureServeur>& mesures);

/// Nothing unless the answer is complete and holds exactly `nombre` records.
std::optional<std::vector<TMesureServeur>> LireReleve(const QByteArray& retour, size_t nombre);

/// One record per line, for the user who wants to see what a script really says.
QString ReleveLisible(QByteArray retour);
