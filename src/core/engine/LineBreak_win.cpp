/*
 * Gives the default line break for this platform's build: CR then LF.
 */
#include "engine/TextFile.h"

namespace lw::engine {

QString DefaultLineBreak() {
    return QStringLiteral("\r\n");
}

} // namespace lw::engine
