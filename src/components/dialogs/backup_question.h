#pragma once

#include <functional>

/// Lets the user save a copy of the database, and calls its argument only once that has succeeded.
using TExportBase = std::function<void(const std::function<void()>& suite)>;

/// Offers a copy before something is destroyed. `suite` runs unless the user gives up or the copy fails.
void ProposerSauvegarde(const TExportBase& exporter, const std::function<void()>& suite);
