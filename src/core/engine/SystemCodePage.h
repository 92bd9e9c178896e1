#pragma once

// The platform's own single-byte code page, where it has one; each platform
// has its own source file.

#include <QString>

#include <array>

namespace lw::engine {

// Replaces `toUnicode` and `name` (Windows-1252 when called) with the
// system's code page when that is a single-byte one; else leaves them.
void LoadSystemCodePage(std::array<char16_t, 256>& toUnicode, QString& name);

} // namespace lw::engine
