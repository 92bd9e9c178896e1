#pragma once

// The shipped sample files: the record of their paths taken at the first
// start, kept scrambled in the settings store, and the walk that scrambles it.

#include <QString>
#include <QStringList>

namespace lw::report {
class Guard;
}

namespace lw::samples {

inline const QString kSampleKey = QStringLiteral("tarnwick");

// The walk counts with a signed 16-bit counter; longer texts overflow.
inline constexpr int kMaxScrambleLength = 32767;

// One step of the walk on character codes 1 to 255: a = the text's code,
// b = the key's code.
int ScrambleCode(int a, int b);
int UnscrambleCode(int a, int b);

// On Windows every character is one code of the ANSI code page. Elsewhere the
// codes are the bytes of the text's UTF-8 form, so that every path survives;
// the scrambled text then holds one character U+0001..U+00FF per byte.
// Both throw lw::report::Failure: code 6
// "Overflow" for more than kMaxScrambleLength codes, code 5 for a character
// that has no code.
QString ScrambleText(const QString& text, const QString& key);
QString UnscrambleText(const QString& text, const QString& key);

// programFolder + separator + "Samples".
QString SamplesFolder(const QString& programFolder);

// The folder that holds the program's data, which the window treats as its
// program folder: the executable's own folder when a Samples folder lies
// beside it (the build tree), else the installed data folder
// ../share/lineweft relative to it. Native separators, no trailing one.
QString DataFolder(const QString& executableFolder);

// Records the full path of every file now in the Samples folder, joined by
// "|", scrambled, in the setting `Snapshot`. Failures reach the caller.
void TakeSampleSnapshot(const QString& programFolder);
// At start: the record is taken where none is kept yet, its failure
// reported under `guard`. False when taking it failed just now: the store
// cannot be written, which is then said once.
bool RecordSamplesAtStart(const QString& programFolder, lw::report::Guard& guard);

// The recorded paths, in recorded order; nothing when nothing was recorded.
// A never-written setting unscrambles to a piece that names no file.
QStringList SnapshotPaths();

} // namespace lw::samples
