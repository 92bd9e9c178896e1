#pragma once

// The insertion modes, in the order the mode selector lists them: the two
// that work on whole lines come after the first four, so that a stored
// position keeps its meaning.

#include <cstddef>
#include <iterator>

namespace lw::engine {

enum class InsertionMode { AfterX, BeforeX, FirstLine, LastLine, AfterLine, BeforeLine };

// Each mode's word, in the enum's order: what lineweft-batch --mode takes and
// what the undo journal writes.
inline constexpr const char* kModeWords[] = {"after", "before",     "first",
                                             "last",  "after-line", "before-line"};
static_assert(std::size(kModeWords) == std::size_t(InsertionMode::BeforeLine) + 1);

inline bool ModeUsesX(InsertionMode mode) {
    return mode != InsertionMode::FirstLine && mode != InsertionMode::LastLine;
}

// The modes that put the lines in only where they are missing
// (EngineOptions::once): not the line modes, for which "already there" would
// have to reach back over lines of any length.
inline bool ModeTakesOnce(InsertionMode mode) {
    return mode != InsertionMode::AfterLine && mode != InsertionMode::BeforeLine;
}

} // namespace lw::engine
