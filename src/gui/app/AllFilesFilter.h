#pragma once

// The filter of the "Add File(s)" dialog that shows every file
// (AllFilesFilter_posix.cpp, AllFilesFilter_win.cpp).

#include <QString>

namespace lw::app {

QString AllFilesFilter();

} // namespace lw::app
