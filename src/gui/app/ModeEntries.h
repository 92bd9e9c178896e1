#pragma once

// The mode selector's four entry texts. An entry is recognised by its exact
// text (case-sensitive, whole text), never by its position.

#include "engine/Modes.h"

#include <QString>

#include <optional>

namespace lw::app {

inline const QString kModeAfterX =
    QStringLiteral("Insert 'Lines To Insert' after each 'X' in text files");
inline const QString kModeBeforeX =
    QStringLiteral("Insert 'Lines To Insert' before each 'X' in text files");
inline const QString kModeFirstLine =
    QStringLiteral("Insert 'Lines To Insert' as first line in each text file");
inline const QString kModeLastLine =
    QStringLiteral("Insert 'Lines To Insert' as last line in each text file");

inline std::optional<engine::InsertionMode> ModeForEntryText(const QString& text) {
    if (text == kModeAfterX)
        return engine::InsertionMode::AfterX;
    if (text == kModeBeforeX)
        return engine::InsertionMode::BeforeX;
    if (text == kModeFirstLine)
        return engine::InsertionMode::FirstLine;
    if (text == kModeLastLine)
        return engine::InsertionMode::LastLine;
    return std::nullopt;
}

} // namespace lw::app
