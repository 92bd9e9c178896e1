#pragma once

// The four insertion modes, in the order the mode selector lists them.

namespace lw::engine {

enum class InsertionMode { AfterX, BeforeX, FirstLine, LastLine };

inline bool ModeUsesX(InsertionMode mode) {
    return mode == InsertionMode::AfterX || mode == InsertionMode::BeforeX;
}

} // namespace lw::engine
