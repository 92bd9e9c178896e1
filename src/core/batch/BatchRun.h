#pragma once

// The batch run behind "Start Inserting": checks the inputs, then reads every
// listed file once and writes the result of the chosen mode into the output
// folder under the file's own name, one new file per row. The host (the window, or the command
// line) supplies the inputs and shows the progress; every input is read afresh when it is needed,
// so that edits made while the run yields apply from the next file on.

#include "engine/AddRemove.h"
#include "engine/Modes.h"

#include <QString>

#include <optional>

namespace lw::batch {

inline const QString kNoFilesAdded = QStringLiteral("No files added.");
inline const QString kFolderDoesNotExist =
    QStringLiteral("Folder does not exist. Please select another folder.");
inline const QString kForgotLines = QStringLiteral("You forgot to input 'Lines To Insert'");
inline const QString kForgotX = QStringLiteral("You forgot to input 'X'.");
inline const QString kDone = QStringLiteral("Done.");
inline const QString kIdleCaption = QStringLiteral("Progress Bar");

// What became of one row.
struct RowResult {
    int row = 0;
    QString source;
    QString output;              // the path of the result; empty before it was known
    lw::engine::Outcome outcome; // status, insertions, the file's form, the report
};

class BatchHost {
public:
    virtual ~BatchHost() = default;
    virtual int rowCount() = 0;
    virtual QString rowText(int row) = 0; // rows from 1
    // The selected mode; none when no entry is selected or it is not one of
    // the four.
    virtual std::optional<lw::engine::InsertionMode> mode() = 0;
    virtual QString linesText() = 0;
    virtual QString xText() = 0;
    virtual QString outputFolder() = 0;
    virtual void message(const QString& text) = 0; // waits until it is closed
    virtual void yield() = 0;                      // lets pending events run
    virtual void setHourglass(bool on) = 0;
    virtual void setProgress(double percent) = 0;
    virtual void setProgressCaption(const QString& caption) = 0;
    // True once the host is going away (its window was closed during a yield).
    virtual bool stopRequested() { return false; }
    // A run that writes nothing: every row is read and its result counted,
    // no file is created or changed.
    virtual bool dryRun() { return false; }
    // Called once for every row processed, in order.
    virtual void rowDone(const RowResult& result) { Q_UNUSED(result); }
    // The run was stopped (stopRequested) after `done` of its `total` rows;
    // called instead of the "Done." message.
    virtual void runStopped(int done, int total) {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
};

// `running` is the host's running flag: a run that finds it set does nothing.
// `options` are the engine's (tests make its chunks small).
void RunBatch(BatchHost& host, bool& running, const lw::engine::EngineOptions& options = {});

} // namespace lw::batch
