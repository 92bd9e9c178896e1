#pragma once

// lineweft-batch's side of the undo journal: --runs, --undo [RUN], and the
// journal a run keeps unless --no-undo or --dry-run says otherwise.

#include "CommandLine.h"
#include "journal/Journal.h"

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
// Says on standard error, before a run, where its old content will not all
// fit in the undo journal or pushes older runs out.
void SayJournalPlan(const lw::journal::JournalPlan& plan, CommandLineConsole& console);

} // namespace lw::cli
