#pragma once

// The mode selector's entry texts. An entry is recognised by its exact
// text (case-sensitive, whole text), never by its position.

#include "engine/Modes.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace lw::app {

// The entries in the selector's order, as translation sources: the texts are
// made when shown, after the translation is installed.
inline constexpr const char* kModeEntrySources[] = {
    QT_TRANSLATE_NOOP("lw::app", "Insert 'Lines To Insert' after each 'X' in text files"),
    QT_TRANSLATE_NOOP("lw::app", "Insert 'Lines To Insert' before each 'X' in text files"),
    QT_TRANSLATE_NOOP("lw::app", "Insert 'Lines To Insert' as first line in each text file"),
    QT_TRANSLATE_NOOP("lw::app", "Insert 'Lines To Insert' as last line in each text file"),
    QT_TRANSLATE_NOOP("lw::app", "Insert 'Lines To Insert' after each line holding 'X'"),
    QT_TRANSLATE_NOOP("lw::app", "Insert 'Lines To Insert' before each line holding 'X'")};
inline constexpr engine::InsertionMode kModeEntryModes[] = {
    engine::InsertionMode::AfterX,    engine::InsertionMode::BeforeX,
    engine::InsertionMode::FirstLine, engine::InsertionMode::LastLine,
    engine::InsertionMode::AfterLine, engine::InsertionMode::BeforeLine};

// The entry of `mode` as shown, in the language installed.
inline QString ModeEntryText(engine::InsertionMode mode) {
    return QCoreApplication::translate("lw::app", kModeEntrySources[int(mode)]);
}

// Compared with the texts as shown, so that a translated selector is
// recognised as exactly as the English one.
inline std::optional<engine::InsertionMode> ModeForEntryText(const QString& text) {
    for (const engine::InsertionMode mode : kModeEntryModes)
        if (text == ModeEntryText(mode))
            return mode;
    return std::nullopt;
}

} // namespace lw::app
