#pragma once

// The mode selector's four entry texts. An entry is recognised by its exact
// text (case-sensitive, whole text), never by its position.

#include "engine/Modes.h"

#include <QString>

#include <optional>

namespace lw {

inline const QString kModeAfterX =
    QStringLiteral("Insert 'Lines To Insert' after each 'X' in text files");
inline const QString kModeBeforeX =
    QStringLiteral("Insert 'Lines To Insert' before each 'X' in text files");
inline const QString kModeFirstLine =
    QStringLiteral("Insert 'Lines To Insert' as first line in each text file");
inline const QString kModeLastLine =
    QStringLiteral("Insert 'Lines To Insert' as last line in each text file");

inline std::optional<InsertionMode> ModeForEntryText(const QString& text) {
    if (text == kModeAfterX)
        return InsertionMode::AfterX;
    if (text == kModeBeforeX)
        return InsertionMode::BeforeX;
    if (text == kModeFirstLine)
        return InsertionMode::FirstLine;
    if (text == kModeLastLine)
        return InsertionMode::LastLine;
    return std::nullopt;
}

} // namespace lw
