#pragma once

// The four insertion modes, in the order the mode selector lists them. A mode
// is recognised by its exact entry text.

#include <QString>

namespace lw {

inline const QString kModeAfterX =
    QStringLiteral("Insert 'Lines To Insert' after each 'X' in text files");
inline const QString kModeBeforeX =
    QStringLiteral("Insert 'Lines To Insert' before each 'X' in text files");
inline const QString kModeFirstLine =
    QStringLiteral("Insert 'Lines To Insert' as first line in each text file");
inline const QString kModeLastLine =
    QStringLiteral("Insert 'Lines To Insert' as last line in each text file");

inline bool ModeUsesX(const QString& entryText) {
    return entryText == kModeAfterX || entryText == kModeBeforeX;
}

} // namespace lw
