#pragma once

// lineweft-batch's side of the undo journal: --runs, --undo [RUN], and the
// journal a run keeps unless --no-undo or --dry-run says otherwise.

#include "CommandLine.h"

#include <QStringList>

#include <memory>

namespace lw::journal {
class RunJournal;
}

namespace lw::cli {

// --runs: one line per run, the oldest first.
int ListJournalRuns(CommandLineConsole& console);
// --undo [RUN]: one line per file and the summary on standard output.
int UndoJournalRun(const QString& id, CommandLineConsole& console);
// The journal of a run of `rows`, or none; says on standard error, before
// the run, when its old content will not all fit. Where the journal's folder
// cannot be made, says so and sets `cannotKeep`: the run must not begin, as
// every row would fail on it.
std::unique_ptr<lw::journal::RunJournal> JournalForRun(const CommandLineOptions& options,
                                                       const QStringList& rows,
                                                       CommandLineConsole& console,
                                                       bool& cannotKeep);

} // namespace lw::cli
