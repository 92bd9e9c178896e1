#pragma once

// The window's side of the undo journal: the texts that offer a run back,
// and the question and the result box around the undo itself.

#include "app/Dialogs.h"
#include "journal/Journal.h"

#include <QString>

#include <optional>

namespace lw::app {

inline const QString kUndoThisRun = QStringLiteral("Undo This Run");

// "Undo Last Run… (13 Dec 2026 09:14, 12 files)"; without a run, the bare
// words.
QString UndoMenuText(const std::optional<lw::journal::RunInfo>& run);

// Asks whether to put back the `files` files of run `id`; on Yes undoes it
// and shows what became of every file as a run's "Done." box does.
void UndoWithQuestion(Dialogs& dialogs, const QString& id, int files);

// Before a run whose old content will not all fit in the journal: whether
// to go on all the same.
bool AgreeToRunBeyondJournal(Dialogs& dialogs, qint64 needed, qint64 budget);

} // namespace lw::app
