#pragma once

// A batch run whose file work leaves the window's thread: the run goes on a
// worker while the window keeps painting and answering, even inside one huge
// file. Each direction of the run's host crosses to the window's thread in
// its own way:
// - the inputs are asked for and waited for; a row's inputs only when the
//   window said they changed (inputsChanged), so a file costs no wait;
// - the events are kept and handed to the window now and then, in order,
//   never waited for;
// - the questions (and failure reports) are asked and waited for, after the
//   events told before them, so the run shows its boxes in order.

#include "batch/BatchRun.h"

#include <atomic>
#include <functional>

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
    // on with its events. The run's stop is this thread's (stop()).
    void run(lw::batch::RunSetup setup = {});

    // The run stops at once: the file being worked on is abandoned and its
    // output left as it was. From any thread.
    void stop() { stop_.store(true); }
    bool stopping() const { return stop_.load(); }

    // While held, the worker goes no further than its next look at the
    // window or at the file's progress, and the window is asked nothing:
    // the run waits while the user is asked whether to stop it, so that the
    // file named in the question is not finished meanwhile and no box comes
    // over the question. A stop ends the hold. On the window's thread.
    void hold(bool held) { held_.store(held); }

    // The output folder, the mode or the lines changed: the next file begun
    // takes them afresh. From any thread; the window calls it from the
    // boxes' change handlers. A change made while the worker waited for the
    // window (a box shown) is taken afresh without it.
    void inputsChanged() { inputsGeneration_.fetch_add(1, std::memory_order_release); }

    // Called on the worker as each row's file is begun, with its row, after
    // the bar was told of it and before the file is opened; tests stop or
    // edit a run from here. Set before run().
    void setFileBegun(std::function<void(int)> fileBegun) { fileBegun_ = std::move(fileBegun); }

private:
    QObject& window_;
    lw::batch::BatchHost& host_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> held_ = false;
    std::atomic<unsigned> inputsGeneration_ = 0;
    std::function<void(int)> fileBegun_;
};

} // namespace lw::app
