#pragma once

// Taking a run back: every output the journal lists is put back as it was
// before the run, but only where it still holds exactly what the run wrote.
// A file that did not exist before is removed; a replaced file gets its old
// content back by the same safe write as a run's (NewFile), changed in
// place, so that it keeps its owner, group, mode and hard links as a run
// keeps them.

#include "report/ErrorReport.h"

#include <QString>

#include <optional>
#include <vector>

namespace lw::journal {

enum class UndoStatus {
    PutBack,        // what stood there is back
    Removed,        // new in that run, and removed
    AsBefore,       // the run never got to replace it: nothing to do
    ChangedSince,   // changed since the run; left as it is
    OldContentLost, // no old content kept (no room for it)
    Failed,         // see failure
    FolderMoved,    // its folder was replaced or moved since the run
    ChangedLater,   // a later run, not undone, wrote it since (laterRun)
};

struct UndoRow {
    QString output;
    UndoStatus status = UndoStatus::Failed;
    std::optional<report::Failure> failure;
    QString laterRun;
};

struct UndoResult {
    enum class State { Done, NoSuchRun, AlreadyUndone, StillRunning, Refused };
    State state = State::Done;
    std::vector<UndoRow> rows;
    // Refused: why the journal is not believed.
    std::optional<report::Failure> refusal;
};

// Undoes run `id` as far as it can: each file that is back as it stood (or
// never changed) is done with; the others stay to be tried again by a later
// undo of the same run. A run all of whose files are done is undone.
UndoResult UndoRun(const QString& id);
// True for the statuses that leave a file to be tried again.
bool StaysToUndo(UndoStatus status);

// "PATH: put back as it was" and the like; a failure in its own words.
QString DescribeUndoRow(const UndoRow& row);
// "12 files: 9 put back, 2 removed, 1 left as it is".
QString UndoSummaryLine(const std::vector<UndoRow>& rows);
// True when every file is as it was before the run.
bool UndoComplete(const std::vector<UndoRow>& rows);

} // namespace lw::journal
