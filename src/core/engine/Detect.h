#pragma once

// The look at a file before its pass: its byte-order mark, its encoding
// where that must be decided, and its line break.

#include "engine/Stream.h"
#include "engine/TextFile.h"

namespace lw::engine {

// The file's form, its line break and, where the lines or X are not plain
// ASCII, whether its body is UTF-8 or the code page.
struct Examined {
    FileForm form;
    QString lineBreak;         // empty when the file has none
    bool foldsToAscii = false; // valid UTF-8 holding KELVIN SIGN or LONG S
    // No UTF-16 and a NUL byte within kBinaryLook bytes: no text at all.
    bool binary = false;
};

// How far a file is looked into for a NUL byte, as grep and git do.
inline constexpr qsizetype kBinaryLook = qsizetype(64) << 10;

// `decide`: tell UTF-8 from the code page, which reads the whole body. A
// binary file is only told so; nothing more is looked at.
// `tellBinary`: look for a NUL byte first.
Examined Examine(Reader& reader, bool decide, qsizetype chunk, bool tellBinary = true);

} // namespace lw::engine
