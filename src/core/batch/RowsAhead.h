#pragma once

// Rows of a run worked on ahead of their turn, on a few threads of their
// own: each small listed file is opened, read and changed, and what the
// operation would write is kept in memory. The run takes the rows back in
// list order, and only then, on its own thread, does it look at the output
// name, make the new file, write it and give it its place, show the row's
// reports and count it. Reading and changing many small files then overlap
// with the writing, which stays in one thread: several threads making files
// in one folder only wait for each other there.

#include "engine/AddRemove.h"
#include "engine/Modes.h"
#include "engine/Output.h"
#include "output/RowOutput.h"
#include "output/SourceFile.h"
#include "report/RecordedReports.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace lw::batch {

// What a row is worked on with, as the run knew it when the row was handed
// out; the row is used only when its turn finds the same.
struct AheadInputs {
    QString source;
    lw::engine::InsertionMode mode = lw::engine::InsertionMode::FirstLine;
    QString lines;
};

// One thing the operation did to its output, in order, with the routine and
// step it did it in, so that a failure when it is done for real is reported
// as the operation's own.
struct AheadWrite {
    enum class Kind { Write, Copy, Commit };
    Kind kind = Kind::Write;
    QByteArray bytes;     // Write
    qint64 offset = 0;    // Copy
    qint64 length = 0;    // Copy
    bool changed = false; // Commit
    QString location;     // the operation's routine
    int step = 0;
};

// One row worked on ahead. The run reads it only after RowsAhead::wait().
struct AheadRow {
    int row = 0;
    AheadInputs inputs;

    // Opening the listed file failed.
    std::exception_ptr openFailure;
    // Bigger than is worked on ahead, or its result would be: the run works
    // on it itself.
    bool tooBig = false;
    std::unique_ptr<lw::output::SourceFile> source; // the run takes it over
    // The operation's outcome, as if what it wrote had been written.
    lw::engine::Outcome outcome;
    // What the operation reported, to be shown in the run's turn.
    lw::report::RecordedReports reports;
    std::vector<AheadWrite> writes;
    qint64 bytes = 0; // held in writes

private:
    friend class RowsAhead;
    enum class Phase { Queued, Working, Ended, Withdrawn };
    Phase phase = Phase::Queued;
};

class RowsAhead {
public:
    // Files read in one go, up to this size, are worked on ahead; a bigger
    // one moves the bar within itself.
    static constexpr qint64 kMostBytes = qint64(1) << 20;
    // A row whose result grows beyond this is left to the run.
    static constexpr qint64 kMostResult = qint64(4) << 20;
    // The results held at once, at most (about): the threads wait beyond it.
    static constexpr qint64 kMostHeld = qint64(16) << 20;

    // `options` without progress (nobody is told of a row ahead) and with
    // the run's stop flag.
    RowsAhead(QString x, lw::engine::EngineOptions options, int threads);
    // Withdraws the rows not begun and waits for the threads.
    ~RowsAhead();
    RowsAhead(const RowsAhead&) = delete;
    RowsAhead& operator=(const RowsAhead&) = delete;

    // Hands out rows, each with its inputs.
    void add(std::vector<std::pair<int, AheadInputs>> rows);
    // The last row handed out; 0 before the first.
    int last() const { return last_; }
    // How many rows may be out at once.
    int depth() const { return depth_; }

    // Row `row` taken back for its turn: null when it was not handed out,
    // not begun yet, or handed out for another listed file; the run then
    // works on it itself. Its other inputs are the run's to compare.
    std::shared_ptr<AheadRow> take(int row, const QString& source);
    // Until the row has ended.
    void wait(AheadRow& row);

    // What the operation wrote goes into `out`, which takes its place, as
    // the operation would have done it: a stop asked for by now leaves it
    // (Outcome::Status::Stopped), and a failure is reported as the
    // operation's own and fails the row. `out` is made for the row's
    // listed file, `source`, as it was opened ahead.
    void writeInto(AheadRow& row, const lw::output::SourceFile& source, lw::engine::Output& out);
    // The run is done with the row, and with `made`, the row it made of it:
    // both are freed by the threads, which made most of them (a block freed
    // on another thread waits for the lock of the thread that made it).
    void release(std::shared_ptr<AheadRow> row, lw::output::Row made = {});

private:
    void work();
    void workOn(AheadRow& row);

    QString x_;
    lw::engine::EngineOptions options_;
    int depth_ = 0;
    std::mutex mutex_;
    std::condition_variable work_;  // for the threads: a row was handed out
    std::condition_variable ended_; // for the run: the row it waits for ended
    std::deque<std::shared_ptr<AheadRow>> queue_;
    std::map<int, std::shared_ptr<AheadRow>> handedOut_; // not taken back yet
    qint64 held_ = 0;                                    // bytes in ended rows' writes
    // Rows the run is done with, for the threads to free.
    struct Spent {
        std::shared_ptr<AheadRow> row;
        lw::output::Row made;
    };
    std::vector<Spent> spent_;
    int waitingFor_ = 0;
    int idle_ = 0; // threads waiting for a row
    bool quitting_ = false;
    int last_ = 0;
    std::vector<std::thread> threads_;
};

} // namespace lw::batch
