#include "app/AllFilesFilter.h"

namespace lw::app {

// "*.*" would hide names without a dot on Linux.
QString AllFilesFilter() {
    return QStringLiteral("All Files (*)");
}

} // namespace lw::app
