#pragma once

#include <QDate>
#include <QTime>

#include <chrono>
#include <optional>

/// How much of a typed date or time a reading asks for.
enum class FormeSaisie {
    /// Every group at its full width, or all the digits of them run together: no further digit could make it another
    /// value, so it may be taken while it is being typed.
    Entiere,
    /// Also one-digit groups, a two-digit year and a date without its year: what the user means once the field is left.
    Libre,
};

/// A date typed in the order of `motif` (a pattern such as "dd/MM/yyyy" or "yyyy/MM/dd"), its groups parted by any
/// signs but letters. A two-digit year is the one nearest to `reference`'s, a missing year is `reference`'s. Nothing
/// before 1970.
std::optional<QDate> LireDateTapee(QStringView texte, QStringView motif, QDate reference, FormeSaisie forme);

/// A time of day, hours first, then minutes and, if the field shows them, seconds; a missing group is 0.
std::optional<QTime> LireHeureTapee(QStringView texte, bool avecSecondes, FormeSaisie forme);

/// A length of time "h:mm:ss", each group of one or two digits, or its six digits run together; up to 99:59:59.
std::optional<std::chrono::seconds> LireDureeTapee(QStringView texte);
