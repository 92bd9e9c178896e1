#pragma once

// A batch run whose file work leaves the window's thread: the run goes on a
// worker while the window keeps painting and answering, even inside one huge
// file. The worker asks the window for everything that is the window's (the
// rows, the boxes' texts, the dialogs, the progress bar) and waits for each
// answer, so the run reads its inputs afresh and shows its boxes in order as
// it did on the window's own thread.

#include "batch/BatchRun.h"
#include "engine/AddRemove.h"

#include <atomic>

class QObject;

namespace lw::app {

class RunThread {
public:
    // `window` is an object of the window's thread; `host` is the window's
    // side of the run, called on that thread only.
    RunThread(QObject& window, lw::batch::BatchHost& host);
    RunThread(const RunThread&) = delete;
    RunThread& operator=(const RunThread&) = delete;

    // Runs the batch (RunBatch) on a worker and returns once the worker has
    // ended and is joined; meanwhile the calling thread, the window's, goes
    // on with its events. A run that finds `running` set does nothing; it is
    // set for the run's length, on the window's thread only.
    void run(bool& running, const lw::engine::EngineOptions& options = {});

    // The run stops at once: the file being worked on is abandoned and its
    // output left as it was. From any thread.
    void stop() { stop_.store(true); }
    bool stopping() const { return stop_.load(); }

private:
    QObject& window_;
    lw::batch::BatchHost& host_;
    std::atomic<bool> stop_ = false;
};

} // namespace lw::app
