#pragma once

#include <QStringList>

/// Has this program started again, with these arguments, once this process has gone. Ending it is up to the caller.
/// Needs the application object.
[[nodiscard]] bool RedemarrerProgramme(const QStringList& arguments = {});
