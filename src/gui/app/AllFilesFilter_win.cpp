#include "app/AllFilesFilter.h"

#include <QCoreApplication>

namespace lw::app {

// Windows matches "*.*" against names without a dot too.
QString AllFilesFilter() {
    return QCoreApplication::translate("lw::app", "All Files") + QStringLiteral(" (*.*)");
}

} // namespace lw::app
