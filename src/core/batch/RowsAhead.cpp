/*
 * Works ahead of the run on small files: worker threads take queued rows, run the engine into an
 * AheadOutput that records every write, copy and commit in memory, and in the row's turn the run
 * takes it back and replays those records into its real output through writeInto. add queues rows
 * and indexes them by number; take withdraws a row not yet begun, and waits out and releases one
 * worked on for another source. Memory is bounded twice: one result above kMostResult is
 * abandoned, and workers pick no new row while the bytes held exceed kMostHeld, until release
 * gives some back.
 */
#include "batch/RowsAhead.h"

#include "paths/Paths.h"

#include <algorithm>

namespace lw::batch {

namespace {

// Keeps what the operation does to its output, in order, for the run to do
// in the row's turn.
class AheadOutput : public lw::engine::Output {
public:
    explicit AheadOutput(AheadRow& row) : row_(row) {}
    // grow() runs before the copy, so an oversize result throws before its bytes are held.
    void write(const char* data, qsizetype size) override {
        grow(size);
        note(AheadWrite::Kind::Write).bytes = QByteArray(data, size);
    }
    // Copied from the listed file, held open, in the row's turn.
    void copyFrom(const lw::output::SourceFile&, qint64 offset, qint64 length) override {
        // Only the range is kept; the bytes are copied from the source when writeInto replays it.
        AheadWrite& copy = note(AheadWrite::Kind::Copy);
        copy.offset = offset;
        copy.length = length;
    }
    // The new file is made in the row's turn: nothing of this goes to it.
    void restart() override {
        row_.writes.clear();
        row_.bytes = 0;
    }
    void commit(bool changed) override { note(AheadWrite::Kind::Commit).changed = changed; }

private:
    // Passing kMostResult marks the row tooBig and throws Stopped, ending the engine's work on it;
    // workOn then clears what was recorded.
    void grow(qint64 size) {
        row_.bytes += size;
        if (row_.bytes > RowsAhead::kMostResult) {
            row_.tooBig = true;
            throw lw::report::Stopped{};
        }
    }
    AheadWrite& note(AheadWrite::Kind kind) {
        AheadWrite& write = row_.writes.emplace_back();
        write.kind = kind;
        // The running Guard's location and step are kept so that a failure while replaying is
        // reported where the engine was.
        if (const lw::report::Guard* guard = lw::report::Guard::running()) {
            write.location = guard->location();
            write.step = guard->currentStep();
        }
        return write;
    }
    AheadRow& row_;
};

} // namespace

RowsAhead::RowsAhead(QString x, lw::engine::EngineOptions options, int threads)
    : x_(std::move(x)), options_(std::move(options)), depth_(std::min(32 * threads, 128)) {
    options_.progress = nullptr;
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

RowsAhead::~RowsAhead() {
    // Queued rows are marked Withdrawn and workers told to quit; a worker inside workOn finishes
    // that row before join returns, and spent rows are freed last.
    std::vector<Spent> spent;
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
        for (const std::shared_ptr<AheadRow>& row : queue_)
            row->phase = AheadRow::Phase::Withdrawn;
        queue_.clear();
        spent.swap(spent_);
    }
    work_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void RowsAhead::add(std::vector<std::pair<int, AheadInputs>> rows) {
    if (rows.empty())
        return;
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        for (auto& [row, inputs] : rows) {
            auto ahead = std::make_shared<AheadRow>();
            ahead->row = row;
            ahead->inputs = std::move(inputs);
            handedOut_[row] = ahead;
            queue_.push_back(std::move(ahead));
            last_ = row;
        }
        // Workers are woken only if one is waiting, and only after the lock is let go.
        wake = idle_ > 0;
    }
    if (wake)
        work_.notify_all();
}

std::shared_ptr<AheadRow> RowsAhead::take(int row, const QString& source) {
    std::shared_ptr<AheadRow> ahead;
    {
        std::lock_guard lock(mutex_);
        // A row never queued here is left wholly to the run.
        const auto it = handedOut_.find(row);
        if (it == handedOut_.end())
            return nullptr;
        ahead = std::move(it->second);
        handedOut_.erase(it);
        // Not begun: the run's own thread is as quick to do it.
        if (ahead->phase == AheadRow::Phase::Queued) {
            ahead->phase = AheadRow::Phase::Withdrawn;
            return nullptr;
        }
        // The same source: handed back whether its worker is still busy or has ended.
        if (ahead->inputs.source == source)
            return ahead;
    }
    // Worked on for another file: no use.
    wait(*ahead);
    release(std::move(ahead));
    return nullptr;
}

void RowsAhead::wait(AheadRow& row) {
    std::unique_lock lock(mutex_);
    // A single waitingFor_ field: only the worker ending this row notifies ended_.
    waitingFor_ = row.row;
    ended_.wait(lock, [&] { return row.phase == AheadRow::Phase::Ended; });
    waitingFor_ = 0;
}

void RowsAhead::release(std::shared_ptr<AheadRow> row, lw::output::Row made) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        // Only a thread that waits for room is woken.
        const bool full = held_ > kMostHeld;
        held_ -= row->bytes;
        row->bytes = 0;
        wake = full && held_ <= kMostHeld && idle_ > 0 && !queue_.empty();
        // The row and its made output are freed later, on a worker's next pass or in the
        // destructor.
        spent_.push_back({std::move(row), std::move(made)});
    }
    if (wake)
        work_.notify_all();
}

