#pragma once

// The four insertion operations. Each reads one file whole, builds the new
// text and writes it back over the same file; each reports its own failures
// and returns. The lines text is handed in by the caller (the window passes
// what "Lines To Insert:" holds at that moment).

#include <QString>

#include <vector>

namespace AddRemove {

inline constexpr QStringView kNewlineToken = u"[newline]";

// "[newline]" and every typed line break (CR LF, LF or CR) become
// `lineBreak`; nothing else changes.
QString ApplyTokenRule(QStringView typed, QStringView lineBreak);

// `lineBreak` when the lines text as typed is longer than the token, else
// nothing.
QString JoiningBreak(QStringView linesText, QStringView lineBreak);

// Start of every occurrence of `search` in `text`, case-insensitive, in one
// pass without overlaps.
std::vector<qsizetype> FindOccurrences(QStringView text, QStringView search);

void InsertTextAtBeginningInFile(const QString& path, const QString& linesText);
void InsertTextAtLastInFile(const QString& path, const QString& linesText);
void InsertTextAfterEachXInFile(const QString& path, const QString& x, const QString& linesText);
void InsertTextBeforeEachXInFile(const QString& path, const QString& x, const QString& linesText);

} // namespace AddRemove
