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
};

// `decide`: tell UTF-8 from the code page, which reads the whole body.
Examined Examine(Reader& reader, bool decide, qsizetype chunk);

} // namespace lw::engine
