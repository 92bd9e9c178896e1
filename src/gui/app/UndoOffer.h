#pragma once

// The window's side of the undo journal: the texts that offer a run back,
// and the question and the result box around the undo itself.

#include "app/Dialogs.h"
#include "journal/Journal.h"

#include <QString>

#include <optional>

namespace lw::app {

// The choice at the end of a run that kept anything.
QString UndoThisRunText();

// "Undo Last Run… (13 Dec 2026 09:14, 12 files)"; without a run, the bare
// words.
QString UndoMenuText(const std::optional<lw::journal::RunInfo>& run);

// Asks whether to put back the `files` files of run `id`; on Yes undoes it
// and shows what became of every file in a box of its own, "Run undone.".
void UndoWithQuestion(Dialogs& dialogs, const QString& id, int files);

// Before a run whose old content will not all fit in the journal: whether
// to go on all the same.
// Asks once whether to go on where the run's old content will not all fit
// in the undo journal, or where it pushes older runs out; true where there
// is nothing to ask.
bool AgreeToJournalPlan(Dialogs& dialogs, const lw::journal::JournalPlan& plan);

// Before a run whose journal cannot be kept at all (`failure`): whether to
// run without one, which cannot be undone.
bool RunWithoutJournal(Dialogs& dialogs, const lw::report::Failure& failure);

} // namespace lw::app
