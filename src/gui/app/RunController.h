#pragma once

// The window's side of everything that works away from the window's thread:
// a run, a preview, an undo and a folder scan. It alone knows what the
// window is doing (State), sets it before any event loop turns, and answers
// every handler's question of what may be done now from one rule.

#include "app/Dialogs.h"
#include "batch/BatchRun.h"
#include "engine/AddRemove.h"
#include "engine/Match.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace lw::report {
class Guard;
}

namespace lw::app {

class CaptionProgressBar;
class RunThread;
class ScanThread;

// What the controller needs of the window: the inputs as its controls hold
// them, and the pointer over it.
class RunWindow {
public:
    virtual ~RunWindow() = default;
    virtual QStringList listedFiles() const = 0;
    virtual lw::batch::RowInputs rowInputs() const = 0;
    virtual QString xText() const = 0;
    virtual lw::engine::XMatch xMatch() const = 0;
    virtual lw::batch::OutputPlacement placement() const = 0;
    // The menu's choices as stored.
    virtual lw::engine::EngineOptions engineOptions() const = 0;
    // The hourglass over the whole window while it is busy.
    virtual void showBusy(bool busy) = 0;
    // A run that can be stopped is under way: "Start Inserting" reads
    // "Stop" meanwhile.
    virtual void showStoppable(bool stoppable) = 0;
};

// Test seams, called on the worker threads.
struct RunHooks {
    // After each file a folder scan finds, with the count so far.
    std::function<void(qint64)> scanCounted;
    // As each row's file of a run or a preview is begun, with its row.
    std::function<void(int)> runFileBegun;
};

class RunController : public QObject {
public:
    enum class State { Idle, Scanning, Running, Previewing, Undoing };
    // What a handler asks to do.
    enum class Action {
        Start,      // "Start Inserting"
        Preview,    // either preview of the list's menu
        Undo,       // the last run back
        ChangeList, // add, remove, clear, move or fill rows
        Stop,       // Escape: the run, the whole-run preview or the scan ends
    };

    RunController(QWidget& window, RunWindow& view, CaptionProgressBar& bar, Dialogs& dialogs,
                  RunHooks hooks);
    ~RunController() override;

    State state() const { return state_; }
    // The one rule of what each action may do in each state.
    bool allows(Action action) const;
    // The user asked to stop the run under way.
    bool stopAsked() const { return stopAsked_; }
    // A run, or a preview of the whole list, is under way: it can be asked
    // to stop.
    bool stoppable() const {
        return run_ && !previewing_ && (state_ == State::Running || state_ == State::Previewing);
    }
    // The window is closing: whatever is under way stops, nothing new begins.
    bool closing() const { return closing_; }

    // "Start Inserting": the whole list, written; returns once it has ended.
    void start();
    // "Preview Whole Run": the whole list, nothing written.
    void previewWholeRun();
    // "Preview Changes": the changes of row `row` (from 1), then its
    // neighbours one at a time.
    void previewChanges(int row, int rows);
    // The newest run not yet undone, after a question.
    void undoLastRun();
    // Walks `folder` for files ending in `extension` on a worker while the
    // window stays live, then shows the walk's reports and passes each file
    // found to `add`, under `guard`'s step where there is one. False, with
    // nothing added or shown, when it was cancelled (Escape, or the window
    // closing) or could not begin.
    bool scan(const QString& folder, const QString& extension, lw::report::Guard* guard,
              const std::function<void(const QString&)>& add);
    // Escape: a scan ends at once; a run asks whether to stop.
    void askToStop();
    // The output folder, the mode or the lines changed: the next file of a
    // run under way takes them afresh.
    void inputsChanged();
    // The user asks to close the window. A run under way asks first whether
    // to stop, as Escape does: false keeps the window open (No, or Yes with
    // the run still to show what it wrote; the window is closed once it
    // has). True: the window may close now.
    bool mayClose();
    // The window goes away: what is under way stops at once, and each
    // handler that started it returns.
    void windowClosing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Host;
    class PreviewHost;
    friend class Host;

    // The whole list off the window's thread: written (Running), or a
    // preview that writes nothing (Previewing).
    void runWholeList(State state);
    // Runs `host` off the window's thread with the menu's engine options;
    // returns once it has ended. The run under way meanwhile (run_).
    void runOffThread(Host& host, lw::batch::RunSetup setup);
    std::optional<FilePreview> previewOf(int row, bool* checkFailed);
    // Enters `state` from Idle: busy pointer, Escape heard everywhere.
    void enter(State state);
    void leave();
    // Asks whether to stop the run under way; true for Yes.
    bool askStopRun();
    // "Start Inserting" reads "Stop" while a run's rows are worked on.
    void showStoppable(bool stoppable);

    QWidget& window_;
    RunWindow& view_;
    CaptionProgressBar& bar_;
    Dialogs& dialogs_;
    const RunHooks hooks_;
    State state_ = State::Idle;
    bool stopAsked_ = false;
    bool closing_ = false;
    // Yes was said to stop the run as the window was closed: it closes once
    // the run has shown its end.
    bool closeAfterRun_ = false;
    bool stopShown_ = false;
    // A preview of one file is being worked out.
    bool previewing_ = false;
    RunThread* run_ = nullptr;   // the run under way, if any
    ScanThread* scan_ = nullptr; // the scan under way, if any
};

} // namespace lw::app
