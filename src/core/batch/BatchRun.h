#pragma once

// The batch run behind "Start Inserting": checks the inputs, then reads every
// listed file once and writes the result of the chosen mode into the output
// folder under the file's own name, one new file per row.
//
// The run talks to its host (the window, or the command line) in three
// directions, each a class of its own:
// - BatchInputs, pulled by the run: the list and X once, as the run begins,
//   and one RowInputs value as each row's file is begun, so that edits made
//   during a run apply from the next file begun;
// - BatchEvents, told by the run: one way, never waited for;
// - BatchQuestions, asked by the run: the one direction that waits for an
//   answer (a message closed, a choice made).
// The run may go on a thread other than the host's; it never turns the
// host's event loop. It stops when RunSetup's stop flag is set.

#include "engine/AddRemove.h"
#include "engine/Modes.h"
#include "report/ErrorReport.h"

#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace lw::output {
class RunKeeper;
}
namespace lw::journal {
struct JournalPlan;
}

namespace lw::batch {

// The checks made before a run, in the order they are made; the first that
// fails ends the run before it begins.
// OnceWithLineMode: only where missing was asked for with a mode that does
// not take it (lw::engine::ModeTakesOnce).
enum class Check { NoFiles, NoOutputFolder, NoLines, NoX, OnceWithLineMode };

// Where each row's result goes.
struct OutputPlacement {
    enum class Layout {
        Flat,     // into the output folder, under the listed file's name
        InPlace,  // the listed file itself, in its own folder
        KeepTree, // into the output folder, at its path below the tree's root
    };
    Layout layout = Layout::Flat;
    // KeepTree: the folder below which each listed file keeps its path;
    // empty: the listed files' common folder.
    QString treeRoot;
    // The folders scanned for the list: a link found in one of them that
    // leads outside all of them is left alone in place.
    QStringList scannedFolders;
};

// What the hosts show: the message of a failed check, the message at the end
// of a run, the progress caption while a file is processed and when idle.
QString CheckMessage(Check check);
QString DoneMessage();
QString ProcessingCaption(const QString& fileName);
QString IdleCaption();

// What became of one row.
struct RowResult {
    int row = 0;
    QString source;
    QString output;              // the path of the result; empty before it was known
    lw::engine::Outcome outcome; // status, insertions, the file's form, the report
};

// Where the changes of every row are shown as a unified diff, as it is made.
struct DiffView {
    QIODevice* out = nullptr;
    qint64 limit = 0; // the insertions shown per file at the most; 0: all
    bool colour = false;
};

// What one row's file is made with, as the inputs stand when it is begun.
struct RowInputs {
    // None when no mode is selected: the file is copied as it is.
    std::optional<lw::engine::InsertionMode> mode;
    QString linesText;
    QString outputFolder;
};

class BatchInputs {
public:
    virtual ~BatchInputs() = default;
    // Every row's text (rows from 1), taken once, as the run begins.
    virtual QStringList listedFiles() = 0;
    // Taken once for the checks, then once as each row's file is begun.
    virtual RowInputs inputs() = 0;
    // X and how it is matched: taken once per run, after the checks of the
    // other inputs, where the mode searches for X.
    virtual QString xText() = 0;
    virtual lw::engine::XMatch match() { return {}; }
    // Where the results go; taken once, as the run begins.
    virtual OutputPlacement placement() { return {}; }
};

class BatchEvents {
public:
    virtual ~BatchEvents() = default;
    // The file of row `row` (of `rows`) is begun: the rows before it are
    // done. `fileName` is its name alone.
    virtual void rowBegun(int row, int rows, const QString& fileName) {
        Q_UNUSED(row);
        Q_UNUSED(rows);
        Q_UNUSED(fileName);
    }
    // How far that file has come: `done` of its `size` bytes. Told now and
    // then while a file that takes more than one read is worked on.
    virtual void fileProgress(int row, int rows, qint64 done, qint64 size) {
        Q_UNUSED(row);
        Q_UNUSED(rows);
        Q_UNUSED(done);
        Q_UNUSED(size);
    }
    // Once for every row begun, in order.
    virtual void rowDone(const RowResult& result) { Q_UNUSED(result); }
    // The rows are behind: the run says how it ended next.
    virtual void rowsEnded() {}
};

// How a run that went through its checks ended.
struct RunEnd {
    // A stop was asked for: `done` of the `total` rows were finished.
    bool stopped = false;
    int done = 0;
    int total = 0;
    // The run that can be undone and the files it kept; empty: none.
    QString journalId;
    int journalRows = 0;
};

class BatchQuestions {
public:
    virtual ~BatchQuestions() = default;
    // A check failed (CheckMessage): nothing is written.
    virtual void checkFailed(Check check) = 0;
    // A folder the run would write into cannot be written (`why` names it
    // and says why): nothing is written.
    virtual void folderRefused(const lw::report::Failure& why) = 0;
    // No undo journal can be kept (`why`): true runs without one, which
    // cannot be undone; false writes nothing.
    virtual bool runWithoutJournal(const lw::report::Failure& why) {
        Q_UNUSED(why);
        return false;
    }
    // The journal will not hold all the old content the run replaces, or
    // drops older runs to make room: true goes on all the same.
    virtual bool agreeToJournalPlan(const lw::journal::JournalPlan& plan) {
        Q_UNUSED(plan);
        return true;
    }
    // The run went through the list ("Done.") or was stopped.
    virtual void ended(const RunEnd& end) = 0;
};

// A host that is all three, as both programs' are.
class BatchHost : public BatchInputs, public BatchEvents, public BatchQuestions {};

// How a run is made, fixed by the program that starts it.
struct RunSetup {
    // Writes nothing: every row is read and its result counted, no file is
    // created or changed.
    bool dryRun = false;
    // The diff of each row, written before rowDone(); none: no diff is made.
    std::optional<DiffView> diffView;
    // The one row run, for a preview of its changes; the others are still
    // listed files that no result may replace. None: every row.
    std::optional<int> onlyRow;
    // How many threads work on small files ahead of their turn: 0, none.
    // None: as many as pay on this machine.
    std::optional<int> threadsAhead;
    // A run that writes keeps an undo journal, planned, agreed and started
    // by the run itself on the thread that fills it.
    bool keepJournal = false;
    // What keeps each output's old content in place of that journal.
    lw::output::RunKeeper* keeper = nullptr;
    // The engine's options (tests make its chunks small). Their cancel flag
    // is the run's stop: looked at between files, and between the chunks of
    // a file, which is then abandoned and its output left as it was.
    lw::engine::EngineOptions engine;
};

// Where the result of `source` goes, as `placement` has it: `outputFolder`
// for a flat or mirrored run, and for a mirrored one `treeRoot`, the folder
// below which `source` keeps its path (one of its folders).
QString OutputPathOf(const QString& source, const QString& outputFolder,
                     OutputPlacement::Layout layout, const QString& treeRoot);
// The deepest folder that holds every one of `files`.
QString CommonFolderOf(const QStringList& files);

// Runs the batch on the calling thread and returns once it has ended.
void RunBatch(BatchHost& host, const RunSetup& setup = {});

} // namespace lw::batch
