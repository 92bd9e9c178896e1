/*
 * Gives the default line break for this platform's build: a lone LF.
 */
#include "engine/TextFile.h"

namespace lw::engine {

QString DefaultLineBreak() {
    return QStringLiteral("\n");
}

} // namespace lw::engine
