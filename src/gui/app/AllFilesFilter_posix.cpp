#include "app/AllFilesFilter.h"

#include <QCoreApplication>

namespace lw::app {

// "*.*" would hide names without a dot on Linux.
QString AllFilesFilter() {
    return QCoreApplication::translate("lw::app", "All Files") + QStringLiteral(" (*)");
}

} // namespace lw::app
