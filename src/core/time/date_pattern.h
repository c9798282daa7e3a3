#pragma once

#include "core/time/clock.h"

#include <QString>

/// Writes a date by one of the suite's patterns, whose letters ignore case:
///
///     d dd ddd dddd   day: number, padded, short name, long name     ddddd dddddd   short, long regional date
///     m mm mmm mmmm   month, likewise; m and mm are minutes after h  t tt           short, long regional time
///     yy yyyy         year                                           c or nothing   date, and time unless midnight
///     h n s z         hour, minute, second, millisecond; hh nn ss zzz are padded
///     am/pm a/p ampm  12-hour clock     / :   the regional separators     "text" 'text'   copied as it is
///
/// Names and regional forms are those of the default QLocale.
QString FormaterSelonModele(TDateTimePrecis date, QStringView modele);
