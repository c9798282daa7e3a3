#pragma once

#include <QString>

#include <chrono>

/// Whether the host's first IPv4 address answers one ICMP echo in time. Where the system lets this user send none,
/// any host whose name resolves counts as reachable. Blocks, name look-up included: for workers only.
bool EnvoyerPing(const QString& hote, std::chrono::milliseconds delai);
