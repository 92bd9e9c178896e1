#pragma once

// What a run says about each row and about itself: one line for a person, one
// JSON object for a program, and the summary.

#include "batch/BatchRun.h"

#include <QJsonObject>
#include <QString>

namespace lw::batch {

// "changed", "unchanged", "present", "binary", "failed" or "stopped".
QString StatusWord(lw::engine::Outcome::Status status);

// Where the row's line names the file's form but its encoding was left
// undecided (a body copied without being decoded), reads the file again to
// decide it, so that describing the row later reads nothing. For a thread
// other than the window's.
void DecideForm(RowResult& result);

// One line: what became of the row, where its result went, how many lines
// went in, the file's encoding and kind of line break, or the failure.
QString DescribeRow(const RowResult& result, bool usesX);
// "1 insertion", "5 insertions", in the language shown.
QString InsertionCount(qint64 count);

// source, output, status, insertions, encoding ("utf-8", "utf-8-bom",
// "utf-16le", "utf-16be", "windows-1252", or "unknown" for a file that was
// not looked at), lineBreak ("crlf", "lf", "cr", "none", or "unknown"), error
// (one line: "PATH: reason") and errorCode (FailureCodeWord).
QJsonObject RowToJson(const RowResult& result);

struct RunTally {
    int changed = 0;
    int unchanged = 0;
    int binary = 0;
    int failed = 0;
    int stopped = 0; // abandoned when the run was stopped
    int present = 0; // only where missing: the lines stood everywhere already
    void add(const RowResult& result);
    int total() const { return changed + unchanged + present + binary + failed + stopped; }
};

// "12 files: 9 changed, 2 without X, 1 failed" (in the first-line and
// last-line modes "copied unchanged" instead of "without X"; the files whose
// lines were already there, where there are any, after those; binary files,
// where there are any, before the failures; the file abandoned by a stop,
// where there is one, after them), with a note when the run was stopped
// before its end.
QString SummaryLine(const RunTally& tally, bool usesX, bool stopped);

} // namespace lw::batch
