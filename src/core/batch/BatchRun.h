#pragma once

// The batch run behind "Start Inserting": checks the inputs, then reads every
// listed file once and writes the result of the chosen mode into the output
// folder under the file's own name, one new file per row. The host (the window, or the command
// line) supplies the inputs and shows the progress; every input is read afresh when it is needed,
// so that edits made during the run apply from the next file on. It may run on a thread other
// than the host's: the host then answers each call on its own thread, and a stop reaches the
// file being worked on through cancelFlag().

#include "engine/AddRemove.h"
#include "engine/Modes.h"
#include "report/ErrorReport.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

class QIODevice;

namespace lw::output {
class RunKeeper;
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

class BatchHost {
public:
    virtual ~BatchHost() = default;
    virtual int rowCount() = 0;
    virtual QString rowText(int row) = 0; // rows from 1
    // Every row's text, as the run begins.
    virtual QStringList listedFiles() {
        QStringList files;
        for (int row = 1, rows = rowCount(); row <= rows; ++row)
            files << rowText(row);
        return files;
    }
    // The selected mode; none when no entry is selected or it is not one of
    // the modes.
    virtual std::optional<lw::engine::InsertionMode> mode() = 0;
    // How X is recognised: taken once per run, with X.
    virtual lw::engine::XMatch match() { return {}; }
    virtual QString linesText() = 0;
    virtual QString xText() = 0;
    virtual QString outputFolder() = 0;
    // Where the results go; asked once, as the run begins.
    virtual OutputPlacement placement() { return {}; }
    // A check failed (CheckMessage); waits until the message is closed.
    virtual void checkFailed(Check check) = 0;
    // A folder the run would write into cannot be written (`why` names it
    // and says why): nothing is written. Waits until the message is closed.
    virtual void folderRefused(const lw::report::Failure& why) { Q_UNUSED(why); }
    // The run went through the list ("Done."); waits until it is closed.
    virtual void finished() = 0;
    virtual void yield() = 0; // lets pending events run
    virtual void setHourglass(bool on) = 0;
    virtual void setProgress(double percent) = 0;
    // How far the file of row `row` (of `rows`) has come: `done` of its
    // `size` bytes. Told now and then while a file that takes more than one
    // read is worked on, from the thread that runs the batch. The bar shows
    // the whole run: the rows before this one and the part of it done.
    virtual void setFileProgress(int row, int rows, qint64 done, qint64 size) {
        if (rows > 0 && size > 0)
            setProgress((row - 1 + double(done) / double(size)) / rows * 100.0);
    }
    // The file being processed (ProcessingCaption), by its name alone.
    virtual void setProgressFile(const QString& fileName) = 0;
    // The bar is idle again (kIdleCaption).
    virtual void setProgressIdle() = 0;
    // Set once the run is to stop at once, from any thread: the file being
    // worked on is abandoned between two of its chunks and its output left
    // as it was. None: only stopRequested() is asked, between files.
    virtual const std::atomic<bool>* cancelFlag() { return nullptr; }
    // True once the run is to stop: the user asked, or the host is going away.
    virtual bool stopRequested() {
        const std::atomic<bool>* flag = cancelFlag();
        return flag && flag->load();
    }
    // A run that writes nothing: every row is read and its result counted,
    // no file is created or changed.
    virtual bool dryRun() { return false; }
    // The diff of each row, written before rowDone(); none: no diff is made.
    virtual std::optional<DiffView> diffView() { return std::nullopt; }
    // Asked once the checks have passed, before the first file: false ends
    // the run before it begins.
    virtual bool mayBegin() { return true; }
    // What keeps each output's old content so that the run can be undone;
    // none: nothing is kept. Asked once by a run that writes.
    virtual lw::output::RunKeeper* runKeeper() { return nullptr; }
    // How many threads work on small files ahead of their turn: 0, none,
    // every file worked on in its turn. None: as many as pay on this
    // machine.
    virtual std::optional<int> threadsAhead() { return std::nullopt; }
    // Called once for every row processed, in order.
    virtual void rowDone(const RowResult& result) { Q_UNUSED(result); }
    // The run was stopped (stopRequested) after `done` of its `total` rows
    // were finished; called instead of finished().
    virtual void runStopped(int done, int total) {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
};

// Where the result of `source` goes, as `placement` has it: `outputFolder`
// for a flat or mirrored run, and for a mirrored one `treeRoot`, the folder
// below which `source` keeps its path (one of its folders).
QString OutputPathOf(const QString& source, const QString& outputFolder,
                     OutputPlacement::Layout layout, const QString& treeRoot);
// The deepest folder that holds every one of `files`.
QString CommonFolderOf(const QStringList& files);

// `running` is the host's running flag: a run that finds it set does nothing.
// `options` are the engine's (tests make its chunks small); their cancel flag,
// when they have none, is the host's, and their progress is the host's.
void RunBatch(BatchHost& host, bool& running, const lw::engine::EngineOptions& options = {});

} // namespace lw::batch
