#pragma once

// The four insertion modes, in the order the mode selector lists them.

#include <cstddef>
#include <iterator>

namespace lw::engine {

enum class InsertionMode { AfterX, BeforeX, FirstLine, LastLine };

// Each mode's word, in the enum's order: what lineweft-batch --mode takes and
// what the undo journal writes.
inline constexpr const char* kModeWords[] = {"after", "before", "first", "last"};
static_assert(std::size(kModeWords) == std::size_t(InsertionMode::LastLine) + 1);

inline bool ModeUsesX(InsertionMode mode) {
    return mode == InsertionMode::AfterX || mode == InsertionMode::BeforeX;
}

} // namespace lw::engine
