#pragma once

#include <QRect>

class TClasseur;
class TServiceOptions;
struct TReglagesFenetre;

inline constexpr int LargeurMinimale = 600;

/// The stored position and size, cut to `zone` and with at least five pixels inside it; centred at first.
QRect GeometrieFenetre(const TReglagesFenetre& reglages, const QRect& zone);

/// Restores the order of the main tabs and the page in view of every page control, and keeps them for the next start.
void MemoriserOnglets(TClasseur& principal, TServiceOptions& options);

/// The help page of what is in view.
QString PageAideContextuelle(const TClasseur& principal);
