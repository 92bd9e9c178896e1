#pragma once

// The pass over a file's body: the text is written as it was, with the
// replacement's pieces before and after each occurrence of X.

#include "engine/Match.h"
#include "engine/Stream.h"
#include "engine/TextFile.h"
#include "report/ErrorReport.h"

#include <optional>

namespace lw::engine {

// What goes in at each occurrence, before and after it: the occurrence itself
// stays as it stands in the file. Lines that the file's encoding cannot hold
// stop the search at the first occurrence: only then would they be written.
struct Replacement {
    // Where the lines go: around each occurrence, or as whole lines after or
    // before each line that holds one (once a line, however many it holds).
    enum class Place { AtX, AfterLine, BeforeLine };
    Place place = Place::AtX;
    QByteArray before;    // AtX
    QByteArray after;     // AtX
    QByteArray line;      // the whole lines, their own line break included
    QByteArray lineBreak; // the file's, for a last line that has none
    std::optional<lw::report::Failure> unencodable;
    // Only where missing: the text that goes in, as it is looked for beside
    // each occurrence (before it where `onceBefore`, else after it); an
    // occurrence that has it there gets nothing. None: every occurrence gets
    // the lines.
    std::optional<QString> once;
    bool onceBefore = false;
    // The form `once` is looked for in a body searched as bytes.
    TextEncoding encoding = TextEncoding::Utf8;
};

// How the pass recognises an occurrence.
struct ScanMatch {
    XMatch match;
    // Set when whole words are matched in a body whose encoding is undecided
    // and a character beyond ASCII stood beside a candidate: it was read as
    // UTF-8, and the pass must be made again should the body be no UTF-8.
    bool* guessedBeside = nullptr;
};

// A body in a one-byte form (UTF-8 or the code page) for an ASCII X, searched
// as bytes: the bytes between occurrences are written as they are.
// `validator`, when given, is fed the whole body. `ahead`: the body is read by
// a thread of its own (ReadAhead) while the chunk before is searched.
// `encoding`: the body's (UTF-8, the code page or undecided), which tells the
// characters beside an occurrence apart. Answers the lines put in; `present`,
// when given, is told the occurrences that had them already
// (Replacement::once).
qint64 ScanBytes(const Reader& reader, qint64 from, QStringView x, const Replacement& replacement,
                 Writer& out, qsizetype chunk, Utf8Validator* validator, bool ahead = false,
                 TextEncoding encoding = TextEncoding::Undecided, const ScanMatch& match = {},
                 qint64* present = nullptr);

// A body as text, for every case the byte scan cannot take: UTF-16, an X
// beyond ASCII, a UTF-8 file with characters that fold to ASCII letters. The
// text between occurrences is written back in the file's own encoding, which
// gives its bytes back unchanged.
qint64 ScanUnits(const Reader& reader, qint64 from, TextEncoding encoding, const QString& x,
                 const Replacement& replacement, Writer& out, qsizetype chunk, bool ahead = false,
                 const XMatch& match = {}, qint64* present = nullptr);

} // namespace lw::engine