void RowsAhead::writeInto(AheadRow& row, const lw::output::SourceFile& source,
                          lw::engine::Output& out) {
    using lw::engine::Outcome;
    Outcome& outcome = row.outcome;
    // No result to give a place: it failed or was stopped, and said so.
    if (row.writes.empty() || row.writes.back().kind != AheadWrite::Kind::Commit)
        return;
    // The operation's last look before its result takes its place.
    if (options_.cancel && options_.cancel->load()) {
        outcome.status = Outcome::Status::Stopped;
        outcome.insertions = 0;
        return;
    }
    // The listed file unchanged where it is the output: nothing is written.
    const bool contentNeeded = row.writes.back().changed || !out.keepsListedFile();
    for (const AheadWrite& write : row.writes) {
        std::optional<lw::report::Report> failed;
        try {
            switch (write.kind) {
            case AheadWrite::Kind::Write:
                if (contentNeeded)
                    out.write(write.bytes.constData(), write.bytes.size());
                break;
            case AheadWrite::Kind::Copy:
                if (contentNeeded)
                    out.copyFrom(source, write.offset, write.length);
                break;
            case AheadWrite::Kind::Commit:
                out.commit(write.changed);
                break;
            }
            continue;
        } catch (const lw::report::Stopped&) {
            outcome.status = Outcome::Status::Stopped;
            outcome.insertions = 0;
            return;
        } catch (const lw::report::StepFailure& failure) {
            failed = lw::report::Report{failure.failure, write.location, failure.step};
        } catch (...) {
            failed = lw::report::Report{lw::report::CurrentFailure(), write.location, write.step};
        }
        // The failure is shown on the current report sink, the row is marked Failed, and the
        // records after it are not replayed.
        lw::report::CurrentReportSink().showErrorReport(*failed);
        outcome.status = Outcome::Status::Failed;
        outcome.insertions = 0;
        outcome.failure = failed;
        outcome.readFailed = false;
        return;
    }
}

void RowsAhead::work() {
    for (;;) {
        std::shared_ptr<AheadRow> row;
        std::vector<Spent> spent;
        {
            std::unique_lock lock(mutex_);
            // Rows spent since this worker's last pass are freed outside the lock.
            spent.swap(spent_);
            lock.unlock();
            spent.clear();
            lock.lock();
            ++idle_;
            // Beyond the results held at most, until the run takes some.
            work_.wait(lock, [&] { return quitting_ || (!queue_.empty() && held_ <= kMostHeld); });
            --idle_;
            if (quitting_)
                return;
            row = std::move(queue_.front());
            queue_.pop_front();
            // Rows withdrawn by take or by the destructor are skipped.
            if (row->phase != AheadRow::Phase::Queued)
                continue;
            row->phase = AheadRow::Phase::Working;
        }
        workOn(*row);
        bool tell = false;
        {
            std::lock_guard lock(mutex_);
            row->phase = AheadRow::Phase::Ended;
            // held_ grows by the row's recorded bytes when it ends; release takes them off again.
            held_ += row->bytes;
            // Notifies only when the run is waiting for this very row.
            tell = waitingFor_ == row->row;
        }
        if (tell)
            ended_.notify_one();
    }
}

void RowsAhead::workOn(AheadRow& row) {
    // Reports made while working go to the row's own list, not to the run's sink.
    lw::report::ScopedThreadReportSink sink(&row.reports);
    try {
        row.source = std::make_unique<lw::output::SourceFile>(
            lw::paths::NormalizeBackslashes(row.inputs.source));
    } catch (...) {
        // An open failure is kept for the row's turn, and nothing more is done.
        row.openFailure = std::current_exception();
        return;
    }
    // A file bigger than both kMostBytes and one engine chunk is left to the run.
    if (row.source->size() > std::min<qint64>(kMostBytes, options_.chunkBytes)) {
        row.tooBig = true;
        return;
    }
    AheadOutput out(row);
    row.outcome =
        lw::engine::InsertInFile(row.inputs.mode, *row.source, out, x_, row.inputs.lines, options_);
    // Left to the run, which says what it meets itself.
    if (row.tooBig) {
        row.writes.clear();
        row.bytes = 0;
        row.reports.clear();
    }
}

} // namespace lw::batch
