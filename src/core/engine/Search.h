#pragma once

// The case-insensitive search for an ASCII X, one template over the unit
// width: bytes (a body in UTF-8 or the code page) and UTF-16 units. Qt's
// case folding, as far as an ASCII X needs it: an ASCII letter matches in
// either case and, at 16-bit width, KELVIN SIGN matches "k" and LATIN SMALL
// LETTER LONG S matches "s"; no other unit folds into ASCII.

#include <QStringView>

#include <vector>

namespace lw::engine {

// How candidate positions are found: several at a time with the CPU's
// vector unit where it has one, or one position after the other. Tests
// compare the two; the engine always asks for the first.
enum class Filter { Simd, Plain };

// An ASCII X folded, one unit a character, as FindFolded takes it; `exact`:
// as typed, for an exact search.
template <typename Unit> std::vector<Unit> FoldedAscii(QStringView x, bool exact = false);

// The first match of the folded ASCII X `x` (n units) in text[from, len),
// or -1. Unit: char or char16_t. `exact`: the units are compared as they
// are, and `x` is X as typed; the search is the same, and as fast.
template <typename Unit>
qsizetype FindFolded(const Unit* text, qsizetype len, qsizetype from, const Unit* x, qsizetype n,
                     Filter filter = Filter::Simd, bool exact = false);

// True when X holds a letter that a character beyond ASCII folds to.
bool HasKOrS(QStringView x);

extern template std::vector<char> FoldedAscii<char>(QStringView, bool);
extern template std::vector<char16_t> FoldedAscii<char16_t>(QStringView, bool);
extern template qsizetype FindFolded<char>(const char*, qsizetype, qsizetype, const char*,
                                           qsizetype, Filter, bool);
extern template qsizetype FindFolded<char16_t>(const char16_t*, qsizetype, qsizetype,
                                               const char16_t*, qsizetype, Filter, bool);

} // namespace lw::engine
