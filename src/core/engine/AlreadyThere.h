#pragma once

// What a run that puts the lines in only where they are missing looks for:
// the text a mode would put in at one place, compared with what the file
// holds there; and the lines a file must start with, which the first-line
// mode leaves on top.

#include "engine/TextFile.h"

#include <QByteArray>
#include <QStringView>

#include <optional>
#include <vector>

namespace lw::engine {

// The text a run puts in at one place, as it is looked for in a file. Only
// what the run itself chooses may differ: each of its line breaks (the
// file's own kind, as the run chose it) matches a line break of any kind,
// CR LF, LF or CR. Every other unit must be the same.
template <typename Unit> class LookedFor {
public:
    // `text` as the run puts it in. Unit char: its bytes in `encoding`, a
    // one-byte form; none when the encoding cannot hold it. char16_t: its
    // UTF-16 units, as a file in UTF-16 holds them or a body decoded to
    // text does.
    static std::optional<LookedFor> Of(QStringView text, TextEncoding encoding);
    // The most units a match can take: each line break counts as two.
    qsizetype maxUnits() const { return max_; }
    // Where a match that begins at `at` in t[0, len) ends, or -1.
    qsizetype matchForward(const Unit* t, qsizetype len, qsizetype at) const;
    // Where a match that ends at `end` begins, not before `from`, or -1.
    qsizetype matchBackward(const Unit* t, qsizetype from, qsizetype end) const;

private:
    struct Piece {
        bool lineBreak = false;
        std::vector<Unit> units;
    };
    std::vector<Piece> pieces_;
    qsizetype max_ = 0;
};

extern template class LookedFor<char>;
extern template class LookedFor<char16_t>;

// The bytes a body in `encoding` starts with (`body`, the mark left out) or
// ends with (`tail`), compared with `text` as LookedFor does.
bool BodyStartsWith(const QByteArray& body, QStringView text, TextEncoding encoding);
bool BodyEndsWith(const QByteArray& tail, QStringView text, TextEncoding encoding);
// The most bytes of a file in `encoding` that `text` can match.
qsizetype MaxMatchBytes(QStringView text, TextEncoding encoding);

// How far into a body the first-line mode looks for the lines it keeps on
// top; a line longer than that is none of them.
inline constexpr qsizetype kKeptLook = qsizetype(64) << 10;

// The lines a body must start with, which the first-line mode puts its
// lines after: a script's interpreter line (`#!`), an XML declaration (which
// must open the file) with the line break right after it, and a Python
// encoding line on line 1 or 2 (with the line before it). `body` is the
// body's first bytes, the mark left out; `whole`: it is the whole body.
struct KeptOnTop {
    qsizetype bytes = 0;
    // The kept lines end in a line break; else the lines go in after one.
    bool endsWithBreak = false;
    // Where line 2 begins when it is kept as well; else 0.
    qsizetype secondLine = 0;
};
KeptOnTop LinesKeptOnTop(const QByteArray& body, bool whole, TextEncoding encoding);

} // namespace lw::engine
