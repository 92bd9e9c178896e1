#pragma once

// What Settings_posix.cpp and Settings_win.cpp each define for Settings.cpp.

#include <QString>

namespace lw::settings {

// False when a write to the store `fileName` (as QSettings names it) cannot
// succeed, so that it is refused before Qt is handed it.
bool StoreTakesWrites(const QString& fileName);

} // namespace lw::settings
