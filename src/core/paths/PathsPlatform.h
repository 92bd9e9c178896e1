#pragma once

// What Paths_posix.cpp and Paths_win.cpp each define for Paths.cpp.

#include <QString>

namespace lw::paths {

// True when `path` holds a character the platform takes as a wildcard:
// "*" or "?" on Windows, which has no file names with them; never on Linux,
// where both are characters like any other.
bool HasWildcard(const QString& path);

} // namespace lw::paths
