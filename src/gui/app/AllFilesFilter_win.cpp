#include "app/AllFilesFilter.h"

namespace lw::app {

// Windows matches "*.*" against names without a dot too.
QString AllFilesFilter() {
    return QStringLiteral("All Files (*.*)");
}

} // namespace lw::app
