#pragma once

#include <QByteArray>

#include <optional>

// Secrets that only the current user's account, on this computer, can read back.

std::optional<QByteArray> ProtegerSecret(const QByteArray& clair);

/// Nothing when the data was altered, or protected under another account.
std::optional<QByteArray> DeprotegerSecret(const QByteArray& protege);
