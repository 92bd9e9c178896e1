#include "engine/SystemCodePage.h"

namespace lw::engine {

// No platform code page here: Windows-1252 stands in for it.
void LoadSystemCodePage(std::array<char16_t, 256>&, QString&) {}

} // namespace lw::engine
