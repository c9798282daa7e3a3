#pragma once

#include "core/settings/setting.h"

#include <QStringList>

#include <span>

// The user arranges the sort keys of a report in a list. Each key has a digit, and the ordering code is the digits
// in order of priority.

/// An ordering code that always fits the report's grouping: it is an arrangement of that grouping's default code,
/// which it goes back to when the grouping changes. Declare it after `regroupement`, the index in `defauts`.
class TReglageClassement : public TReglageTexte
{
public:
    TReglageClassement(TGroupeReglages& groupe, QStringView cle, const TReglageEntier& regroupement,
                       QStringList defauts);

private:
    QString Admettre(const QString& code) const override;

    const TReglageEntier& m_regroupement;
    QStringList m_defauts;
};

/// What follows ORDER BY; `termes` holds the SQL of each digit. Throws on any other character.
QString ClauseClassement(const QString& code, std::span<const QStringView> termes);
